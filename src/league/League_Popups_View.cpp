// The league's lobby popups: the overall and part rankings, the season's rewards with a tier
// reward's detail, the warning before leaving a map view, and the league's opening.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Widgets.h"
#include "league/League_Lobby_Widgets.h"
#include "league/League_Page_View.h"
#include "league/League_Text.h"
#include "league/League_ViewParts.h"
#include "league/RankRewradDetail_Pop.h"
#include "league/SeasonReward_Pop.h"
#include "league/TimelabPart_Rank_Pop.h"
#include "league/Timelab_MainRank.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"
#include "lobby/PopUp_Back.h"

namespace {

using engine::Object;
namespace theme = engine::theme;
namespace kit = engine::kit;

// The height of an overall ranking row. Part ranking rows add 20 to it to make room for the deck
// under the name.
constexpr float kRowHeight = 150.0f;
constexpr float kRowGap = 12.0f;

using league_view::Art;
using league_view::Dark;
using league_view::Light;
using league_view::Node;
using league_view::Picture;

// Names are aligned to the start, so they begin at the same x in each row whatever their length.
// Fields not set here keep the kit's defaults.
kit::LabelOptions NameText() {
  kit::LabelOptions options;
  options.size = theme::kBody;
  options.align = engine::TextAlign::kStart;
  return options;
}

// Sets the language manager's font on each label, including those built empty, so text filled in
// later is already drawn with it. Without a language manager the label keeps the kit's font.
engine::Text& Words(Object& parent, glm::vec2 at, glm::vec2 size, const std::string& text,
                    const kit::LabelOptions& options) {
  engine::Text& label = kit::Label(parent, at, size, text, options);
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(label);
  return label;
}

// The common shell of the framed popups: title, close button, the PopUp_Back component and the
// entry in the hub's list. The index must be one of the lobby_popup slots and the list must
// already be long enough, since nothing here grows it. Two popups given the same index would leave
// just the later one in the hub's list.
kit::PopupParts Framed(Object& canvas, glm::vec2 size, const char* title, int index,
                       Main_Manager& hub) {
  kit::PopupParts parts = kit::MakePopup(canvas, size, LeagueText(title));
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(parts.title);
  parts.popup.object().AddComponent<PopUp_Back>();
  engine::Handle<engine::Popup> popup(&parts.popup);
  // The default way to close, which ends this popup alone. A popup that must tell the hub assigns
  // its own handler afterwards, as the season rewards do.
  parts.close.button.on_click = [popup] {
    if (popup) popup->Close();
  };
  hub.PopUp_List[static_cast<size_t>(index)] = &parts.popup.object();
  return parts;
}

// A vertical list inside `frame`: a clipped viewport whose content grows with its rows.
Object& ScrollList(Object& frame, glm::vec2 at, glm::vec2 size, engine::ScrollView** view) {
  Object& viewport = Node(frame, "Rect", at, size);
  viewport.AddComponent<engine::Image>().SetColor(theme::Hex(0x2B1D3A, 0.12f));
  viewport.GetComponent<engine::Image>()->SetRaycastTarget(true);
  // The height starts at 0 and is left to the row layout, which fits it to the rows: three rows of
  // 150 with two gaps of 12 need 474. The {0.5, 1.0} anchor keeps the list fixed at its top while
  // it grows downwards.
  Object& content = Node(viewport, "ScrollPanel", {0.0f, 0.0f}, {size.x, 0.0f}, {0.5f, 1.0f});
  auto& rows = content.AddComponent<engine::RowLayout>();
  rows.direction = engine::RowLayout::Direction::kVertical;
  rows.spacing = kRowGap;
  rows.fit_content = true;
  auto& scroll = engine::ScrollView::Add(viewport, *content.GetComponent<engine::RectTransform>());
  scroll.horizontal = false;
  // The out parameter is optional; the season rewards pass null because they keep no reference to
  // the scroll view.
  if (view) *view = &scroll;
  return content;
}

// The parts a ranking row and an own line share: icon, place, name and time.
struct RankLine {
  // Plain references into a row that already exists. The struct is a short-lived carrier: callers
  // copy the addresses into their component at once, and it must not be kept longer than the row.
  engine::Image& icon;
  engine::Text& place;
  engine::Text& name;
  engine::Text& time;
};

RankLine MakeRankLine(Object& row, float width, bool with_deck) {
  // For a width of 840 the left edge is -420: the icon is centred at -350, the name covers -250 to
  // 150 and the time 160 to 380, so the two texts stay 10 apart. A narrower row would make them
  // overlap.
  const float left = -width / 2.0f;
  // With a deck the name and the time move up by 30, which clears the lower part of the row for
  // the cards.
  const float name_y = with_deck ? 30.0f : 0.0f;
  // Initialisers in braces run from left to right, so the icon is made before the place number.
  // Both share one centre, and the number is drawn over the icon because of that order.
  RankLine line{
      Picture(row, "Ig_RankIcon", "league/rank_other", {left + 70.0f, 0.0f}, {104.0f, 104.0f}),
      Words(row, {left + 70.0f, 0.0f}, {90.0f, 50.0f}, "", Light(theme::kBody)),
      Words(row, {left + 370.0f, name_y}, {400.0f, 56.0f}, "", NameText()),
      Words(row, {width / 2.0f - 150.0f, name_y}, {220.0f, 56.0f}, "", Light(theme::kBody))};
  return line;
}

// The given point is the centre of the first card, not of the whole deck. Cards of 66 at a step of
// 74 leave gaps of 8; starting at -220, the fifth one is centred at -220 + 4 x 74 = 76.
std::array<engine::Handle<engine::Image>, 5> MakeDeck(Object& row, glm::vec2 at) {
  std::array<engine::Handle<engine::Image>, 5> deck;
  for (int k = 0; k < 5; ++k)
    deck[size_t(k)] = &Picture(row, "Ig_DeckImage", "battle/hud/card_back",
                               {at.x + 74.0f * static_cast<float>(k), at.y}, {66.0f, 66.0f});
  return deck;
}

// The row is made at the origin and relies on the list's layout to place it. A caller whose parent
// has no layout must set the position itself, as the tier detail does.
Object& Row(Object& content, float width, float height) {
  Object& row = Node(content, "Board", {0.0f, 0.0f}, {width, height});
  auto& plate = row.AddComponent<engine::Image>();
  plate.SetSprite(Art("lobby/tray"));
  plate.SetType(engine::Image::Type::kSliced);
  return row;
}

// The board component gets two things: references to the fixed widgets and a factory for list
// rows. It asks for rows when it needs them, so no row exists when this function returns.
void BuildOverallRanking(Object& canvas, Main_Manager& hub) {
  kit::PopupParts parts =
      Framed(canvas, {960.0f, 1500.0f}, "League_Rank_All_Title", lobby_popup::kRankAll, hub);
  Object& frame = parts.frame;
  auto& board = parts.popup.object().AddComponent<Timelab_MainRank>();
  engine::ScrollView* view = nullptr;
  Object& content = ScrollList(frame, {0.0f, 90.0f}, {860.0f, 1040.0f}, &view);
  board.Rect = view;
  board.Empty = &Words(frame, {0.0f, 90.0f}, {760.0f, 200.0f}, LeagueText("League_Rank_Empty"),
                       Dark(theme::kBody, true))
                     .object();
  engine::Handle<Object> rows(&content);
  // Each call adds one more row to the scroll content and returns its cell with all four
  // references set. The content must still exist at that moment; it belongs to the same popup as
  // the board.
  board.Pre_Board = [rows]() -> AllRank_Board& {
    Object& row = Row(*rows, 840.0f, kRowHeight);
    auto& cell = row.AddComponent<AllRank_Board>();
    RankLine line = MakeRankLine(row, 840.0f, false);
    cell.Ig_RankIcon = &line.icon;
    cell.Tx_Ranking = &line.place;
    cell.Tx_Nickname = &line.name;
    cell.Tx_Time = &line.time;
    return cell;
  };
  // The player's own line, fixed under the list.
  engine::Image& own = kit::Panel(frame, {0.0f, -575.0f}, {860.0f, 170.0f});
  // The player's own line reuses the row's arrangement, but it has no cell component: its parts go
  // straight to the board, which has to fill them apart from the list.
  RankLine line = MakeRankLine(own.object(), 860.0f, false);
  board.Ig_RankIcon = &line.icon;
  board.Tx_Ranking = &line.place;
  board.Tx_Name = &line.name;
  board.Tx_Time = &line.time;
}

void BuildPartRanking(Object& canvas, Main_Manager& hub) {
  kit::PopupParts parts =
      Framed(canvas, {960.0f, 1500.0f}, "League_Rank_Part_Title", lobby_popup::kRankPart, hub);
  Object& frame = parts.frame;
  auto& board = parts.popup.object().AddComponent<TimelabPart_Rank_Pop>();
  board.Tx_Title = &Words(frame, {0.0f, 600.0f}, {800.0f, 60.0f}, "", Dark(theme::kBody));
  engine::ScrollView* view = nullptr;
  Object& content = ScrollList(frame, {0.0f, 60.0f}, {860.0f, 1000.0f}, &view);
  board.Rect = view;
  board.Empty = &Words(frame, {0.0f, 60.0f}, {760.0f, 200.0f}, LeagueText("League_Rank_Empty"),
                       Dark(theme::kBody, true))
                     .object();
  engine::Handle<Object> rows(&content);
  board.Pre_Board = [rows]() -> PartRank_Board& {
    // 170 high in place of 150: the cards, centred 40 below the middle, reach down to -73 and the
    // row's edge is at -85.
    Object& row = Row(*rows, 840.0f, kRowHeight + 20.0f);
    auto& cell = row.AddComponent<PartRank_Board>();
    RankLine line = MakeRankLine(row, 840.0f, true);
    cell.Ig_RankIcon = &line.icon;
    cell.Tx_Ranking = &line.place;
    cell.Tx_Nickname = &line.name;
    cell.Tx_Time = &line.time;
    cell.Ig_DeckImage = MakeDeck(row, {-220.0f, -40.0f});
    // A part ranking row leaves the factory inactive, unlike an overall one, so it stays unseen
    // until the code that asked for it switches it on.
    row.SetActive(false);
    return cell;
  };
  engine::Image& own = kit::Panel(frame, {0.0f, -575.0f}, {860.0f, 190.0f});
  RankLine line = MakeRankLine(own.object(), 860.0f, true);
  board.Tx_Name = &line.name;
  board.Ig_RankIcon = &line.icon;
  board.Tx_Ranking = &line.place;
  board.Tx_Time = &line.time;
  board.Ig_DeckImage = MakeDeck(own.object(), {-220.0f, -45.0f});
}

// The tier counts from 0 here and in Index, while the art and the text count from 1: tier 0 shows
// league/tier_1 and League_Tier_Reward_1. Keep the two countings apart when adding a tier.
Btn_RankReward& BuildTierButton(Object& frame, int tier, glm::vec2 at) {
  Object& face = Node(frame, "Btn_RankReward", at, {250.0f, 300.0f});
  auto& back = face.AddComponent<engine::Image>();
  back.SetSprite(Art("battle/hud/card_face"));
  back.SetRaycastTarget(true);
  auto& button = face.AddComponent<Btn_RankReward>();
  button.Index = tier;
  // The glow is made before the icon and so shines from behind it; the tick, made last, is stamped
  // over both.
  button.BackLight =
      &Picture(face, "BackLight", "league/glow", {0.0f, 30.0f}, {260.0f, 260.0f}).object();
  button.Icon = &Picture(face, "Icon", "league/tier_" + std::to_string(tier + 1), {0.0f, 30.0f},
                         {170.0f, 170.0f});
  Words(face, {0.0f, -110.0f}, {230.0f, 50.0f},
        LeagueText("League_Tier_Reward_" + std::to_string(tier + 1)), Light(theme::kCaption));
  button.Stemp = &Picture(face, "Stemp", "lobby/check", {60.0f, 80.0f}, {100.0f, 100.0f}).object();
  auto& tap = face.AddComponent<engine::Button>();
  engine::Handle<Btn_RankReward> handle(&button);
  tap.on_click = [handle] {
    if (handle) handle->DetailPop_On();
  };
  return button;
}

void BuildSeasonRewards(Object& canvas, Main_Manager& hub) {
  kit::PopupParts parts = Framed(canvas, {960.0f, 1560.0f}, "League_Season_Reward_Title",
                                 lobby_popup::kSeasonReward, hub);
  engine::Handle<Main_Manager> lobby(&hub);
  // Replaces the close handler that Framed installed, so this popup is closed through the hub. It
  // is assigned after Framed returns, because the later assignment is the one that counts.
  parts.close.button.on_click = [lobby] {
    if (lobby) lobby->LeagueSeasonReward_Pop_Off();
  };
  Object& frame = parts.frame;
  auto& pop = parts.popup.object().AddComponent<SeasonReward_Pop>();
  Words(frame, {0.0f, 620.0f}, {820.0f, 50.0f}, LeagueText("League_Tier_Reward_Ex"),
        Dark(theme::kCaption, true));
  // The three buttons stand at x = -290, 0 and 290; being 250 wide they leave gaps of 40.
  for (int tier = 0; tier < 3; ++tier)
    pop.Reward_List[size_t(tier)] =
        &BuildTierButton(frame, tier, {-290.0f + 290.0f * static_cast<float>(tier), 420.0f});
  Words(frame, {0.0f, 215.0f}, {820.0f, 50.0f}, LeagueText("League_Rank_Reward_Ex"),
        Dark(theme::kCaption, true));
  Object& content = ScrollList(frame, {0.0f, -300.0f}, {860.0f, 940.0f}, nullptr);
  engine::Handle<Object> rows(&content);
  // A factory that hands out another one: each call builds a reward band, and the band's own
  // MakeItem then builds the prizes inside it. The number of bands and of prizes is thus left to
  // the popup.
  pop.Pre_Panel = [rows]() -> Rewarditem_Panel& {
    Object& row = Row(*rows, 840.0f, 140.0f);
    auto& band = row.AddComponent<Rewarditem_Panel>();
    band.RankIcon = &Picture(row, "RankIcon", "league/rank_other", {-350.0f, 0.0f}, {96.0f, 96.0f});
    band.Tx_Rank = &Words(row, {-215.0f, 0.0f}, {170.0f, 56.0f}, "", Dark(theme::kBody));
    band.CurrentRank_Select = &Node(row, "CurrentRank_Select", {0.0f, 0.0f}, {840.0f, 140.0f});
    band.CurrentRank_Select->SetActive(false);
    Object& items = Node(row, "Tr_Items", {290.0f, 0.0f}, {530.0f, 120.0f}, {0.0f, 0.5f});
    auto& lay = items.AddComponent<engine::RowLayout>();
    lay.direction = engine::RowLayout::Direction::kHorizontal;
    lay.spacing = 14.0f;
    // The handle is made anew for each band, so a band's MakeItem puts its prizes in that band's
    // tray and not in a neighbour's.
    engine::Handle<Object> tray(&items);
    band.MakeItem = [tray](bool large) -> RewardItem& {
      // The large form has a cell 150 wide with an icon of 120 x 0.7 = 84, the small one a cell of
      // 110 with an icon of 70. Both cells are 120 high, so they line up when mixed in one tray.
      const float size = large ? 120.0f : 100.0f;
      Object& cell = Node(*tray, large ? "RewardItem_b" : "REwardItem_s", {0.0f, 0.0f},
                          {large ? 150.0f : 110.0f, 120.0f});
      auto& item = cell.AddComponent<RewardItem>();
      item.Icon =
          &Picture(cell, "Icon", "battle/hud/coin", {0.0f, 12.0f}, {size * 0.7f, size * 0.7f});
      item.Tx_Count = &Words(cell, {0.0f, -38.0f}, {large ? 150.0f : 110.0f, 40.0f}, "",
                             Light(theme::kMinText));
      return item;
    };
    return band;
  };
}

void BuildTierDetail(Object& canvas, Main_Manager& hub) {
  kit::PopupParts parts = Framed(canvas, {860.0f, 1040.0f}, "League_Tier_Detail_Title",
                                 lobby_popup::kRewardDetail, hub);
  Object& frame = parts.frame;
  auto& detail = parts.popup.object().AddComponent<RankRewradDetail_Pop>();
  detail.TierReward_Icon =
      &Picture(frame, "TierReward_Icon", "league/tier_1", {0.0f, 300.0f}, {200.0f, 200.0f});
  detail.Tx_Title = &Words(frame, {0.0f, 160.0f}, {760.0f, 60.0f}, "", Dark(theme::kTitle));
  // Four rows are built in advance and kept in Item_List, so the detail has places for four
  // prizes; showing more would need more rows here.
  for (int i = 0; i < 4; ++i) {
    Object& row = Row(frame, 640.0f, 96.0f);
    // The frame has no row layout, so each row is placed by hand. The 4 passed to RowY is the
    // number of rows and must change together with the loop's limit.
    row.GetComponent<engine::RectTransform>()->anchored_position = {
        0.0f, RankRewradDetail_Pop::RowY(i, 4)};
    auto& item = row.AddComponent<RankRewradItem>();
    item.Icon = &Picture(row, "Icon", "battle/hud/coin", {-220.0f, 0.0f}, {76.0f, 76.0f});
    item.Tx_Count = &Words(row, {60.0f, 0.0f}, {380.0f, 56.0f}, "", Dark(theme::kBody));
    detail.Item_List.emplace_back(&item);
  }
  kit::ButtonParts claim = kit::MakeButton(frame, kit::ButtonStyle::kPrimary, {0.0f, -400.0f},
                                           {420.0f, 130.0f}, LeagueText("League_Claim"));
  engine::Handle<RankRewradDetail_Pop> handle(&detail);
  claim.button.on_click = [handle] {
    if (handle) handle->Btn_GetItem();
  };
  // A reward not reached yet covers the claim button whole with a plate of the rows' own
  // rounded art: a see-through cover let "Claim" show through above its words.
  Object& hide = Node(frame, "Hide", {0.0f, -400.0f}, {440.0f, 150.0f});
  auto& hide_image = hide.AddComponent<engine::Image>();
  hide_image.SetSprite(Art("lobby/tray"));
  hide_image.SetType(engine::Image::Type::kSliced);
  // The plate must stop the tap as well as hide the button. It is 440 by 150 over a button of 420
  // by 130, so it reaches 10 past each edge, and it is made later and lies on top.
  hide_image.SetRaycastTarget(true);
  Words(hide, {0.0f, 0.0f}, {420.0f, 60.0f}, LeagueText("League_Not_Reached"), Dark(theme::kBody));
  detail.Hide = &hide;
}

// The two answers take different ways: staying closes the warning through the hub, while leaving
// is handed to LeagueBack_Pop, which carries out the move back. The frame's own close button keeps
// the handler from Framed.
void BuildLeaveWarning(Object& canvas, Main_Manager& hub) {
  kit::PopupParts parts =
      Framed(canvas, {860.0f, 640.0f}, "League_Leave", lobby_popup::kLeagueBackWarring, hub);
  Object& frame = parts.frame;
  auto& pop = parts.popup.object().AddComponent<LeagueBack_Pop>();
  pop.Tx_PopEx = &Words(frame, {0.0f, 60.0f}, {740.0f, 240.0f}, "", Dark(theme::kBody, true));
  engine::Handle<Main_Manager> lobby(&hub);
  kit::ButtonParts stay = kit::MakeButton(frame, kit::ButtonStyle::kSecondary, {-190.0f, -200.0f},
                                          {320.0f, 120.0f}, LeagueText("Cancel_Button"));
  stay.button.on_click = [lobby] {
    if (lobby) lobby->LeagueBackWarringPop_Off();
  };
  kit::ButtonParts leave = kit::MakeButton(frame, kit::ButtonStyle::kPrimary, {190.0f, -200.0f},
                                           {320.0f, 120.0f}, LeagueText("League_Leave"));
  engine::Handle<LeagueBack_Pop> handle(&pop);
  leave.button.on_click = [handle] {
    if (handle) handle->LeageMain_Layer();
  };
}

// Built without Framed, so it has no title bar, close cross or PopUp_Back; the button at the
// bottom is the one control that ends it. The widgets are handed to the component one by one, and
// what happens to them over time is decided there.
void BuildLeagueOpening(Object& canvas, Main_Manager& hub) {
  Object& root = kit::Stretched(canvas, "League_Open_UI");
  auto& pop = root.AddComponent<League_Open_UI>();
  Object& black = kit::Stretched(root, "Black");
  auto& black_image = black.AddComponent<engine::Image>();
  // Black starts with alpha 0 but takes raycasts at once, so the lobby below cannot be tapped
  // while the opening is active, even before anything has darkened.
  black_image.SetColor(theme::Hex(0x0E0A1C, 0.0f));
  black_image.SetRaycastTarget(true);
  pop.Black = &black_image;
  Object& glow = Node(root, "particle", {0.0f, 260.0f}, {640.0f, 640.0f});
  glow.AddComponent<engine::Image>().SetSprite(Art("league/lab_gear"));
  glow.GetComponent<engine::Image>()->SetColor(theme::Hex(0xFFE27A, 0.35f));
  pop.particle = &glow;
  pop.Icon_Wing_L =
      &Picture(root, "Icon_Wing_L", "league/wing", {-200.0f, 280.0f}, {220.0f, 260.0f});
  pop.Icon_Wing_R =
      &Picture(root, "Icon_Wing_R", "league/wing", {200.0f, 280.0f}, {220.0f, 260.0f});
  // Both wings use the same picture; a scale of -1 in x mirrors the right one.
  pop.Icon_Wing_R->object().SetLocalScale({-1.0f, 1.0f, 1.0f});
  pop.Icon_Tropy =
      &Picture(root, "Icon_Tropy", "league/tier_3", {0.0f, 280.0f}, {300.0f, 300.0f}).object();
  pop.Tx_Title = &Words(root, {0.0f, 20.0f}, {900.0f, 110.0f}, LeagueText("League_Open_Title"),
                        Light(theme::kHeadline));
  pop.Tx_Description_1 = &Words(root, {0.0f, -120.0f}, {880.0f, 100.0f},
                                LeagueText("League_Open_Ex_1"), Light(theme::kBody, true));
  pop.Tx_Description_2 = &Words(root, {0.0f, -240.0f}, {880.0f, 100.0f},
                                LeagueText("League_Open_Ex_2"), Light(theme::kBody, true));
  kit::ButtonParts close = kit::MakeButton(root, kit::ButtonStyle::kPrimary, {0.0f, -460.0f},
                                           {420.0f, 140.0f}, LeagueText("League_Open_Ok"));
  // The button, its image and its label are passed separately, so the component can change how
  // they look and whether the button works independently of each other.
  pop.Btn_End = &close.button;
  pop.Btn_Image = &close.image;
  pop.Btn_Text = close.label;
  engine::Handle<League_Open_UI> handle(&pop);
  close.button.on_click = [handle] {
    if (handle) handle->OnButtonEnd();
  };
  // Made last, so the flash covers the whole opening, the button included. It takes no raycasts:
  // otherwise, though transparent, it would swallow the tap that ends the opening.
  Object& flash = kit::Stretched(root, "White");
  auto& white = flash.AddComponent<engine::Image>();
  white.SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  white.SetRaycastTarget(false);
  pop.White = &white;
  root.SetActive(false);
  // Framed is not used here, so the hub's list is filled by hand; without this entry the hub could
  // not find the opening by its index.
  hub.PopUp_List[static_cast<size_t>(lobby_popup::kLeagueOpen)] = &root;
}

}  // namespace

// The hub's list must already have room for the lobby_popup slots when this is called. The order
// below is also the order of stacking under the canvas: a popup built later covers an earlier one
// when both are open, and the opening, built last, lies over the others.
void BuildLeaguePopups(Object& canvas, Main_Manager& hub) {
  BuildOverallRanking(canvas, hub);
  BuildPartRanking(canvas, hub);
  BuildSeasonRewards(canvas, hub);
  BuildTierDetail(canvas, hub);  // over the season's rewards, which open it
  BuildLeaveWarning(canvas, hub);
  BuildLeagueOpening(canvas, hub);
}
