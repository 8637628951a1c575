/*
 * Builds the battle's interface in code and hands the hub the parts it controls. BuildBattleHud
 * runs the sequence: field views, the top strip, the side panels and buttons, the countdown, and
 * then the popups on a separate canvas, which it returns. Each small builder creates a node, adds
 * its component and fills that component's label and picture pointers. Popups reach the hub
 * through fixed indices in Popup_List, while the icon lists are read by position, so order matters
 * in both.
 */
#include "battle/flow/Battle_Hud_View.h"

#include <algorithm>

#include "battle/flow/Battle_Field_View.h"
#include "battle/flow/Bonus_Cat.h"
#include "battle/flow/BossInfo_Ctr.h"
#include "battle/flow/Continue_Pop.h"
#include "battle/flow/Countdown.h"
#include "battle/flow/HUDFPS.h"
#include "battle/flow/Hud_Parts.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Ingame_Soul.h"
#include "battle/flow/Ingame_Timer.h"
#include "battle/flow/Lose_Pop.h"
#include "battle/flow/Pause_Pop.h"
#include "battle/flow/Quick_Bttn.h"
#include "battle/flow/Random_Buff.h"
#include "battle/flow/Reward_Pop.h"
#include "battle/flow/SoulPiece_Ctr.h"
#include "battle/flow/Speed_Bttn.h"
#include "battle/flow/Star_UI.h"
#include "battle/flow/Time_Attack.h"
#include "battle/flow/WaveCount.h"
#include "battle/flow/WavePanel_Pop.h"
#include "battle/flow/Win_Pop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "lobby/LanguageManager.h"
#include "online/OnlineSettings.h"

namespace theme = engine::theme;
namespace kit = engine::kit;

namespace {

// The top strip, in canvas pixels from the top edge of the canvas, which a taller window
// moves up with it.
constexpr glm::vec2 kBarAt{0.0f, -80.0f};
constexpr glm::vec2 kBarSize{1050.0f, 136.0f};
// Slightly less than the 64-pixel star width, so neighbouring stars overlap by 2 pixels.
constexpr float kStarStep = 62.0f;
constexpr glm::vec2 kStarSize{64.0f, 64.0f};
// Above the damage numbers' canvas, which has order -1.
constexpr int kPopupCanvasOrder = 10;

void BuildWaveCounter(engine::Object& bar) {
  engine::Object& o = hud::Node(bar, "WaveCount", {-360.0f, 0.0f}, {300.0f, 80.0f});
  auto& counter = o.AddComponent<WaveCount>();
  counter.Tx_WaveCount = &hud::Caption(o, {}, {300.0f, 80.0f}, theme::kBody);
}

void BuildSouls(engine::Object& bar) {
  engine::Object& o = hud::Node(bar, "Ingame_Soul", {-90.0f, 0.0f}, {220.0f, 90.0f});
  engine::Image& back = hud::Picture(o, "Back", "battle/hud/hud_bar", {}, {220.0f, 86.0f}, true);
  back.SetColor(theme::kDuskDeep);
  hud::Picture(o, "Icon", "battle/units/soul_icon", {-78.0f, 2.0f}, {50.0f, 58.0f});
  auto& souls = o.AddComponent<Ingame_Soul>();
  souls.Tx_Soul = &hud::Caption(o, {22.0f, 0.0f}, {150.0f, 70.0f}, theme::kButton);
}

// Three stars stand at x = -62, 0 and 62 around the meter's centre. Each slot is made before the
// star at the same spot, and only the star enters Star_List, so the empty slot is not under the
// meter's control.
void BuildStars(engine::Object& bar) {
  engine::Object& o = hud::Node(bar, "Star_UI", {130.0f, 0.0f}, {3 * kStarStep, 80.0f});
  auto& meter = o.AddComponent<Star_UI>();
  for (int i = 0; i < 3; ++i) {
    const glm::vec2 at{(static_cast<float>(i) - 1.0f) * kStarStep, 0.0f};
    hud::Picture(o, "Slot", "battle/hud/star_slot", at, kStarSize);
    meter.Star_List.emplace_back(
        &hud::Picture(o, "Star", "battle/hud/star", at, kStarSize).object());
  }
}

// The clock takes the same place on the bar as the star meter, so only one of the two can be
// readable at a time. The hub gets the object rather than the component, which lets it switch the
// whole clock.
void BuildClock(engine::Object& bar, Ingame_Manager& hub) {
  engine::Object& o = hud::Node(bar, "Time_Attack", {130.0f, 0.0f}, {200.0f, 80.0f});
  auto& clock = o.AddComponent<Time_Attack>();
  clock.Tx_Timer = &hud::Caption(o, {}, {200.0f, 80.0f}, theme::kButton, "03:00");
  clock.Tx_Timer->SetColor(theme::kGold);
  hub.Time_Attack = &o;
}

void BuildSpeedButton(engine::Object& bar) {
  kit::ButtonParts parts =
      kit::MakeButton(bar, kit::ButtonStyle::kIcon, {330.0f, 0.0f}, {112, 112});
  auto& speed = parts.object.AddComponent<Speed_Bttn>();
  speed.Off_Bttn =
      &hud::Picture(parts.object, "Off", "battle/hud/speed", {0, 14}, {56, 50}).object();
  speed.On_Bttn =
      &hud::Picture(parts.object, "On", "battle/hud/speed_fast", {0, 14}, {56, 50}).object();
  speed.Tx_Speed =
      &hud::Caption(parts.object, {0.0f, -28.0f}, {90.0f, 40.0f}, theme::kCaption, "x1");
  // `speed` refers to the component, not to a local copy, so the capture stays valid after this
  // function returns. The component sits on the button's own object and shares its lifetime.
  parts.button.on_click = [&speed] { speed.Toggle(); };
}

// VIP players hold it for x2; it sits beside the start-buff badge, right of the summon button.
void BuildQuickButton(engine::Object& canvas) {
  kit::ButtonParts parts =
      kit::MakeButton(canvas, kit::ButtonStyle::kIcon, {470.0f, -610.0f}, {104, 104});
  parts.object.SetName("Quick_Bttn");
  hud::Picture(parts.object, "Glyph", "battle/hud/speed_fast", {0, 14}, {52, 46});
  auto& quick = parts.object.AddComponent<Quick_Bttn>();
  quick.Tx_Speed =
      &hud::Caption(parts.object, {0.0f, -26.0f}, {90.0f, 40.0f}, theme::kCaption, "x1");
  // Unlike the speed button, this one gets no on_click here, and its click sound is switched off.
  parts.button.click_sound = false;
}

// Waits beyond the left edge; nothing in the game sends it on its walk.
void BuildBonusCat(engine::Object& canvas) {
  // Centred at -640 and 200 wide, the cat reaches from -740 to -540.
  engine::Object& o = hud::Node(canvas, "Bonus_Cat", {-640.0f, 0.0f}, {200.0f, 170.0f});
  auto& cat = o.AddComponent<Bonus_Cat>();
  engine::Object& body = canvas.world().CreateObject("Cat", &o);
  hud::Picture(body, "Picture", "battle/hud/bonus_cat", {}, {200.0f, 170.0f});
  cat.Cat = &body;
}

// The frame rate, for developers: below the top strip at the left.
void BuildFrameRate(engine::Object& canvas) {
  // The window holds x, y, width and height in that order, with y counted downward from the top.
  constexpr HUDFPS::Window window = HUDFPS::kBelowTopStrip;
  engine::Object& o = hud::Node(canvas, "HUDFPS", {}, {window.z, window.w});
  auto* rect = o.GetComponent<engine::RectTransform>();
  // Anchor and pivot are both the top left corner, so the panel stays there when the canvas grows.
  // The interface's y axis points up, hence the minus sign on window.y.
  rect->Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At({window.x, -window.y});
  engine::Image& back = o.AddComponent<engine::Image>();
  back.SetColor(theme::kToast);
  auto& fps = o.AddComponent<HUDFPS>();
  fps.startRect = window;
  fps.Label = &hud::Caption(o, {}, {window.z - 16.0f, window.w}, theme::kCaption);
}

void BuildPauseButton(engine::Object& bar, Ingame_Manager& hub) {
  kit::ButtonParts parts =
      kit::MakeButton(bar, kit::ButtonStyle::kIcon, {455.0f, 0.0f}, {112, 112});
  parts.object.SetName("Pause_Btn");
  hud::Picture(parts.object, "Glyph", "battle/hud/pause", {}, {54.0f, 54.0f});
  // Holds the hub by reference, so the hub must live as long as this button can be clicked.
  parts.button.on_click = [&hub] { hub.Pause_Game_On(); };
}

}  // namespace

// Without a language manager the key itself is returned, so a label shows the key instead of
// staying empty.
std::string hud::Word(std::string_view key) {
  const LanguageManager* text = LanguageManager::Instance();
  return text ? text->translate(key) : std::string(key);
}

namespace {
// Keeps the order of the names and adds one sprite for each, so an index into the names is also an
// index into the result.
std::vector<engine::Sprite> Sprites(std::initializer_list<const char*> names) {
  std::vector<engine::Sprite> sprites;
  for (const char* name : names) sprites.push_back(hud::Art(name));
  return sprites;
}
}  // namespace

// Thirteen icons, with the position carrying the meaning: the guardian, start buff 13, is at index
// 12. Several pictures repeat, so a swapped pair can go unnoticed on screen.
std::vector<engine::Sprite> hud::BuffIcons() {
  // Range, even and odd stars' attack, speed tiles, souls, a star-3 unit, star-2 summons, skill
  // cut, shield, kill souls, range tiles, swamps, the guardian.
  return Sprites({"battle/hud/target", "battle/hud/sword", "battle/hud/sword", "battle/hud/bolt",
                  "battle/units/soul_icon", "battle/hud/star", "battle/units/powerup_arrow",
                  "battle/hud/speed_fast", "battle/hud/shield", "battle/units/soul_icon",
                  "battle/hud/target", "battle/hud/swamp", "battle/flow/guardian"});
}

// Also looked up by position; repeated pictures such as the heart at indices 5 and 9 stand for
// different rewards and must not be merged.
std::vector<engine::Sprite> hud::RewardIcons() {
  // Speed tile, range tile, a star, a power-up, souls, a heal, a swamp, a ground fire, full
  // power, full heal, the fire line, gravity, a star for every unit.
  return Sprites({"battle/hud/bolt", "battle/hud/target", "battle/hud/star",
                  "battle/units/powerup_arrow", "battle/units/soul_icon", "battle/hud/heart",
                  "battle/hud/swamp", "battle/hud/fire", "battle/units/powerup_arrow",
                  "battle/hud/heart", "battle/hud/fire", "battle/hud/gravity", "battle/hud/star"});
}

// The anchor is the middle of the canvas's top edge. With its centre 80 pixels below that edge and
// a height of 136, the strip covers 12 to 148 pixels from the top. The back picture is made first
// so that the other parts draw over it.
void BuildTopBar(engine::Object& canvas, Ingame_Manager& hub) {
  engine::Object& bar = hud::Node(canvas, "Top_UI", kBarAt, kBarSize);
  bar.GetComponent<engine::RectTransform>()->Anchor({0.5f, 1.0f});
  hud::Picture(bar, "Back", "battle/hud/hud_bar", {}, kBarSize, true);
  BuildWaveCounter(bar);
  BuildSouls(bar);
  BuildStars(bar);
  BuildClock(bar, hub);
  BuildSpeedButton(bar);
  BuildPauseButton(bar, hub);
  hub.Top_UI = &bar;
}

void BuildCountdown(engine::Object& canvas, Ingame_Manager& hub) {
  engine::Object& o = hud::Node(canvas, "Countdown", {0.0f, 120.0f}, {400.0f, 300.0f});
  auto& countdown = o.AddComponent<Countdown>();
  engine::kit::LabelOptions big;
  big.size = 220.0f;
  big.color = theme::kGold;
  countdown.Tx_Count = &engine::kit::Label(o, {}, {400.0f, 300.0f}, "3", big);
  // Hidden once its label is wired; the hub keeps the object so that it can show it later.
  o.SetActive(false);
  hub.Countdown = &o;
}

// The hub must already know its goal, because the field views are built around it. The returned
// object is the popup canvas, not the HUD canvas that was passed in.
engine::Object& BuildBattleHud(engine::Object& canvas, Ingame_Manager& hub) {
  BuildFieldViews(canvas, hub);
  BuildTopBar(canvas, hub);
  BuildQuestPanel(canvas, hub);
  BuildQuickButton(canvas);
  BuildBonusCat(canvas);
  // The frame rate panel exists only when the developer_keys setting is on.
  if (OnlineSettings().developer_keys) BuildFrameRate(canvas);
  // A node without size, since it is there only to carry the timer component.
  hud::Node(canvas, "Ingame_Timer", {}, {}).AddComponent<Ingame_Timer>();
  hub.BossInfoCtr = &BuildBossColumn(canvas);
  hub.SoulPiece_Ctr = &BuildSoulPiece(canvas, hub);
  BuildCountdown(canvas, hub);
  // Popups sit on a canvas of their own that draws over the whole HUD, whatever is added to
  // the battle's canvas later.
  engine::Object& layer = canvas.world().CreateObject("Popup_Canvas");
  // The canvas is added before BuildPopups fills the layer, and the mission panel receives both
  // this layer and the HUD canvas.
  engine::Canvas::Add(layer, kPopupCanvasOrder);
  BuildPopups(layer, hub);
  BuildMissionPanel(canvas, layer);
  return layer;
}

void BuildPopups(engine::Object& canvas, Ingame_Manager& hub) {
  // The fixed entries of Popup_List; 7 (tile repair) and the league's 9 and 10 are not ours.
  hub.Popup_List.resize(std::max<size_t>(hub.Popup_List.size(), Ingame_Manager::kPopContinue + 1));
  // Writes by index without growing the list, so the resize above has to come first. That resize
  // takes the larger of the two sizes: a list that is already longer keeps its extra entries, and
  // indices not set here keep what they held. The wave panel is built twice, the flag choosing
  // between the wave and the wave-clear entry.
  auto set = [&hub](size_t index, engine::Object& o) { hub.Popup_List[index] = &o; };
  set(Ingame_Manager::kPopWave, BuildWavePanel(canvas, false).object());
  set(Ingame_Manager::kPopWaveClear, BuildWavePanel(canvas, true).object());
  set(Ingame_Manager::kPopReward, BuildRewardPop(canvas).object());
  set(Ingame_Manager::kPopStartBuff, BuildStartBuffPop(canvas).object());
  set(Ingame_Manager::kPopContinue, BuildContinuePop(canvas).object());
  set(Ingame_Manager::kPopPause, BuildPausePop(canvas, hub).object());
  set(Ingame_Manager::kPopLose, BuildLosePop(canvas, hub).object());
  set(Ingame_Manager::kPopWin, BuildWinPop(canvas, hub).object());
}
