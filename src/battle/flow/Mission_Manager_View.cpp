// The mission panel: a card with the mission, its gauge and reward and a row of five mission
// icons, and its two reward panels on the popup layer. The scene carries it hidden; it shows
// itself once something calls Start_Mission.
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/Hud_Parts.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/L_Reward.h"
#include "battle/flow/Mission_Icon.h"
#include "battle/flow/Mission_Manager.h"
#include "battle/flow/S_Reward.h"
#include "engine/ui/Button.h"

namespace theme = engine::theme;
namespace kit = engine::kit;

namespace {
// Where the quest card is: a battle shows one task panel or the other.
constexpr glm::vec2 kPanelAt{-335.0f, -525.0f};
constexpr glm::vec2 kPanelSize{400.0f, 300.0f};
// At its place in the panel the track spans x -180 to 70 and the count's box 70 to 180, so
// widening one means moving the other.
constexpr glm::vec2 kGaugeSize{250.0f, 30.0f};
// Leaves 8 units between the 68-wide icons; the row of five reaches 186 either side of the centre,
// inside the panel's 200.
constexpr float kIconStep = 76.0f;
constexpr glm::vec2 kIconSize{68.0f, 68.0f};
constexpr glm::vec2 kRewardSize{760.0f, 520.0f};
constexpr glm::vec2 kCardSize{150.0f, 150.0f};
constexpr glm::vec2 kConfirmSize{320.0f, 120.0f};

// A wrapping label that starts empty, for its owner to fill while the battle runs.
engine::Text& Line(engine::Object& parent, glm::vec2 at, glm::vec2 size) {
  kit::LabelOptions options;
  options.size = theme::kCaption;
  options.color = theme::kTextDark;
  options.outline = false;
  options.wrap = true;
  return kit::Label(parent, at, size, "", options);
}

// Builds the panel for every reward except the card choice. It is left switched off, and
// Mission_Manager::Set_SReward switches it on.
S_Reward& BuildSReward(engine::Object& layer, Mission_Manager& missions) {
  engine::Object& o = kit::Stretched(layer, "S_Reward");
  kit::Panel(o, {}, kRewardSize);
  auto& panel = o.AddComponent<S_Reward>();
  panel.Sp_Icon = hud::RewardIcons();
  panel.Icon = &hud::Picture(o, "Icon", "battle/hud/star", {0.0f, 110.0f}, {150, 150});
  panel.Tx_Reward = &Line(o, {0.0f, -40.0f}, {640.0f, 100.0f});
  kit::ButtonParts claim = kit::MakeButton(o, kit::ButtonStyle::kPrimary, {0.0f, -170.0f},
                                           kConfirmSize, hud::Word("Battle_Claim"));
  // Reward_On grants the manager's Select_Reward, not whatever this panel displays. The two agree
  // because RewardPanel_On passes that same number to Set_SReward. The panel hangs on the popup
  // layer, apart from the manager, so the click holds a handle and tests it.
  claim.button.on_click = [m = engine::Handle<Mission_Manager>(&missions)] {
    if (m) m->Reward_On();
  };
  o.SetActive(false);
  return panel;
}

// Builds the panel for the card choice: pressing a card reports its slot through ChoiseTower, and
// the separate confirm button calls SelectTower.
L_Reward& BuildLReward(engine::Object& layer) {
  engine::Object& o = kit::Stretched(layer, "L_Reward");
  kit::Panel(o, {}, kRewardSize);
  auto& panel = o.AddComponent<L_Reward>();
  const engine::Handle<L_Reward> self = &panel;
  for (int slot = 0; slot < 5; ++slot) {
    // Centres five cards on x 0, from -280 to 280. The 2 is the middle slot, so another card count
    // needs another offset.
    const glm::vec2 at{(static_cast<float>(slot) - 2.0f) * 140.0f, 60.0f};
    kit::ButtonParts card = kit::MakeButton(o, kit::ButtonStyle::kIcon, at, kCardSize);
    // SelectImage grows in slot order, so its index is the same number the click passes to
    // ChoiseTower.
    panel.SelectImage.emplace_back(
        &hud::Picture(card.object, "Card", "battle/hud/card_face", {}, kCardSize * 0.8f));
    card.button.on_click = [self, slot] {
      if (self) self->ChoiseTower(slot);
    };
  }
  panel.Select = &hud::Picture(o, "Select", "battle/hud/star", {}, {70, 70}).object();
  kit::ButtonParts confirm = kit::MakeButton(o, kit::ButtonStyle::kPrimary, {0.0f, -170.0f},
                                             kConfirmSize, hud::Word("Battle_Choose"));
  confirm.button.on_click = [self] {
    if (self) self->SelectTower();
  };
  o.SetActive(false);
  return panel;
}

}  // namespace

Mission_Manager& BuildMissionPanel(engine::Object& canvas, engine::Object& popups) {
  // The component sits on a node of its own beside the card. OnStart switches Mission_Panel off,
  // and this way the object carrying the manager stays on.
  auto& missions = hud::Node(canvas, "Mission_Manager", {}, {}).AddComponent<Mission_Manager>();
  engine::Image& card = kit::Panel(canvas, kPanelAt, kPanelSize);
  engine::Object& p = card.object();
  p.SetName("Mission_Panel");
  missions.Mission_Panel = &p;
  missions.Tx_Mission = &Line(p, {0.0f, 86.0f}, {360.0f, 100.0f});
  engine::Object& track =
      hud::Picture(p, "Gage", "ui/bar_track", {-55.0f, 14.0f}, kGaugeSize, true).object();
  engine::Image& fill =
      hud::Picture(track, "Fill", "ui/bar_fill", {-kGaugeSize.x * 0.5f, 0.0f}, kGaugeSize, true);
  // With the pivot on its left edge and its position half a width left of the track's centre, the
  // fill grows rightwards as Mission_Gage's x scale rises: at 0.6 it covers 150 of 250 units.
  fill.object().GetComponent<engine::RectTransform>()->Pivot({0.0f, 0.5f});
  missions.Mission_Gage = &fill.object();
  missions.Tx_MissionCnt =
      &hud::Caption(p, {125.0f, 14.0f}, {110.0f, 44.0f}, theme::kCaption, {}, true);
  missions.Tx_Reward = &Line(p, {0.0f, -50.0f}, {360.0f, 70.0f});
  for (int i = 0; i < Mission_Manager::kMissionCount; ++i) {
    const glm::vec2 at{(static_cast<float>(i) - 2.0f) * kIconStep, -112.0f};
    kit::ButtonParts button = kit::MakeButton(p, kit::ButtonStyle::kIcon, at, kIconSize);
    auto& icon = button.object.AddComponent<Mission_Icon>();
    icon.Active_Effect =
        &hud::Picture(button.object, "Glow", "battle/hud/star_slot", {}, kIconSize).object();
    hud::Picture(button.object, "Icon", "battle/hud/star", {}, kIconSize * 0.7f);
    // Inside the lambda, i is the icon's handle, not the loop counter.
    button.button.on_click = [i = engine::Handle<Mission_Icon>(&icon)] {
      if (i) i->GetReward();
    };
    // Added left to right, so the manager's ClearCnt picks the icon that belongs to the running
    // mission.
    missions.Icon_List.emplace_back(&icon);
  }
  missions.S_Reward = &BuildSReward(popups, missions);
  missions.L_Reward = &BuildLReward(popups);
  return missions;
}
