// The quest panel under the top strip: the running quest, its count and bar and its reward, with
// the start-buff badge and the row of earned rewards beneath.
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/Hud_Parts.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Quast_Manager.h"
#include "battle/flow/QuestReward_Ctr.h"
#include "battle/flow/Quest_Panel.h"
#include "battle/flow/StartBuff.h"

namespace theme = engine::theme;

namespace {
constexpr glm::vec2 kPanelAt{0.0f, 700.0f};
constexpr glm::vec2 kPanelSize{1050.0f, 200.0f};
constexpr float kRowY = 560.0f;
constexpr float kRewardStep = 96.0f;
constexpr glm::vec2 kRewardSize{84.0f, 84.0f};
constexpr glm::vec2 kBarSize{560.0f, 34.0f};
}  // namespace

Quast_Manager& BuildQuestPanel(engine::Object& canvas, Ingame_Manager& hub) {
  engine::Object& root = hud::Node(canvas, "Quest_UI", {0.0f, 0.0f}, {1080.0f, 1920.0f});
  engine::Image& panel = engine::kit::Panel(root, kPanelAt, kPanelSize);
  engine::Object& p = panel.object();
  // The tracker lives outside the panel, so it is set up with the scene whether or not the
  // panel is shown yet.
  auto& quests = hud::Node(canvas, "Quast_Manager", {}, {}).AddComponent<Quast_Manager>();
  const float left = -kPanelSize.x * 0.5f + 50.0f;
  quests.Tx_QuEst =
      &hud::Caption(p, {0.0f, 52.0f}, {kPanelSize.x - 100.0f, 56.0f}, theme::kBody, {}, true);
  quests.Tx_QuEst->Style().horizontal = engine::TextAlign::kStart;
  // The bar grows from its left end: its fill's pivot sits there.
  engine::Object& track =
      hud::Picture(p, "Bar", "ui/bar_track", {left + kBarSize.x * 0.5f, -6.0f}, kBarSize, true)
          .object();
  engine::Image& fill =
      hud::Picture(track, "Fill", "ui/bar_fill", {-kBarSize.x * 0.5f, 0.0f}, kBarSize, true);
  fill.object().GetComponent<engine::RectTransform>()->Pivot({0.0f, 0.5f});
  quests.Ig_QuastBar = &fill.object();
  quests.Tx_QuestCount = &hud::Caption(p, {left + kBarSize.x + 130.0f, -6.0f}, {220.0f, 50.0f},
                                       theme::kCaption, {}, true);
  engine::Text& label = hud::Caption(p, {left + 70.0f, -58.0f}, {140.0f, 44.0f}, theme::kCaption,
                                     hud::Word("Quest_Reward_Label"), true);
  label.SetColor(theme::kPrimary);
  label.Style().horizontal = engine::TextAlign::kStart;
  quests.Tx_Reward =
      &hud::Caption(p, {left + 560.0f, -58.0f}, {820.0f, 44.0f}, theme::kCaption, {}, true);
  quests.Tx_Reward->Style().horizontal = engine::TextAlign::kStart;

  engine::Object& row = hud::Node(root, "Reward_Ctr", {60.0f, kRowY}, {5 * kRewardStep, 100});
  auto& rewards = row.AddComponent<QuestReward_Ctr>();
  rewards.Sp_Reward = hud::RewardIcons();
  for (int i = 0; i < 5; ++i) {
    const glm::vec2 at{(static_cast<float>(i) - 2.0f) * kRewardStep, 0.0f};
    hud::Picture(row, "Slot", "battle/hud/bubble", at, kRewardSize, true)
        .SetColor(theme::Hex(0x3B2F63, 0.85f));
    rewards.Reward_Icon[static_cast<size_t>(i)] =
        &hud::Picture(row, "Icon", "battle/hud/star", at, kRewardSize * 0.8f);
  }
  StartBuff& badge = BuildStartBuffBadge(canvas, {-440.0f, kRowY});
  hub.Btn_StartBuff = &badge.object();
  root.AddComponent<Quest_Panel>();
  root.SetActive(false);
  hub.Quest_UI = &root;
  return quests;
}
