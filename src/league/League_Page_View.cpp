/*
 * Builds the lobby's challenge page out of three full-size layers, for the lock, main and map
 * views, with the join confirmation above them. The builders create the widgets and hand their
 * addresses to the controller components, which hold them from then on; nothing here reads league
 * data. Taps travel the other way: a button calls its controller through a handle, or looks up the
 * hub at the moment of the tap. A part banner leads to the join confirmation, which knows the tab,
 * as the map view does. Build order matters, both because later builders take earlier components
 * as arguments and because objects made later lie over their earlier siblings.
 */
#include "league/League_Page_View.h"

#include <string>

#include "cards/Cards_View.h"
#include "cards/Deck_Info.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "league/League_Entry.h"
#include "league/League_Lobby_Widgets.h"
#include "league/League_Manager.h"
#include "league/League_Rewards.h"
#include "league/League_Tab.h"
#include "league/League_Text.h"
#include "league/League_Timelab.h"
#include "league/League_Timelab_Map.h"
#include "league/League_ViewParts.h"
#include "league/PartReward_Ctr.h"
#include "league/PartReward_Item.h"
#include "league/RankEnergy_Pop.h"
#include "lobby/Main_Manager.h"

namespace {

using engine::Object;
namespace theme = engine::theme;
namespace kit = engine::kit;

constexpr float kTopBarHeight = 170.0f;
constexpr float kTrackStep = 184.0f;  // canvas pixels from one time reward to the next

using league_view::Art;
using league_view::Dark;
using league_view::Light;
using league_view::Node;
using league_view::Picture;

engine::Text& Words(Object& parent, glm::vec2 at, glm::vec2 size, const std::string& text,
                    const kit::LabelOptions& options) {
  return kit::Label(parent, at, size, text, options);
}

// The layers share one size and one origin, so they lie exactly on top of each other and a
// position means the same place in each view.
Object& Layer(Object& page, const char* name) {
  Object& layer = Node(page, name, {0.0f, 0.0f}, {1080.0f, 1920.0f});
  return layer;
}

void Ribbon(Object& page, const char* key) {
  // The offset works out at -170 - 20 = -190, so a change to the top bar's height moves the ribbon
  // with it.
  Object& ribbon =
      Node(page, "Ribbon", {0.0f, -kTopBarHeight - 20.0f}, {640.0f, 130.0f}, {0.5f, 1.0f});
  auto& art = ribbon.AddComponent<engine::Image>();
  art.SetSprite(Art("battle/hud/ribbon"));
  art.SetType(engine::Image::Type::kSliced);
  Words(ribbon, {0.0f, 8.0f}, {520.0f, 80.0f}, LeagueText(key), Light(theme::kTitle));
}

League_Lock& BuildLockView(Object& layer) {
  auto& lock = layer.AddComponent<League_Lock>();
  engine::Image& panel = kit::Panel(layer, {0.0f, 40.0f}, {820.0f, 760.0f});
  Object& p = panel.object();
  // The lab's clock behind the ghost who waits for the doors to open.
  Picture(p, "Lock_Clock", "league/lab_gear", {0.0f, 150.0f}, {320.0f, 320.0f});
  Object& hand =
      Picture(p, "Ready_Tick", "league/tick_hand", {0.0f, 150.0f}, {60.0f, 200.0f}).object();
  // The pivot sits a tenth of the way up the hand, 20 of its 200 pixels, so a rotation swings it
  // about its lower end. Its position is the same {0, 150} as the clock's, which puts the turning
  // point at the clock's centre.
  hand.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.1f};
  lock.Ready_Tick = &hand;
  lock.Ready_Ghost =
      &Picture(p, "Ready_Ghost", "kessrin/ghost", {170.0f, 40.0f}, {220.0f, 220.0f}).object();
  Words(p, {0.0f, -200.0f}, {700.0f, 200.0f}, LeagueText("League_Lock_Ex"),
        Dark(theme::kBody, true));
  return lock;
}

// The root is stretched over the page and its dim image takes raycasts, so the banners below
// cannot be tapped while the question is open. The question's text starts empty; the component
// holds it as Tx_PopEx.
RankEnergy_Pop& BuildJoinPop(Object& page, League_Tab& tab) {
  Object& root = kit::Stretched(page, "RankEnergy_Pop");
  auto& dim = root.AddComponent<engine::Image>();
  dim.SetColor(theme::kDim);
  dim.SetRaycastTarget(true);
  auto& pop = root.AddComponent<RankEnergy_Pop>();
  pop.Tab = &tab;
  engine::Image& panel = kit::Panel(root, {0.0f, 0.0f}, {860.0f, 560.0f});
  // The part's name comes in a bright cyan: the question sits on a dark inset where it reads.
  engine::Image& inset =
      Picture(panel.object(), "Inset", "lobby/currency_pill", {0.0f, 90.0f}, {780.0f, 240.0f});
  inset.SetType(engine::Image::Type::kSliced);
  pop.Tx_PopEx = &Words(inset.object(), {}, {740.0f, 220.0f}, "", Light(theme::kBody, true));
  kit::ButtonParts no =
      kit::MakeButton(panel.object(), kit::ButtonStyle::kSecondary, {-190.0f, -160.0f},
                      {320.0f, 130.0f}, LeagueText("Cancel_Button"));
  kit::ButtonParts yes =
      kit::MakeButton(panel.object(), kit::ButtonStyle::kPrimary, {190.0f, -160.0f},
                      {320.0f, 130.0f}, LeagueText("League_Enter"));
  // The button closures hold a handle and not a reference: a tap that comes after the popup has
  // been destroyed finds the handle empty and does nothing. The other closures on this page follow
  // the same pattern.
  engine::Handle<RankEnergy_Pop> handle(&pop);
  no.button.on_click = [handle] {
    if (handle) handle->Close();
  };
  yes.object.SetName("League_Enter");
  yes.button.on_click = [handle] {
    if (handle) handle->Join();
  };
  // Hidden from the start, once everything inside it is wired. A banner's tap reaches it through
  // SetPop with the part's number.
  root.SetActive(false);
  return pop;
}

// One league part's banner: its emblem, title, own rank and time; a tap offers the entry.
void BuildPartBanner(Object& parent, League_Timelab& main, RankEnergy_Pop& join, int part,
                     float y) {
  // The number picks the object's name, the emblem and the title text together: part 2 uses
  // League_Part_2, league/part_2 and League_Timelab_Title_2. A further part would need its art and
  // text under the same pattern.
  const std::string number = std::to_string(part);
  kit::ButtonParts banner =
      kit::MakeButton(parent, kit::ButtonStyle::kSecondary, {0.0f, y}, {900.0f, 230.0f});
  Object& face = banner.object;
  face.SetName("League_Part_" + number);
  Picture(face, "Ig_PartSimbal", "league/part_" + number, {-330.0f, 0.0f}, {190.0f, 190.0f});
  Words(face, {-140.0f, 50.0f}, {140.0f, 50.0f}, "PART " + number, Light(theme::kCaption));
  kit::LabelOptions title = Light(theme::kButton);
  title.align = engine::TextAlign::kStart;
  Words(face, {160.0f, 50.0f}, {440.0f, 70.0f}, LeagueText("League_Timelab_Title_" + number),
        title);
  engine::Text& rank = Words(face, {-40.0f, -45.0f}, {320.0f, 56.0f}, "", Light(theme::kBody));
  engine::Text& time = Words(face, {250.0f, -45.0f}, {280.0f, 56.0f}, "", Light(theme::kBody));
  // Parts count from 1 and the arrays from 0, so part 3 fills slot 2. A part outside the arrays'
  // range must not reach this point.
  main.Tx_PartRank[static_cast<size_t>(part - 1)] = &rank;
  main.Tx_PartTime[static_cast<size_t>(part - 1)] = &time;
  engine::Handle<RankEnergy_Pop> pop(&join);
  // The part is captured by value, so each banner keeps its own number after the loop that built
  // it has ended.
  banner.button.on_click = [pop, part] {
    if (pop) pop->SetPop(part);
  };
}

// Takes the join popup as an argument because each banner stores a handle to it; the popup must
// therefore be built before this view.
League_Timelab& BuildMainView(Object& layer, RankEnergy_Pop& join) {
  auto& main = layer.AddComponent<League_Timelab>();
  // The standing card: league name, tier badge, overall rank and best total.
  engine::Image& card = kit::Panel(layer, {0.0f, 470.0f}, {900.0f, 360.0f});
  Object& c = card.object();
  engine::Text& name = Words(c, {0.0f, 130.0f}, {760.0f, 70.0f}, "", Dark(theme::kTitle));
  // The name and the countdown are each driven by a small component on the text's own object, not
  // by the main view. The main view holds the countdown's object as Title_Time, without its text.
  name.object().AddComponent<League_Name>().Tx_Name = &name;
  main.Tier_Icon = &Picture(c, "Tier_Icon", "league/tier_0", {-300.0f, -40.0f}, {220.0f, 220.0f});
  main.PopNoti = &Picture(c, "PopNoti", "lobby/red_dot", {-215.0f, 50.0f}, {48.0f, 48.0f}).object();
  Words(c, {20.0f, 30.0f}, {260.0f, 50.0f}, LeagueText("Ranking_Set"), Dark(theme::kCaption));
  main.Tx_RankAll = &Words(c, {20.0f, -40.0f}, {260.0f, 90.0f}, "-", Dark(theme::kHeadline));
  Words(c, {280.0f, 30.0f}, {280.0f, 50.0f}, LeagueText("League_Best_Time"), Dark(theme::kCaption));
  main.Tx_TimeAll = &Words(c, {280.0f, -40.0f}, {280.0f, 70.0f}, "00:00.000", Dark(theme::kTitle));
  engine::Text& countdown = Words(c, {0.0f, -140.0f}, {760.0f, 50.0f}, "", Dark(theme::kCaption));
  countdown.object().AddComponent<League_Timer>().Tx_Timer = &countdown;
  main.Title_Time = &countdown.object();
  // The rankings and the season's rewards, over the standing card's corners.
  kit::ButtonParts ranks = kit::MakeButton(layer, kit::ButtonStyle::kSecondary, {-225.0f, 215.0f},
                                           {420.0f, 100.0f}, LeagueText("League_Rank_Button"));
  // Captures nothing: the hub is looked up when the button is pressed, and with no lobby the tap
  // does nothing.
  ranks.button.on_click = [] {
    if (Main_Manager* lobby = Main_Manager::inst.Get()) lobby->RankAll_Pop_On();
  };
  kit::ButtonParts rewards = kit::MakeButton(layer, kit::ButtonStyle::kPrimary, {225.0f, 215.0f},
                                             {420.0f, 100.0f}, LeagueText("League_Reward_Button"));
  rewards.button.on_click = [] {
    if (Main_Manager* lobby = Main_Manager::inst.Get()) lobby->LeagueSeasonReward_Pop_On();
  };
  // Parts 1, 2 and 3 come out at 30, -220 and -470. With banners 230 high the step of 250 leaves a
  // gap of 20 between them.
  const auto banner_y = [](int part) { return 30.0f - 250.0f * static_cast<float>(part - 1); };
  for (int part = 1; part <= 3; ++part) BuildPartBanner(layer, main, join, part, banner_y(part));
  // The cover while the season is not running: each banner is shaded in its own rounded shape,
  // the banner's art tinted dark, so no square corner of a shade stands past the cards.
  constexpr float kCoverY = -225.0f;
  // Made after the banners, so it lies over them. The shades and the sign are its children, so
  // showing or hiding this one object does it for all of them.
  Object& cover = Node(layer, "Season_Ready", {0.0f, kCoverY}, {900.0f, 760.0f});
  for (int part = 1; part <= 3; ++part) {
    // The shades are placed relative to the cover, so its own offset is taken out again: part 1
    // sits at 30 + 225 = 255 inside the cover, which is 30 on the layer, right over its banner.
    Object& shade = Node(cover, "Shade", {0.0f, banner_y(part) - kCoverY}, {900.0f, 230.0f});
    auto& image = shade.AddComponent<engine::Image>();
    image.SetSprite(Art("ui/button_secondary"));
    image.SetType(engine::Image::Type::kSliced);
    image.SetColor(theme::kDim);
    // Takes the tap meant for the banner underneath, so no part can be entered while the cover is
    // shown.
    image.SetRaycastTarget(true);
  }
  engine::Image& sign = kit::Panel(cover, {0.0f, 0.0f}, {760.0f, 360.0f});
  main.Tx_Ready_Title =
      &Words(sign.object(), {0.0f, 70.0f}, {680.0f, 80.0f}, "", Dark(theme::kTitle));
  main.Tx_Ready_s =
      &Words(sign.object(), {0.0f, -60.0f}, {680.0f, 140.0f}, "", Dark(theme::kBody, true));
  main.Season_Ready.emplace_back(&cover);
  return main;
}

// A rounded plate that takes the part's colour.
engine::Image& TintPlate(Object& o) {
  // The colour is left to the caller. The map view keeps three of these plates in ChangeColors,
  // while the well behind the reward track sets a fixed colour once.
  auto& image = o.AddComponent<engine::Image>();
  image.SetSprite(Art("league/tint_plate"));
  image.SetType(engine::Image::Type::kSliced);
  return image;
}

// One reward of the track: picture, amount and the time that reaches it; a cover while it
// is locked, a tick once claimed, a bubble while it waits. A tap claims it.
PartReward_Item& BuildTrackItem(Object& content, int index) {
  // Cards are 144 wide, so a step of 156 leaves 12 between neighbours; index 2 is placed at 86 + 2
  // x 156 = 398.
  constexpr float kStep = 156.0f;
  Object& face = Node(content, "PartReward_Item", {86.0f + kStep * static_cast<float>(index), 0.0f},
                      {144.0f, 200.0f}, {0.0f, 0.5f});
  auto& back = face.AddComponent<engine::Image>();
  back.SetSprite(Art("battle/hud/card_face"));
  back.SetRaycastTarget(true);
  auto& item = face.AddComponent<PartReward_Item>();
  item.Ig_Icon = &Picture(face, "Ig_Icon", "battle/hud/coin", {0.0f, 42.0f}, {84.0f, 84.0f});
  item.Tx_Count = &Words(face, {0.0f, -22.0f}, {160.0f, 42.0f}, "", Light(theme::kCaption));
  item.Tx_Limite = &Words(face, {0.0f, -70.0f}, {160.0f, 36.0f}, "", Dark(theme::kMinText));
  // The cover darkens the prize and leaves the time that unlocks it readable on the card; its
  // art is the card's own top, rounded corners and all, so no square corner stands past it.
  Object& hide = Node(face, "Hide", {0.0f, 26.0f}, {144.0f, 148.0f});
  // The cover reaches from 26 - 74 = -48 up to 26 + 74 = 100, the card's top edge. The time text
  // fills -88 to -52 and so stays clear of it; moving either one needs this sum done again.
  auto& shade = hide.AddComponent<engine::Image>();
  shade.SetSprite(Art("league/reward_shade"));
  shade.SetColor(theme::Hex(0x2B1D3A, 0.45f));
  Picture(hide, "Lock", "lobby/map/lock", {46.0f, 52.0f}, {50.0f, 58.0f}).SetPreserveAspect(true);
  item.Hide = &hide;
  // The tick and the bubble are made after the cover, so they are drawn over it and are not
  // darkened by it.
  item.Get = &Picture(face, "Get", "lobby/check", {40.0f, 60.0f}, {70.0f, 70.0f}).object();
  item.GetBubble =
      &Picture(face, "GetBubble", "lobby/red_dot", {56.0f, 84.0f}, {40.0f, 40.0f}).object();
  // The button sits on the card's own object, whose background was made a raycast target above, so
  // the whole card can be tapped and not just the picture.
  auto& tap = face.AddComponent<engine::Button>();
  engine::Handle<PartReward_Item> handle(&item);
  tap.on_click = [handle] {
    if (handle) handle->GetItem();
  };
  return item;
}

PartReward_Ctr& BuildRewardTrack(Object& panel, glm::vec2 at) {
  // A soft rounded well behind the scrolling track; the viewport itself stays see-through.
  Object& well = Node(panel, "Reward_Well", at, {860.0f, 240.0f});
  engine::Image& well_image = TintPlate(well);
  well_image.SetColor(theme::Hex(0x2B1D3A, 0.16f));
  Object& viewport = Node(panel, "Reward_Track", at, {840.0f, 230.0f});
  // The image is fully transparent and is there to take raycasts: without it a drag that begins
  // between two cards would have nothing to hit in the viewport.
  viewport.AddComponent<engine::Image>().SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
  viewport.GetComponent<engine::Image>()->SetRaycastTarget(true);
  Object& content_object = Node(viewport, "Track", {0.0f, 0.0f},
                                {12.0f + kTrackStep * kTimeRewardCount, 230.0f}, {0.0f, 0.5f});
  auto& view =
      engine::ScrollView::Add(viewport, *content_object.GetComponent<engine::RectTransform>());
  // Sideways only, so a slanted drag cannot pull the cards up or down out of the track.
  view.vertical = false;
  view.horizontal = true;
  auto& ctr = viewport.AddComponent<PartReward_Ctr>();
  for (int i = 0; i < kTimeRewardCount; ++i)
    ctr.Reward_List.emplace_back(&BuildTrackItem(content_object, i));
  // Called last, when Reward_List holds all kTimeRewardCount items in track order, so that an
  // item's place in the list matches its place on screen.
  ctr.SetIndex();
  return ctr;
}

// Builds the view of one league part for whichever part is opened: the title, the description and
// the record are handed to the map component to be filled. The emblem starts as part 1's art and
// the pictures to be tinted are collected in ChangeColors.
League_Timelab_Map& BuildMapView(Object& layer, League_Tab& tab) {
  auto& map = layer.AddComponent<League_Timelab_Map>();
  map.Tab = &tab;
  // The panel fills the page between the ribbon and the tab bar.
  engine::Image& panel = kit::Panel(layer, {0.0f, -25.0f}, {900.0f, 1370.0f});
  Object& p = panel.object();
  // The part's header band: its emblem in a halo, its title and what it asks of the player,
  // over the part's pattern.
  Object& band = Node(p, "Header", {0.0f, 520.0f}, {860.0f, 280.0f});
  // ChangeColors has fixed slots: 0 the header band, 1 the halo, 2 the record plaque and 3 the
  // deck tray. A new tinted surface needs a slot of its own.
  map.ChangeColors[0] = &TintPlate(band);
  // Pattern, halo and emblem are made in this order so that each lies over the one before; the
  // emblem, 200 wide, leaves a rim of the 270 wide halo visible.
  map.Pattern = &Picture(band, "Pattern", "league/map_pattern", {0.0f, 0.0f}, {860.0f, 280.0f});
  map.ChangeColors[1] = &Picture(band, "Halo", "league/halo", {-300.0f, 0.0f}, {270.0f, 270.0f});
  map.Ig_PartSimbal =
      &Picture(band, "Ig_PartSimbal", "league/part_1", {-300.0f, 0.0f}, {200.0f, 200.0f});
  kit::LabelOptions title = Light(theme::kTitle);
  title.align = engine::TextAlign::kStart;
  map.Tx_Title = &Words(band, {110.0f, 70.0f}, {540.0f, 76.0f}, "", title);
  kit::LabelOptions about = Light(theme::kCaption);
  about.align = engine::TextAlign::kStart;
  about.wrap = true;
  map.Tx_PartEx = &Words(band, {110.0f, -40.0f}, {540.0f, 130.0f}, "", about);
  // The time of the entry's run.
  Object& plaque = Node(p, "Record", {0.0f, 295.0f}, {820.0f, 120.0f});
  map.ChangeColors[2] = &TintPlate(plaque);
  Words(plaque, {-215.0f, 0.0f}, {340.0f, 56.0f}, LeagueText("League_My_Record"),
        Light(theme::kBody));
  map.Tx_CurrentRecord =
      &Words(plaque, {185.0f, 0.0f}, {400.0f, 84.0f}, "00:00:000", Light(theme::kHeadline));
  map.Tx_Noti = &Words(p, {0.0f, 180.0f}, {820.0f, 80.0f}, "", Dark(theme::kCaption, true));
  // The deck the run is played with, on the part's tray.
  Object& tray = Node(p, "Deck_Tray", {0.0f, -10.0f}, {860.0f, 300.0f});
  map.ChangeColors[3] = &TintPlate(tray);
  map.Decks = BuildDeckPreview(tray, 740.0f).GetComponent<Deck_Info>();
  PartReward_Ctr& track = BuildRewardTrack(p, {0.0f, -295.0f});
  // The map component and the claim-all button both refer to this one track. The button calls the
  // track directly, without passing through the map.
  map.RewardCtr = &track;
  engine::Handle<League_Timelab_Map> handle(&map);
  engine::Handle<PartReward_Ctr> track_handle(&track);
  kit::ButtonParts get_all = kit::MakeButton(p, kit::ButtonStyle::kPrimary, {200.0f, -475.0f},
                                             {380.0f, 100.0f}, LeagueText("League_Get_All"));
  get_all.button.on_click = [track_handle] {
    if (track_handle) track_handle->Get_All();
  };
  // Covers the claim-all while nothing waits to be claimed: a veil in the button's own shape.
  Object& hide_get = Node(p, "Hide_Get", {200.0f, -475.0f}, {380.0f, 100.0f});
  auto& hide_get_image = hide_get.AddComponent<engine::Image>();
  hide_get_image.SetSprite(Art("ui/button_veil"));
  hide_get_image.SetType(engine::Image::Type::kSliced);
  hide_get_image.SetColor(theme::Hex(0xF3E6CF, 0.7f));
  // The veil has the button's place and size and is made after it, so while shown it takes the
  // taps as well as fading the art. The map holds it as Hide_Get.
  hide_get_image.SetRaycastTarget(true);
  map.Hide_Get = &hide_get;
  kit::ButtonParts ranking = kit::MakeButton(p, kit::ButtonStyle::kSecondary, {-200.0f, -475.0f},
                                             {380.0f, 100.0f}, LeagueText("League_Rank_Button"));
  ranking.button.on_click = [handle] {
    if (handle) handle->OpenRankBoard();
  };
  kit::ButtonParts play = kit::MakeButton(p, kit::ButtonStyle::kPrimary, {160.0f, -600.0f},
                                          {420.0f, 130.0f}, LeagueText("League_Play"));
  play.button.on_click = [handle] {
    if (handle) handle->ChangeScene_League();
  };
  map.Play_Btn = &play.object;
  // This button fills exactly the rectangle of the play button and is made later, so with both
  // active it would cover play. The map holds both objects, as Play_Btn and Btn_End, to show the
  // one that fits.
  kit::ButtonParts done = kit::MakeButton(p, kit::ButtonStyle::kSecondary, {160.0f, -600.0f},
                                          {420.0f, 130.0f}, LeagueText("League_Run_Done"));
  done.button.on_click = [handle] {
    if (handle) handle->BackLayer();
  };
  map.Btn_End = &done.object;
  kit::ButtonParts back = kit::MakeButton(p, kit::ButtonStyle::kSecondary, {-250.0f, -600.0f},
                                          {280.0f, 130.0f}, LeagueText("League_Leave"));
  // Leaving and finishing a run go through the same BackLayer call, so whatever tells the two
  // cases apart has to be decided there and not in the buttons.
  back.button.on_click = [handle] {
    if (handle) handle->BackLayer();
  };
  // Covers the play button while the battle is being started, so it is pressed once.
  Object& hide = Node(p, "Hide_Play", {160.0f, -600.0f}, {440.0f, 150.0f});
  // Invisible, but still a raycast target. It is 440 by 150 over buttons of 420 by 130, which
  // leaves no edge uncovered, and it comes after both of them so that it lies on top. It starts
  // inactive.
  auto& hide_image = hide.AddComponent<engine::Image>();
  hide_image.SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
  hide_image.SetRaycastTarget(true);
  hide.SetActive(false);
  map.Hide_Play = &hide;
  return map;
}

}  // namespace

// The tab component must exist before the join popup and the map view, which keep its address, and
// the join popup before the main view, whose banners open it. The three layers are made before the
// popup, so the popup lies over whichever layer is showing.
void BuildLeaguePage(Object& page, Main_Manager& hub) {
  Ribbon(page, "Page_Challenge_Title");
  Object& lock = Layer(page, "League_Lock");
  Object& main_layer = Layer(page, "League_Timelab");
  Object& map_layer = Layer(page, "League_TimelabMap");
  auto& tab = page.AddComponent<League_Tab>();
  RankEnergy_Pop& join = BuildJoinPop(page, tab);
  tab.Lock = &BuildLockView(lock);
  tab.Main = &BuildMainView(main_layer, join);
  tab.Map = &BuildMapView(map_layer, tab);
  // The hub receives the tab and the main and map views; the lock view is reached through the tab
  // alone.
  hub.LeagueTab = &tab;
  hub.LeagueTimelab_Main = tab.Main;
  hub.TimelabMap = tab.Map;
  // Entry 0 is the lock, 1 the main view and 2 the map, so code that picks a layer by number
  // depends on this order.
  tab.Layers = {&lock, &main_layer, &map_layer};
}
