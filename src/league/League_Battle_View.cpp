/*
 * Builds the league's own objects of a battle scene in code and hands them to the components that
 * drive them during the run. BuildLeagueBattleParts is the entry point and calls the other
 * builders as its steps. A step creates objects, stores handles to them in a component such as
 * LeagueMainUI or League_Buffs, and passes the result on through the hub, its Popup_List or a
 * return value. Later steps read what earlier ones stored, so the order of the calls matters. The
 * popups, the run bar and the field effects are left inactive here and are switched on during
 * play.
 */
#include "league/League_Battle_View.h"

#include <string>

#include "battle/board/Meteo_View.h"
#include "battle/board/Skill_Ctr.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Ingame_Warning.h"
#include "battle/units/Unit_Catalog.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "league/Blizzard.h"
#include "league/LeagueMainUI.h"
#include "league/League_Buffs.h"
#include "league/League_End_Pop.h"
#include "league/League_Random_Buf.h"
#include "league/League_Text.h"
#include "league/League_ViewParts.h"
#include "league/StartLeagueBuff.h"

namespace {

using engine::Object;
namespace theme = engine::theme;
namespace kit = engine::kit;

// The end popup's sparkle draws over the battle's canvas and under the battle's popups.
constexpr int kSparkleOrder = 1;

engine::Sprite Art(std::string_view name) {
  return engine::TextureStore::Art(name);
}

// The anchor doubles as the pivot, so `at` is the distance between the same point of parent and
// child. With {0.5, 1.0} and {0, -150} the child's top edge lies 150 units below the parent's top
// edge, whatever the child's height.
Object& Node(Object& parent, const char* name, glm::vec2 at, glm::vec2 size,
             glm::vec2 anchor = {0.5f, 0.5f}) {
  Object& o = parent.world().CreateObject(name, &parent);
  o.AddComponent<engine::RectTransform>().Anchor(anchor).Pivot(anchor).At(at).Size(size);
  return o;
}

// Without `dark` the label keeps the kit's default colour and outline. With it the text turns dark
// and drops the outline, as the labels on the kit's panels need.
kit::LabelOptions Options(float size, bool dark = false) {
  kit::LabelOptions options;
  options.size = size;
  if (dark) {
    options.color = theme::kTextDark;
    options.outline = false;
  }
  return options;
}

engine::Text& Words(Object& parent, glm::vec2 at, glm::vec2 size, const std::string& text,
                    const kit::LabelOptions& options) {
  return kit::Label(parent, at, size, text, options);
}

// The dim image is a raycast target so that a tap lands on this layer and not on the battle
// beneath. The picker relies on that too when it puts its button on the returned root.
Object& Dimmed(Object& canvas, const char* name) {
  Object& root = kit::Stretched(canvas, name);
  auto& dim = root.AddComponent<engine::Image>();
  dim.SetColor(theme::kDim);
  dim.SetRaycastTarget(true);
  return root;
}

// Besides building the bar this sets hub.LeagueUI, which the entry point tests before it attaches
// the ranking strip and the limit badge to the same object.
void BuildRunBar(Object& canvas, Ingame_Manager& hub) {
  Object& bar = Node(canvas, "LeagueMainUI", {0.0f, -150.0f}, {860.0f, 120.0f}, {0.5f, 1.0f});
  auto& ui = bar.AddComponent<LeagueMainUI>();
  hub.LeagueUI = &ui;
  auto& back = bar.AddComponent<engine::Image>();
  back.SetColor(theme::Hex(0x2B1D3A, 0.72f));
  ui.Tx_Timer = &Words(bar, {0.0f, 28.0f}, {420.0f, 64.0f}, "00:00:000", Options(theme::kTitle));
  ui.Tx_MyRank = &Words(bar, {-320.0f, 28.0f}, {200.0f, 50.0f}, "", Options(theme::kCaption));
  // The bar is 620 wide around x = -60, so it runs from -370 to 250. The fire picture ends at -372
  // on its left and the count label begins at 250 on its right, so another width means moving
  // both.
  kit::BarParts fill = kit::ProgressBar(bar, {-60.0f, -32.0f}, {620.0f, 40.0f}, 0.0f);
  ui.Count_Bar = &fill.object;
  ui.Count_Fill = &fill.fill;
  ui.Fill_Normal = theme::kPrimary;
  ui.Fill_Hard = theme::kDanger;
  // Must stay half of the 620 passed to ProgressBar, because it gives the two ends of the head's
  // range.
  constexpr float kBarHalf = 310.0f;  // half the bar's width
  ui.progress_MinX = -kBarHalf;
  ui.progress_MaxX = kBarHalf;
  // The head is a child of the progress bar's object, so its x is measured from that bar's centre:
  // -310 is the left end, where an empty bar starts.
  engine::Image& head = league_view::Picture(
      fill.object, "progressHead", "battle/monsters/fast_front", {-kBarHalf, 4.0f}, {76.0f, 76.0f});
  head.SetPreserveAspect(true);
  ui.progressHead = head.object().GetComponent<engine::RectTransform>();
  engine::Image& fire = league_view::Picture(bar, "ParticleFire", "battle/hud/fire",
                                             {-400.0f, -32.0f}, {56.0f, 56.0f});
  fire.object().SetActive(false);
  ui.ParticleFire = &fire.object();
  ui.Tx_Count = &Words(bar, {335.0f, -32.0f}, {170.0f, 52.0f}, "0", Options(theme::kBody));
  // The red edge that pulses near the limit.
  Object& edge = kit::Stretched(canvas, "Ingame_Warning");
  auto& edge_image = edge.AddComponent<engine::Image>();
  // Red with zero alpha, so the edge is active yet unseen at the start. It hangs on the canvas, so
  // hiding the run bar further down does not switch it off.
  edge_image.SetColor(engine::Color{0.94f, 0.33f, 0.35f, 0.0f});
  // The image covers the whole canvas; as a raycast target it would take the taps meant for the
  // battle.
  edge_image.SetRaycastTarget(false);
  auto& warning = edge.AddComponent<Ingame_Warning>();
  warning.panel = &edge_image;
  ui.Warning = &warning;
  if (hub.Popup_List.size() > Ingame_Manager::kPopPause)
    ui.Pause_Popup = hub.Popup_List[Ingame_Manager::kPopPause];
  bar.SetActive(false);  // shown once the buffs are picked and the run is set up
}

// The ranking strip under the run bar, right of the buffs: the rank just passed, the two
// ahead, and the player's pin on its way to the next one. Part of the bar, shown with it.
void BuildRankStrip(LeagueMainUI& ui) {
  constexpr float kSlot = 190.0f;  // from one slot to the next
  constexpr float kDotY = -14.0f;
  // The strip starts 140 below the top of the bar, which is itself 150 below the canvas top. That
  // makes 290, the height at which BuildBuffHud puts its row. Sideways the row ends at -330 + 120
  // = -210 and the strip begins at 115 - 310 = -195, so the two stand side by side without
  // touching.
  Object& strip = Node(ui.object(), "Ranking", {115.0f, -140.0f}, {620.0f, 96.0f}, {0.5f, 1.0f});
  strip.AddComponent<engine::Image>().SetColor(theme::Hex(0x2B1D3A, 0.72f));
  // The road the pin travels, from the rank passed to the ones ahead.
  Object& road = Node(strip, "Road", {0.0f, kDotY}, {2.0f * kSlot + 60.0f, 8.0f});
  road.AddComponent<engine::Image>().SetColor(theme::Hex(0xFFF3D6, 0.35f));
  // Slots at -190, 0 and 190. The pin's range is the first gap, from the rank passed at -190 to
  // the next one at 0.
  ui.Dot_Positions = {-kSlot, 0.0f, kSlot};
  ui.ranking_MinX = ui.Dot_Positions[0];
  ui.ranking_MaxX = ui.Dot_Positions[1];
  // Four dots for three slots: the fourth starts kEnterShift beyond the last slot. Dots and
  // Tx_Rank are filled in the same pass, so one index names a dot and its label.
  for (int i = 0; i < 4; ++i) {
    const float x = i < 3 ? ui.Dot_Positions[static_cast<size_t>(i)]
                          : ui.Dot_Positions.back() + LeagueMainUI::kEnterShift;
    Object& dot = Node(strip, "Dot", {x, kDotY}, {30.0f, 30.0f});
    auto& dot_image = dot.AddComponent<engine::Image>();
    dot_image.SetSprite(Art("league/rank_dot"));
    ui.Dots.emplace_back(&dot_image);
    ui.Tx_Rank.emplace_back(
        &Words(strip, {x, 24.0f}, {120.0f, 40.0f}, "", Options(theme::kMinText)));
  }
  Object& pin = Node(strip, "myProgress", {ui.ranking_MinX, kDotY + 6.0f}, {36.0f, 46.0f});
  pin.AddComponent<engine::Image>().SetSprite(Art("league/rank_me"));
  ui.myProgress = pin.GetComponent<engine::RectTransform>();
}

// The three buffs under the run bar; a tap opens what they do.
StartLeagueBuff& BuildBuffHud(Object& canvas, Ingame_Manager& hub) {
  Object& root = Node(canvas, "StartLeagueBuff", {-330.0f, -290.0f}, {240.0f, 90.0f}, {0.5f, 1.0f});
  auto& hud = root.AddComponent<StartLeagueBuff>();
  hud.Hub = &hub;
  // Icons at x = -80, 0 and 80. The info rows below use the same index, so icon i and row i stand
  // for the same buff.
  for (int i = 0; i < 3; ++i) {
    Object& icon =
        Node(root, "Buff_Icon", {-80.0f + 80.0f * static_cast<float>(i), 0.0f}, {66.0f, 86.0f});
    hud.Buff_Icons[static_cast<size_t>(i)] = &icon.AddComponent<engine::Image>();
  }
  auto& tap = root.AddComponent<engine::Button>();
  // The callback holds a handle and not a reference, so a tap that comes after the component is
  // gone is dropped. The other buttons built here follow the same pattern.
  engine::Handle<StartLeagueBuff> handle(&hud);
  tap.on_click = [handle] {
    if (handle) handle->OnTouchBuff();
  };
  // The transparent image gives the button a surface across the whole 240 by 90 row, so a tap
  // between two icons counts as well.
  root.AddComponent<engine::Image>().SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
  root.GetComponent<engine::Image>()->SetRaycastTarget(true);
  // The info panel is a child of the canvas, not of the row, so it can be shown and hidden on its
  // own and is placed from the canvas centre.
  engine::Image& panel = kit::Panel(canvas, {0.0f, 230.0f}, {900.0f, 420.0f});
  for (int i = 0; i < 3; ++i) {
    const float y = 120.0f - 120.0f * static_cast<float>(i);
    Object& icon = Node(panel.object(), "Info_Icon", {-370.0f, y}, {76.0f, 100.0f});
    hud.Info_Icon_Buffs[static_cast<size_t>(i)] = &icon.AddComponent<engine::Image>();
    // Descriptions can take several lines, hence the wrapping and the start alignment. The label
    // spans x = -310 to 430 and so clears the icon, which ends at -332.
    kit::LabelOptions text = Options(theme::kCaption, true);
    text.wrap = true;
    text.align = engine::TextAlign::kStart;
    hud.Info_Tx_Buffs[static_cast<size_t>(i)] =
        &Words(panel.object(), {60.0f, y}, {740.0f, 100.0f}, "", text);
  }
  panel.object().SetActive(false);
  hud.Info_Pop = &panel.object();
  root.SetActive(false);
  // BuildPicker stores this component as the picker's Hud, which is why the row is built before
  // the picker.
  return hud;
}

void BuildPicker(Object& canvas, Ingame_Manager& hub, League_Buffs& buffs, StartLeagueBuff& hud) {
  Object& root = Dimmed(canvas, "League_Random_Buf");
  auto& picker = root.AddComponent<League_Random_Buf>();
  picker.Hub = &hub;
  picker.Buffs = &buffs;
  picker.Hud = &hud;
  Words(root, {0.0f, 700.0f}, {900.0f, 100.0f}, LeagueText("League_Pick_Title"),
        Options(theme::kHeadline));
  // Three columns at x = -330, 0 and 330. The arrays count from 0 but the text keys from 1, so
  // column 0 reads League_Tier_1.
  for (int i = 0; i < 3; ++i) {
    const float x = -330.0f + 330.0f * static_cast<float>(i);
    Words(root, {x, 320.0f}, {300.0f, 60.0f}, LeagueText("League_Tier_" + std::to_string(i + 1)),
          Options(theme::kBody));
    Object& card = Node(root, "Buff_Icon", {x, 60.0f}, {290.0f, 380.0f});
    auto& icon = card.AddComponent<engine::Image>();
    // The cards start with their back showing and their name labels empty; the picker reaches both
    // through its arrays.
    icon.SetSprite(Art("league/buff_back"));
    picker.Buff_Icons[static_cast<size_t>(i)] = &icon;
    Object& plate = Node(root, "Back_Tx", {x, -220.0f}, {310.0f, 150.0f});
    plate.AddComponent<engine::Image>().SetSprite(Art("battle/hud/ribbon"));
    // Sliced drawing keeps the ribbon's ends in shape while its middle stretches to the size of
    // the plate.
    plate.GetComponent<engine::Image>()->SetType(engine::Image::Type::kSliced);
    picker.Back_Txs[static_cast<size_t>(i)] = &plate;
    kit::LabelOptions name = Options(theme::kCaption);
    name.wrap = true;
    picker.Tx_Buff_Names[static_cast<size_t>(i)] =
        &Words(plate, {0.0f, 6.0f}, {270.0f, 110.0f}, "", name);
  }
  Words(root, {0.0f, -480.0f}, {900.0f, 80.0f}, LeagueText("League_Pick_Tap"),
        Options(theme::kBody));
  // The button sits on the stretched root and not on a card, so a tap beside the cards reaches
  // OnTouch too.
  auto& tap = root.AddComponent<engine::Button>();
  engine::Handle<League_Random_Buf> handle(&picker);
  tap.on_click = [handle] {
    if (handle) handle->OnTouch();
  };
  root.SetActive(false);
  // This writes by index, so Popup_List must already be long enough; the entry point grows it
  // before the popups are built.
  hub.Popup_List[Ingame_Manager::kPopLeagueStartBuff] = &root;
}

// Gives League_End_Pop handles to whole rows and to the parts inside them. Some pairs are one
// object seen twice: Plus_Time is the object of the label Tx_Plus_Record, so hiding the first
// hides the text of the second.
void BuildEndPopup(Object& canvas, Ingame_Manager& hub) {
  Object& root = Dimmed(canvas, "League_End_Pop");
  auto& pop = root.AddComponent<League_End_Pop>();
  engine::Image& panel = kit::Panel(root, {0.0f, 0.0f}, {900.0f, 1100.0f});
  Object& p = panel.object();
  pop.Panel_End = &p;
  pop.Color_TitleRed = theme::kDanger;
  pop.Color_TitlePurple = theme::kGradeFrames[2];
  // The flag with the result's title, between two wings that only a new record keeps.
  for (float side : {-1.0f, 1.0f}) {
    engine::Image& wing =
        league_view::Picture(p, "Wing", "league/wing", {side * 400.0f, 440.0f}, {150.0f, 176.0f});
    // One picture serves both sides; the negative x scale mirrors it for the right wing.
    if (side > 0.0f) wing.object().SetLocalScale({-1.0f, 1.0f, 1.0f});
    pop.listTop.emplace_back(&wing.object());
    // A wing is in two lists: listTop keeps its object, NewRecord_Objects its image. The shine
    // behind the current time joins the second list below.
    pop.NewRecord_Objects.emplace_back(&wing);
  }
  engine::Image& flag =
      league_view::Picture(p, "Image_Flag", "league/tint_plate", {0.0f, 440.0f}, {700.0f, 140.0f});
  flag.SetType(engine::Image::Type::kSliced);
  pop.Image_Flag = &flag;
  pop.Title = &flag.object();
  pop.Tx_Title =
      &Words(flag.object(), {0.0f, 0.0f}, {640.0f, 100.0f}, "", Options(theme::kHeadline));
  pop.Season_End_UI = &Words(p, {0.0f, 320.0f}, {800.0f, 60.0f}, LeagueText("League_Season_Over"),
                             Options(theme::kBody, true))
                           .object();
  pop.Tx_Old_Record_Title = &Words(p, {0.0f, 235.0f}, {700.0f, 50.0f},
                                   LeagueText("League_Old_Record"), Options(theme::kCaption, true));
  pop.Title_Center = &pop.Tx_Old_Record_Title->object();
  pop.Tx_Old_Record = &Words(p, {0.0f, 165.0f}, {600.0f, 80.0f}, "", Options(theme::kTitle, true));
  pop.Record_Old = &pop.Tx_Old_Record->object();
  pop.Title_King = &Words(p, {0.0f, 65.0f}, {700.0f, 50.0f}, LeagueText("League_My_Record"),
                          Options(theme::kCaption, true))
                        .object();
  // This row groups the shine with the time, so switching or moving Record_Now affects both
  // together.
  Object& now = Node(p, "Record_Now", {0.0f, -30.0f}, {700.0f, 120.0f});
  engine::Image& shine =
      league_view::Picture(now, "Shine", "league/halo", {0.0f, 0.0f}, {620.0f, 150.0f});
  shine.SetColor(theme::Hex(0xFFD45A, 0.55f));
  pop.NewRecord_Objects.emplace_back(&shine);
  pop.Tx_Now_Record =
      &Words(now, {0.0f, 0.0f}, {700.0f, 110.0f}, "", Options(theme::kHeadline, true));
  pop.Record_Now = &now;
  pop.Tx_Plus_Record = &Words(p, {0.0f, -130.0f}, {760.0f, 60.0f}, "", Options(theme::kBody, true));
  pop.Plus_Time = &pop.Tx_Plus_Record->object();
  Object& place = Node(p, "New_Record", {0.0f, -245.0f}, {760.0f, 110.0f});
  pop.Rank_Icon = &league_view::Picture(place, "Rank_Icon", "league/rank_other", {-250.0f, 0.0f},
                                        {104.0f, 104.0f});
  pop.Tx_New_Rank = &Words(place, {60.0f, 0.0f}, {520.0f, 80.0f}, "", Options(theme::kTitle, true));
  pop.New_Record = &place;
  // The sparkle of a new record, bursting over the flag.
  Object& effect = Node(p, "Ps_Effect", {0.0f, 440.0f}, {0.0f, 0.0f});
  auto& particles = effect.AddComponent<engine::ParticleSystem>();
  particles.LoadSettings("league_record");
  particles.SetSprite(Art("title/twinkle"));
  particles.SetSortingLayer(engine::SortingLayer::kUi);
  particles.SetOrder(kSparkleOrder);
  effect.SetActive(false);
  pop.Ps_Effect = &effect;
  kit::ButtonParts home = kit::MakeButton(p, kit::ButtonStyle::kPrimary, {0.0f, -420.0f},
                                          {420.0f, 150.0f}, LeagueText("League_Home"));
  pop.Btn_Y_Pos = -300.0f;  // without a gain and a place the button moves up
  engine::Handle<Ingame_Manager> self(&hub);
  home.button.on_click = [self] {
    if (self) self->Scene_Home();
  };
  pop.Btn_End = &home.object;
  // Waiting for the rankings, and the retry of a write that failed.
  Object& loading = Dimmed(root, "Panel_Loading");
  Words(loading, {0.0f, 0.0f}, {800.0f, 100.0f}, LeagueText("League_Sending"),
        Options(theme::kTitle));
  pop.Panel_Loading = &loading;
  Object& reconnect = Dimmed(root, "Panel_Reconnect");
  engine::Image& ask = kit::Panel(reconnect, {0.0f, 0.0f}, {820.0f, 460.0f});
  Words(ask.object(), {0.0f, 90.0f}, {720.0f, 160.0f}, LeagueText("League_Reconnect"),
        Options(theme::kBody, true));
  kit::ButtonParts retry =
      kit::MakeButton(ask.object(), kit::ButtonStyle::kPrimary, {0.0f, -120.0f}, {380.0f, 140.0f},
                      LeagueText("League_Retry"));
  engine::Handle<League_End_Pop> end(&pop);
  retry.button.on_click = [end] {
    if (end) end->ServerConnect();
  };
  pop.Panel_Reconnect = &reconnect;
  root.SetActive(false);
  hub.Popup_List[Ingame_Manager::kPopLeagueEnd] = &root;
}

// The blizzard: a trigger over the whole field, so that every monster on the road is caught,
// and the snow over the screen. Both wait inactive for the buff.
void BuildBlizzard(Object& canvas, League_Buffs& buffs) {
  constexpr glm::vec2 kField{14.0f, 24.0f};  // world units, more than the board and its road
  // The zone is created in the world because it has to meet monsters on the field, while the snow
  // belongs to the canvas. The Blizzard component links the two, so League_Buffs needs a handle to
  // the zone alone.
  Object& zone = canvas.world().CreateObject("Blizzard");
  zone.SetTag("Blizzard");
  // As a trigger the box reports contact without blocking, so monsters keep walking through it.
  zone.AddComponent<engine::BoxCollider>(kField).SetTrigger(true);
  auto& blizzard = zone.AddComponent<Blizzard>();
  Object& snow = kit::Stretched(canvas, "Blizzard_UI");
  auto& snow_image = snow.AddComponent<engine::Image>();
  snow_image.SetSprite(Art("league/blizzard"));
  snow_image.SetRaycastTarget(false);
  snow.SetActive(false);
  blizzard.Blizzard_UI = &snow_image;
  zone.SetActive(false);
  buffs.Blizzard_Object = &zone;
}

// Field markers of the buffs: where the next mine lands, the gate shut while spawning is
// locked, and the meteor's impact. All wait hidden.
void BuildBuffMarkers(engine::World& world, League_Buffs& buffs) {
  // Creates an inactive sprite on the foreground layer. The mine guide and the meteor's impact
  // share one ring picture and differ in tint.
  const auto marker = [&world](const char* name, const char* art, engine::Color tint) {
    Object& o = world.CreateObject(name);
    auto& sprite = o.AddComponent<engine::SpriteRenderer>(Art(art));
    sprite.SetSortingLayer(engine::SortingLayer::kForeground);
    sprite.SetColor(tint);
    o.SetActive(false);
    return &o;
  };
  // The mine guide and the gate get no position here: Cor_Mines and Cor_LockMarker place them
  // right before showing them.
  buffs.LeagueMine_Guide = marker("LeagueMine_Guide", "battle/shots/impact_ring",
                                  engine::Color{1.0f, 0.35f, 0.3f, 0.85f});
  buffs.SpawnLock_Object = marker("SpawnLock_Object", "league/gate_lock", engine::Color{1.0f});
  // The meteor lands on the field's centre, where its ring spreads.
  buffs.MeteorEnd_Object = marker("MeteorEnd_Object", "battle/shots/impact_ring",
                                  engine::Color{1.0f, 0.62f, 0.25f, 0.9f});
}

// The badge beside the live count when the road holds five more.
void BuildLimitBadge(Object& bar, League_Buffs& buffs) {
  Object& badge = Node(bar, "DeathCountPlus_UI", {360.0f, 28.0f}, {110.0f, 52.0f});
  auto& plate = badge.AddComponent<engine::Image>();
  plate.SetColor(theme::Hex(0x47C28B));
  // The text is fixed and has to agree with the 5 that ActiveBuff writes to
  // Buff_League_DeathCount.
  Words(badge, {0.0f, 0.0f}, {110.0f, 50.0f}, "+5", Options(theme::kBody));
  badge.SetActive(false);
  buffs.DeathCountPlus_UI = &badge;
}

// The HUD parts of a stage battle that a league run has no use for: no waves, no stars.
void HideStageHud(Object& node) {
  // Matches by object name. The children of a match are not visited, since they disappear with it;
  // other branches are searched down to their leaves.
  for (Object* child : node.Children()) {
    if (child->Name() == "WaveCount" || child->Name() == "Star_UI")
      child->SetActive(false);
    else
      HideStageHud(*child);
  }
}

}  // namespace

// The order carries dependencies. The popup list is grown before popups are stored in it,
// League_Buffs exists before the builders that fill its handles, the run bar comes before the
// strip and badge attached to it, and the buff row before the picker that refers to it.
void BuildLeagueBattleParts(Object& canvas, Ingame_Manager& hub, Skill_Ctr& skills) {
  HideStageHud(canvas);
  // This can grow the list but not shorten it, so popups stored earlier keep their places. With an
  // end index of 10, a list of 9 entries becomes 11 long.
  if (hub.Popup_List.size() <= Ingame_Manager::kPopLeagueEnd)
    hub.Popup_List.resize(Ingame_Manager::kPopLeagueEnd + 1);
  // The runner sits on the hub's own object, so it lives and goes with the hub whose values it
  // sets.
  auto& buffs = hub.object().AddComponent<League_Buffs>();
  buffs.Hub = &hub;
  hub.LeagueBuff_Ctr = &buffs;
  // The mine and meteor buffs draw on the skill pool with these: the league's mine is the
  // plain mine, and its meteor the one meteor that falls on the whole road.
  skills.Pre_League_Mine = BuildRocconMine;
  // The builders are stored here and not run; ActiveBuff asks the pool for the league's mine or
  // meteor once that buff is applied.
  skills.Pre_League_Meteor = BuildMeteor;
  BuildRunBar(canvas, hub);
  if (hub.LeagueUI) BuildRankStrip(*hub.LeagueUI);
  BuildBlizzard(canvas, buffs);
  BuildBuffMarkers(canvas.world(), buffs);
  if (hub.LeagueUI) BuildLimitBadge(hub.LeagueUI->object(), buffs);
  StartLeagueBuff& hud = BuildBuffHud(canvas, hub);
  BuildPicker(canvas, hub, buffs, hud);
  BuildEndPopup(canvas, hub);
}
