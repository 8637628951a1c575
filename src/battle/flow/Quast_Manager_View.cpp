// The quest card and the reward row, on either side of the summon button below the board, so
// that neither covers the roads nor the tiles: the running quest with its count, bar and reward
// on the left; the row of earned rewards and the start-buff badge on the right.
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/Hud_Parts.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Quast_Manager.h"
#include "battle/flow/QuestReward_Btn.h"
#include "battle/flow/QuestReward_Ctr.h"
#include "battle/flow/Quest_Panel.h"
#include "battle/flow/StartBuff.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"

namespace theme = engine::theme;

namespace {
// Canvas pixels from the canvas centre; the summon button spans x -120 to 120 between them.
constexpr glm::vec2 kCardAt{-335.0f, -525.0f};
constexpr glm::vec2 kCardSize{400.0f, 300.0f};
constexpr float kInnerWidth = 360.0f;
constexpr glm::vec2 kRowAt{335.0f, -470.0f};
constexpr float kRewardStep = 78.0f;
constexpr glm::vec2 kRewardSize{70.0f, 70.0f};
constexpr glm::vec2 kBadgeAt{335.0f, -610.0f};
constexpr glm::vec2 kTabAt{160.0f, -70.0f};  // from the row's centre: under its last icons
constexpr glm::vec2 kTabSize{100.0f, 56.0f};
constexpr glm::vec2 kTabMarkSize{50.0f, 40.0f};
constexpr glm::vec2 kBarSize{170.0f, 30.0f};
// A reward's bubble, from the row's centre: above the row, clear of the screen's right edge.
constexpr glm::vec2 kBubbleAt{-60.0f, 130.0f};
constexpr glm::vec2 kBubbleSize{440.0f, 130.0f};
constexpr int kSparkleOrder = 50;  // over the card and the row
constexpr uint32_t kSparkleSeed = 23;

engine::ParticleSystem& QuestSparkles(engine::Object& parent, glm::vec2 at, glm::vec2 area) {
  engine::Object& effect = hud::Node(parent, "Ps_Complete", at, {0.0f, 0.0f});
  engine::ParticleSettings s;
  constexpr int kCount = 40;
  s.duration = 0.9f;
  s.max_particles = kCount + 10;
  s.start_lifetime = {0.5f, 1.0f};
  s.start_speed = {160.0f, 420.0f};
  s.start_size = {18.0f, 44.0f};
  s.start_rotation = {0.0f, 90.0f};
  s.start_color = {theme::kGold, theme::kCream};
  s.gravity = 500.0f;
  s.rate = 0.0f;
  s.bursts = {{0.0f, kCount}};
  s.play_on_awake = false;
  s.shape.kind = engine::ParticleShape::Kind::kBox;
  s.shape.size = area;
  s.size_over_lifetime = {{0.0f, 1.0f}, {1.0f, 0.2f}};
  s.color_over_lifetime = {{0.0f, engine::Color(1.0f)},
                           {0.7f, engine::Color(1.0f)},
                           {1.0f, engine::Color(1.0f, 1.0f, 1.0f, 0.0f)}};
  s.blend = engine::Blend::kAdditive;
  auto& particles = effect.AddComponent<engine::ParticleSystem>(s);
  particles.UseOwnSeed(kSparkleSeed);  // only a look: it leaves the battle's draws alone
  particles.SetSprite(hud::Art("title/twinkle"));
  particles.SetSortingLayer(engine::SortingLayer::kUi);
  particles.SetOrder(kSparkleOrder);
  return particles;
}

// The row's tab, over its right end: slides the icons away and back.
void BuildRowTab(engine::Object& row, QuestReward_Ctr& rewards) {
  engine::Image& back =
      hud::Picture(row, "Reward_Tab", "battle/hud/hud_bar", kTabAt, kTabSize, true);
  back.SetColor(theme::kDuskDeep);
  back.SetRaycastTarget(true);
  auto& press = back.object().AddComponent<engine::Button>();
  press.SetTargetGraphic(&back);
  press.on_click = [r = engine::Handle<QuestReward_Ctr>(&rewards)] {
    if (r) r->Toggle_Reward();
  };
  rewards.Tab_Mark =
      &hud::Picture(back.object(), "Mark", "battle/hud/reward_tab", {}, kTabMarkSize).object();
}

}  // namespace

Quest_Panel_Parts BuildQuestCard(engine::Object& canvas,
                                 const std::function<Quast_Manager&(engine::Object&)>& tracker) {
  engine::Object& root = hud::Node(canvas, "Quest_UI", {0.0f, 0.0f}, {1080.0f, 1920.0f});
  engine::Image& panel = engine::kit::Panel(root, kCardAt, kCardSize);
  engine::Object& p = panel.object();
  // The tracker lives outside the panel, so it is set up with the scene whether or not the
  // panel is shown yet.
  engine::Object& tracker_object = hud::Node(canvas, "Quast_Manager", {}, {});
  Quast_Manager& quests =
      tracker ? tracker(tracker_object) : tracker_object.AddComponent<Quast_Manager>();
  const float left = -kInnerWidth * 0.5f;
  auto line = [&p](glm::vec2 at, glm::vec2 size, engine::Color colour) -> engine::Text& {
    engine::kit::LabelOptions options;
    options.size = theme::kCaption;
    options.color = colour;
    options.outline = false;
    options.wrap = true;
    options.align = engine::TextAlign::kStart;
    return engine::kit::Label(p, at, size, "", options);
  };
  quests.Tx_QuEst = &line({0.0f, 86.0f}, {kInnerWidth, 100.0f}, theme::kTextDark);
  // The bar grows from its left end: its fill's pivot sits there.
  engine::Object& track =
      hud::Picture(p, "Bar", "ui/bar_track", {left + kBarSize.x * 0.5f, 14.0f}, kBarSize, true)
          .object();
  engine::Image& fill =
      hud::Picture(track, "Fill", "ui/bar_fill", {-kBarSize.x * 0.5f, 0.0f}, kBarSize, true);
  fill.object().GetComponent<engine::RectTransform>()->Pivot({0.0f, 0.5f});
  quests.Ig_QuastBar = &fill.object();
  // The count takes the rest of the row: "( 1640 / 2750 )" of a soul quest must fit.
  constexpr float kCountWidth = kInnerWidth - kBarSize.x;
  quests.Tx_QuestCount = &hud::Caption(p, {left + kBarSize.x + kCountWidth * 0.5f, 14.0f},
                                       {kCountWidth, 44.0f}, theme::kCaption, {}, true);
  engine::Text& label = line({0.0f, -42.0f}, {kInnerWidth, 40.0f}, theme::kTextDark);
  label.SetPlainText(hud::Word("Quest_Reward_Label"));
  quests.Tx_Reward = &line({0.0f, -98.0f}, {kInnerWidth, 76.0f}, theme::kTextDark);
  quests.Ps_Complete = &QuestSparkles(root, kCardAt, kCardSize);

  engine::Object& row = hud::Node(root, "Reward_Ctr", kRowAt, {5 * kRewardStep, 90});
  auto& rewards = row.AddComponent<QuestReward_Ctr>();
  rewards.Sp_Reward = hud::RewardIcons();
  engine::Object& icons = hud::Node(row, "Icons", {}, {5 * kRewardStep, 90});
  rewards.Icons = &icons;
  BuildRowTab(row, rewards);
  for (int i = 0; i < 5; ++i) {
    const glm::vec2 at{(static_cast<float>(i) - 2.0f) * kRewardStep, 0.0f};
    hud::Picture(icons, "Slot", "battle/hud/bubble", at, kRewardSize, true)
        .SetColor(theme::Hex(0x3B2F63, 0.85f));
    // The earned icon is its own button; its bubble opens above the row.
    engine::Object& cell = hud::Node(icons, "Reward_Btn", at, kRewardSize);
    // Clear, but the whole cell takes the press.
    auto& face = cell.AddComponent<engine::Image>();
    face.SetColor(theme::Hex(0xFFFFFF, 0.0f));
    face.SetRaycastTarget(true);
    auto& press = cell.AddComponent<engine::Button>();
    rewards.Reward_Icon[static_cast<size_t>(i)] =
        &hud::Picture(cell, "Icon", "battle/hud/star", {}, kRewardSize * 0.8f);
    engine::Image& bubble = hud::Picture(cell, "Bubble", "battle/hud/bubble",
                                         {kBubbleAt.x - at.x, kBubbleAt.y}, kBubbleSize, true);
    engine::kit::LabelOptions body;
    body.size = theme::kCaption;
    body.color = theme::kTextDark;
    body.outline = false;
    body.wrap = true;
    auto& button = cell.AddComponent<QuestReward_Btn>();
    button.Tx_RewardText =
        &engine::kit::Label(bubble.object(), {}, kBubbleSize - glm::vec2(40.0f, 30.0f), "", body);
    button.Bubble = &bubble.object();
    button.Reward_Ctr = &rewards;
    bubble.object().SetActive(false);
    press.on_click = [b = engine::Handle<QuestReward_Btn>(&button)] {
      if (b) b->Bubble_Toggle();
    };
    rewards.RewardBtn_List[static_cast<size_t>(i)] = &button;
  }
  root.AddComponent<Quest_Panel>();
  root.SetActive(false);
  return {root, quests, rewards};
}

Quast_Manager& BuildQuestPanel(engine::Object& canvas, Ingame_Manager& hub) {
  Quest_Panel_Parts parts = BuildQuestCard(canvas);
  StartBuff& badge = BuildStartBuffBadge(canvas, kBadgeAt);
  hub.Btn_StartBuff = &badge.object();
  badge.RewardCtr = &parts.rewards;
  parts.rewards.StartBuff = &badge;
  hub.Quest_UI = &parts.root;
  return parts.quests;
}
