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
constexpr glm::vec2 kBadgeAt{335.0f, -625.0f};
// The row's tab, from the row's centre: under its last icons, its right end inside the screen.
constexpr glm::vec2 kTabAt{95.0f, -67.0f};
constexpr glm::vec2 kTabSize{180.0f, 50.0f};
constexpr glm::vec2 kTabMarkSize{30.0f, 30.0f};
constexpr float kTabMarkX = 62.0f;
constexpr glm::vec2 kLockSize{30.0f, 34.0f};
constexpr float kLockAlpha = 0.5f;
constexpr glm::vec2 kBarSize{170.0f, 30.0f};
// The bubbles of the rewards and of the start buff open in one place, above the row, between
// the keep with its guardian (they end about 160 px right of the centre) and the screen's right
// edge, so that neither covers the keep or its health.
constexpr glm::vec2 kTipAt{348.0f, -325.0f};
constexpr glm::vec2 kTipSize{364.0f, 200.0f};
constexpr float kTipInnerWidth = 324.0f;
// A reward's bubble is taller, for the line that says it is already used, and grows upwards
// from the same bottom edge as the badge's.
constexpr glm::vec2 kRewardTipSize{364.0f, 280.0f};
constexpr glm::vec2 kRewardTipAt = kTipAt + glm::vec2(0.0f, (kRewardTipSize.y - kTipSize.y) * 0.5f);
// An earned slot's tick, on its lower right corner: the reward has done its work.
constexpr glm::vec2 kDoneSize{34.0f, 34.0f};
constexpr glm::vec2 kDoneAt{kRewardSize.x * 0.5f - 8.0f, -kRewardSize.y * 0.5f + 8.0f};
constexpr engine::Color kUsedInk = engine::theme::Hex(0x2E6B1F);  // a dark green on the cream
constexpr int kSparkleOrder = 50;                                 // over the card and the row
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

// The row's tab, under its right end: a named pull tab whose arrow points the way the icons
// slide, off the screen's edge and back.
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
  const float label_width = kTabSize.x - kTabMarkSize.x - 24.0f;
  engine::Text& label =
      hud::Caption(back.object(), {-kTabMarkSize.x * 0.5f - 4.0f, 0.0f}, {label_width, kTabSize.y},
                   theme::kMinText, hud::Word("Quest_Reward_Label"));
  label.Style().fit = true;
  rewards.Tab_Mark =
      &hud::Picture(back.object(), "Mark", "battle/hud/reward_tab", {kTabMarkX, 0.0f}, kTabMarkSize)
           .object();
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
  // Two even lines rather than a last one holding a lone word or count.
  quests.Tx_QuEst->Style().balance = true;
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
    // A slot still to be earned shows a faint lock.
    engine::Image& lock = hud::Picture(icons, "Lock", "cards/lock", at, kLockSize);
    lock.SetColor(theme::Hex(0xFFFFFF, kLockAlpha));
    rewards.Slot_Lock[static_cast<size_t>(i)] = &lock.object();
    // The earned icon is its own button; its bubble opens above the row.
    engine::Object& cell = hud::Node(icons, "Reward_Btn", at, kRewardSize);
    // Clear, but the whole cell takes the press.
    auto& face = cell.AddComponent<engine::Image>();
    face.SetColor(theme::Hex(0xFFFFFF, 0.0f));
    face.SetRaycastTarget(true);
    auto& press = cell.AddComponent<engine::Button>();
    rewards.Reward_Icon[static_cast<size_t>(i)] =
        &hud::Picture(cell, "Icon", "battle/hud/star", {}, kRewardSize * 0.8f);
    hud::Picture(cell, "Done", "lobby/check", kDoneAt, kDoneSize);
    const glm::vec2 tip = kRewardTipAt - kRowAt - at;
    engine::Image& bubble =
        hud::Picture(cell, "Bubble", "battle/hud/bubble", tip, kRewardTipSize, true);
    engine::kit::LabelOptions name;
    name.size = theme::kCaption;
    name.color = theme::kTextDark;
    name.outline = false;
    name.bold = true;
    engine::kit::LabelOptions body = name;
    body.bold = false;
    body.wrap = true;
    auto& button = cell.AddComponent<QuestReward_Btn>();
    button.Tx_RewardText =
        &engine::kit::Label(bubble.object(), {0.0f, 104.0f}, {kTipInnerWidth, 40.0f}, "", name);
    button.Tx_RewardEx =
        &engine::kit::Label(bubble.object(), {0.0f, 24.0f}, {kTipInnerWidth, 110.0f}, "", body);
    button.Tx_RewardEx->Style().fit = true;
    button.Tx_RewardEx->Style().balance = true;
    // Under a rule: the reward is spent, it was never waiting for a tap or a drag.
    hud::Picture(bubble.object(), "Rule", "ui/bar_track", {0.0f, -42.0f}, {kTipInnerWidth, 4.0f},
                 true)
        .SetColor(theme::Hex(0x3A2A45, 0.25f));
    constexpr float kTickWidth = 36.0f;
    hud::Picture(bubble.object(), "Tick", "lobby/check",
                 {-kTipInnerWidth * 0.5f + kTickWidth * 0.5f, -88.0f}, {kTickWidth, kTickWidth});
    engine::kit::LabelOptions state = body;
    state.color = kUsedInk;
    state.align = engine::TextAlign::kStart;
    button.Tx_RewardState =
        &engine::kit::Label(bubble.object(), {kTickWidth * 0.5f + 6.0f, -88.0f},
                            {kTipInnerWidth - kTickWidth - 12.0f, 70.0f}, "", state);
    button.Tx_RewardState->Style().fit = true;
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
  StartBuff& badge = BuildStartBuffBadge(canvas, kBadgeAt, kTipAt - kBadgeAt, kTipSize);
  hub.Btn_StartBuff = &badge.object();
  badge.RewardCtr = &parts.rewards;
  parts.rewards.StartBuff = &badge;
  hub.Quest_UI = &parts.root;
  return parts.quests;
}
