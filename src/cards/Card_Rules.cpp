/*
 * Works out level-up costs, gauge readings and grid positions from plain values, and applies a
 * granted level-up to the profile in memory. GaugeOf takes the step that NextUpgrade returns.
 */
#include "cards/Card_Rules.h"

#include <algorithm>

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"

Upgrade_Step NextUpgrade(const Data_Manager& data, Card_Grade grade, int level) {
  Upgrade_Step step;
  const int g = static_cast<int>(grade);
  const auto counts = data.Dic_UpgradeCount.find(g);
  const auto prices = data.Dic_UpgradePrice.find(g);
  // The level is the position in both lists. With ten entries, level 9 reads the last one and
  // level 10 is the maximum; a negative level reads entry 0.
  const auto at = static_cast<size_t>(std::max(level, 0));
  step.at_max = counts == data.Dic_UpgradeCount.end() || at >= counts->second.size();
  if (!step.at_max) step.copies = counts->second[at];
  step.priced = prices != data.Dic_UpgradePrice.end() && at < prices->second.size();
  if (step.priced) step.price = prices->second[at];
  return step;
}

Card_Gauge GaugeOf(const Upgrade_Step& step, int copies) {
  Card_Gauge gauge;
  if (step.at_max) {
    gauge.fill = 1.0f;
    gauge.text = "Max";
    gauge.at_max = true;
    return gauge;
  }
  gauge.text = std::to_string(copies) + " / " + std::to_string(step.copies);
  // 3 of 8 copies fill 0.375, and 12 of 8 stay at 1. A step that needs no copies counts as full,
  // which also avoids dividing by zero.
  gauge.fill = step.copies > 0 ? std::clamp(float(copies) / float(step.copies), 0.0f, 1.0f) : 1.0f;
  gauge.ready = copies >= step.copies;
  return gauge;
}

namespace card_grid {

glm::vec2 OwnedSlot(int n) {
  return {kColumnWidth * float(n % kColumns), -kRowHeight * float(n / kColumns)};
}

float LineY(int owned) {
  // The row of the last owned card; with none, C++'s division towards zero gives row 0.
  return -kRowHeight * float((owned - 1) / kColumns) - kLineGap;
}

glm::vec2 UnownedSlot(int m, float line_y) {
  return {kColumnWidth * float(m % kColumns),
          line_y - kRowHeight * float(m / kColumns) - kUnownedGap};
}

}  // namespace card_grid

bool ApplyLevelUp(Player_Manager& player, Card_Index card, int copies, int price) {
  if (!Valid(card) || static_cast<size_t>(Number(card)) >= player.UserCard.size()) return false;
  core::UserCard& owned = player.UserCard[static_cast<size_t>(Number(card))];
  // Level 3 with 10 copies and a cost of 8 becomes level 4 with 2. Nothing is clamped, so call
  // this once for each granted level-up.
  owned.Level += 1;
  owned.Count -= copies;
  player.AddGold_Local(-price);
  return true;
}
