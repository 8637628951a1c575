#pragma once
// The rules of the card collection that need no scene: what the next level of a card asks for,
// how its copies gauge reads, where the grid puts each card, and the level-up as the client
// applies it to its copy of the profile after the web service has granted it.

#include <glm/vec2.hpp>

#include <string>

#include "cards/Card_Ids.h"
#include "core/records/Tower_Info.h"

class Data_Manager;
class Player_Manager;

// What going from `level` to the next level asks for, by the grade's level-up tables.
struct Upgrade_Step {
  bool at_max = false;  // no next level by the copies table
  int copies = 0;       // copies used; 0 at the maximum level
  int price = 0;        // gold; 0 when the price table has no entry for the level
  bool priced = false;  // the price table has an entry for the level
};
// Nothing at all (at_max, no price) for a grade without tables.
Upgrade_Step NextUpgrade(const Data_Manager& data, Card_Grade grade, int level);

// The copies gauge of an owned card or of a card not owned.
struct Card_Gauge {
  float fill = 0;      // 0 to 1
  std::string text;    // "3 / 8", or "Max"
  bool ready = false;  // enough copies for the next level (never at the maximum level)
  bool at_max = false;
};
Card_Gauge GaugeOf(const Upgrade_Step& step, int copies);

// The grid: four columns of 240 by 360 (page units, y down from the grid origin).
namespace card_grid {
constexpr int kColumns = 4;
constexpr float kColumnWidth = 240.0f;
constexpr float kRowHeight = 360.0f;
constexpr float kLineGap = 400.0f;    // from the last owned row to the divider
constexpr float kUnownedGap = 80.0f;  // from the divider to the first unowned row
// The n-th owned card outside the deck (from 0).
glm::vec2 OwnedSlot(int n);
// The divider's y after `owned` owned cards; -400 with none.
float LineY(int owned);
// The m-th card not owned (from 0), under the divider at `line_y`.
glm::vec2 UnownedSlot(int m, float line_y);
}  // namespace card_grid

// The client's side of a granted level-up: the card one level up with `copies` fewer spare
// copies, and `price` gold off in memory only (the service has stored all three; only the gold
// statistics are written). False, changing nothing, for a card outside the list.
bool ApplyLevelUp(Player_Manager& player, Card_Index card, int copies, int price);
