// The quest reward announcement: a small card over the field with the reward's picture and
// title; it takes no presses and goes by itself.
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/Hud_Parts.h"
#include "battle/flow/Reward_Pop.h"

namespace theme = engine::theme;

namespace {
constexpr glm::vec2 kAt{0.0f, 250.0f};
constexpr glm::vec2 kSize{760.0f, 300.0f};
}  // namespace

Reward_Pop& BuildRewardPop(engine::Object& canvas) {
  engine::Object& o = hud::Node(canvas, "Reward_Pop", kAt, kSize);
  hud::Picture(o, "Back", "ui/popup_frame", {}, kSize, true);
  auto& pop = o.AddComponent<Reward_Pop>();
  pop.Sp_Icon = hud::RewardIcons();
  hud::Picture(o, "Halo", "battle/hud/bubble", {-240.0f, 0.0f}, {190.0f, 190.0f}, true)
      .SetColor(theme::kGold);
  pop.Reward_Icon = &hud::Picture(o, "Icon", "battle/hud/star", {-240.0f, 0.0f}, {140, 140});
  hud::Caption(o, {100.0f, 62.0f}, {440.0f, 50.0f}, theme::kCaption, hud::Word("Quest_Clear"))
      .SetColor(theme::kGold);
  pop.Tx_Reward = &hud::Caption(o, {100.0f, -20.0f}, {440.0f, 120.0f}, theme::kTitle);
  pop.Tx_Reward->Style().wrap = true;
  o.SetActive(false);
  return pop;
}
