// The quest reward announcement: a small card with the reward's picture and title; it takes no
// presses and goes by itself. It stands in the band over the roads' entries, under the HUD
// strip, so that what the reward does on the board (a unit's new star, a new buff tile) plays
// in sight rather than under the card.
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/Hud_Parts.h"
#include "battle/flow/Reward_Pop.h"

namespace theme = engine::theme;

namespace {
constexpr glm::vec2 kAt{0.0f, 690.0f};
constexpr glm::vec2 kSize{780.0f, 210.0f};
constexpr float kIconX = -290.0f;
constexpr float kTextX = 80.0f;
constexpr float kTextWidth = 540.0f;
}  // namespace

Reward_Pop& BuildRewardPop(engine::Object& canvas) {
  engine::Object& o = hud::Node(canvas, "Reward_Pop", kAt, kSize);
  hud::Picture(o, "Back", "ui/popup_frame", {}, kSize, true);
  auto& pop = o.AddComponent<Reward_Pop>();
  pop.Sp_Icon = hud::RewardIcons();
  hud::Picture(o, "Halo", "battle/hud/bubble", {kIconX, 0.0f}, {150.0f, 150.0f}, true)
      .SetColor(theme::kGold);
  pop.Reward_Icon = &hud::Picture(o, "Icon", "battle/hud/star", {kIconX, 0.0f}, {112, 112});
  hud::Caption(o, {kTextX, 58.0f}, {kTextWidth, 46.0f}, theme::kCaption, hud::Word("Quest_Clear"))
      .SetColor(theme::kGold);
  pop.Tx_Reward = &hud::Caption(o, {kTextX, -22.0f}, {kTextWidth, 104.0f}, theme::kBody);
  pop.Tx_Reward->Style().wrap = true;
  pop.Tx_Reward->Style().fit = true;
  o.SetActive(false);
  return pop;
}
