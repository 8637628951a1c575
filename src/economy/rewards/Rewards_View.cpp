/*
 * Builds the lobby's reward windows: the popup that steps through rewards, the row that flies in,
 * and the daily reward window with its paged boards. Each builder creates the objects, adds the
 * popup's component and stores handles to the parts in its fields. The first two windows are
 * registered in the hub's PopUp_List. The daily window is built without boards: it leaves a
 * function in Temp_Banner that makes a board on request and refits the window to that board's
 * rows.
 */
#include "economy/rewards/Rewards_View.h"

#include <algorithm>

#include "economy/BannerScrollView.h"
#include "economy/Economy_ViewParts.h"
#include "economy/rewards/DailyRewardPop.h"
#include "economy/rewards/DailyReward_Board.h"
#include "economy/rewards/DailyReward_Item.h"
#include "economy/rewards/ProductTypeReward_Pop.h"
#include "economy/rewards/RewardItem_Direction.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/Lobby_ViewParts.h"
#include "lobby/Main_Manager.h"

namespace {

namespace theme = engine::theme;
namespace kit = engine::kit;
using economy_view::Node;
using economy_view::Pic;
using economy_view::Txt;
using engine::Object;

// The row of the fly-in popup: two rows of five.
constexpr int kDirectionSlots = 10;
constexpr int kSlotsPerRow = 5;
constexpr glm::vec2 kSlot{170.0f, 200.0f};
constexpr float kSlotGap = 180.0f;

void RewardSteps(Object& canvas, Main_Manager& hub) {
  kit::PopupParts parts = kit::MakePopup(canvas, {860.0f, 980.0f}, lobby_view::Tr("Reward_Title"));
  Object& root = parts.popup.object();
  root.SetName("ProductTypeReward_Pop");
  auto& pop = root.AddComponent<ProductTypeReward_Pop>();
  // The whole screen is the tap that moves on; the corner button does the same.
  Object& tap_area = kit::Stretched(root, "Tap");
  auto& catcher = tap_area.AddComponent<engine::Image>();
  // Fully transparent: the image is there only to give the button a surface that catches presses.
  catcher.SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  catcher.SetRaycastTarget(true);
  auto& tap = tap_area.AddComponent<engine::Button>();
  tap.on_click = economy_view::On(pop, &ProductTypeReward_Pop::Next);
  // The tap area was added after the kit's frame and would lie over it, taking the presses meant
  // for its buttons.
  parts.frame.SetAsLastSibling();
  parts.close.button.on_click = economy_view::On(pop, &ProductTypeReward_Pop::Next);
  Object& frame = parts.frame;
  engine::Image& light = Pic(frame, "BackLight", "boxes/rays", {0.0f, 140.0f}, {540.0f, 540.0f});
  light.SetColor(engine::Color(1.0f, 0.86f, 0.45f, 0.75f));  // warm, under the ribbon
  economy_view::Spin(light.object(), 12.0f);
  pop.BackLight = &light.object();
  Pic(frame, "Glow", "cards/back_light", {0.0f, 150.0f}, {460.0f, 460.0f}).SetRaycastTarget(false);
  // The icon's own scale is the reward kind's; its box is the largest a reward is drawn at.
  engine::Image& icon = Pic(frame, "Icon", "", {0.0f, 150.0f}, {380.0f, 380.0f});
  pop.Icon = &icon;
  pop.Tx_Description =
      &Txt(frame, {0.0f, -170.0f}, {760.0f, 80.0f}, "", theme::kTitle - 6.0f, true);
  pop.Tx_Amount = &Txt(frame, {0.0f, -260.0f}, {500.0f, 90.0f}, "", theme::kHeadline);
  auto next = lobby_view::TextButton(frame, kit::ButtonStyle::kPrimary, {0.0f, -390.0f},
                                     {420.0f, 130.0f}, "Reward_Next");
  next.object.SetName("Reward_Next");
  // Tap area, corner button and this one all lead to Next, so no button here leaves the showing by
  // another way and skips rewards still to come.
  next.button.on_click = economy_view::On(pop, &ProductTypeReward_Pop::Next);
  // The title and the corner button stay over the turning light.
  parts.title.object().SetAsLastSibling();
  parts.close.object.SetAsLastSibling();
  hub.PopUp_List[lobby_popup::kProductTypeReward] = &root;
}

void RewardRow(Object& canvas, Main_Manager& hub) {
  kit::PopupParts parts = kit::MakePopup(canvas, {960.0f, 820.0f}, lobby_view::Tr("Reward_Title"));
  Object& root = parts.popup.object();
  root.SetName("RewardItem_Direction");
  auto& pop = root.AddComponent<RewardItem_Direction>();
  parts.close.object.SetActive(false);  // the collect button closes it
  Object& frame = parts.frame;
  Pic(frame, "Light", "boxes/glow", {0.0f, 90.0f}, {900.0f, 560.0f}).SetRaycastTarget(false);
  // The slots made here cap what the popup can show: SetPop cuts an eleventh reward.
  for (int i = 0; i < kDirectionSlots; ++i) {
    const int row = i / kSlotsPerRow, column = i % kSlotsPerRow;
    // Starting places only. SetPop moves the slots it uses, so that short rows are centred.
    const glm::vec2 at{(float(column) - 2.0f) * kSlotGap, 200.0f - float(row) * 240.0f};
    Object& slot = Node(frame, "Direction_Item", at, kSlot);
    auto& item = slot.AddComponent<Direction_Item>();
    kit::Panel(slot, {0.0f, 0.0f}, kSlot);
    item.Item_Icon = &Pic(slot, "Item_Icon", "", {0.0f, 20.0f}, {140.0f, 140.0f});
    item.Tx_Count = &Txt(slot, {0.0f, -70.0f}, {160.0f, 50.0f}, "", theme::kBody, true);
    slot.SetActive(false);
    // The position in Item_List is the reward's index in SetPop and Cor_Fill, so slots must be
    // added in reading order.
    pop.Item_List.emplace_back(&item);
  }
  auto collect = kit::MakeButton(frame, kit::ButtonStyle::kPrimary, {0.0f, -270.0f},
                                 {420.0f, 130.0f}, lobby_view::Tr("Reward_Collect"));
  // Can be wired at once, since Pop_Off does nothing until the row has been filled.
  collect.button.on_click = economy_view::On(pop, &RewardItem_Direction::Pop_Off);
  pop.Btn_Get = &collect.object;
  pop.Tx_BtnText = collect.label;
  hub.PopUp_List[lobby_popup::kRewardDirection] = &root;
}

}  // namespace

void BuildRewardPopups(Object& canvas, Main_Manager& hub) {
  RewardSteps(canvas, hub);
  RewardRow(canvas, hub);
}

namespace {

constexpr float kWindowWidth = 980.0f, kPageWidth = 900.0f;
constexpr glm::vec2 kCell{200.0f, 260.0f};
constexpr float kCellGap = 215.0f, kRowGap = 280.0f;
constexpr int kCellsPerRow = 4;
// The window hugs the rows of its boards: the ribbon and the time left above them, the page dots
// and the close button below.
constexpr float kPagePad = 20.0f;
constexpr float kAboveRows = 190.0f, kBelowRows = 200.0f;
constexpr float kTimerDown = 130.0f;  // from the window's top edge
constexpr float kCloseUp = 85.0f;     // from its bottom edge
constexpr glm::vec2 kDot{30.0f, 30.0f};
constexpr float kDotGap = 18.0f;
// The page dots: the shown board's in the ribbon's gold, the others a dim grey.
constexpr engine::Color kDotSelect{1.0f, 0.82f, 0.3f, 1.0f};
constexpr engine::Color kDotIdle{0.55f, 0.52f, 0.6f, 0.7f};

// Rounds up: 10 cells need 3 rows, 7 need 2.
int Rows(int cells) {
  return (cells + kCellsPerRow - 1) / kCellsPerRow;
}

// Three rows give a page 3 * 280 + 20 = 860 high, two rows 580.
glm::vec2 PageSize(int rows) {
  return {kPageWidth, float(rows) * kRowGap + kPagePad};
}

// The parts of the window that move when it takes the height of its boards.
struct DailyWindow {
  // Handles and not references, because a copy of this struct lives on inside Temp_Banner and may
  // outlast the objects.
  engine::Handle<Object> window, panel, ribbon, timer, pager, strip, dots, close;
};

// Leaving out the size moves the object and keeps the size it was built with. An empty handle or
// an object without a rect is passed over silently.
void Place(const engine::Handle<Object>& object, glm::vec2 at, glm::vec2 size = {}) {
  Object* o = object.Get();
  auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  rect->At(at);
  if (size.x > 0.0f) rect->Size(size);
}

// Works out every position from the row count. Three rows: the page is 860, the window 860 + 190 +
// 200 = 1250, so its edges are at 625 and -625 and the page's centre at -625 + 200 + 430 = 5. Two
// rows give a window of 970 and the same centre, as the bands above and below do not change.
void FitDailyWindow(const DailyWindow& parts, int rows) {
  const glm::vec2 page = PageSize(rows);
  const glm::vec2 window{kWindowWidth, page.y + kAboveRows + kBelowRows};
  const float top = window.y / 2.0f, bottom = -window.y / 2.0f;
  const float page_y = bottom + kBelowRows + page.y / 2.0f;
  Place(parts.window, {0.0f, 0.0f}, window);
  Place(parts.panel, {0.0f, 0.0f}, window);
  Place(parts.ribbon, {0.0f, top - 10.0f});
  Place(parts.timer, {0.0f, top - kTimerDown});
  Place(parts.pager, {0.0f, page_y}, page);
  Place(parts.strip, {0.0f, 0.0f}, page);
  // 25 below the page's lower edge, so at y -450 for three rows.
  Place(parts.dots, {0.0f, page_y - page.y / 2.0f - 25.0f});
  Place(parts.close, {0.0f, bottom + kCloseUp});
}

// One board: ten cells in rows of four, four and two, or seven in rows of four and three. The
// pager places it.
DailyReward_Board* MakeBoard(Object& strip, int cells) {
  Object& board_object = Node(strip, "DailyReward_Board", {0.0f, 0.0f}, PageSize(Rows(cells)));
  auto& board = board_object.AddComponent<DailyReward_Board>();
  const int rows = Rows(cells);
  for (int i = 0; i < cells; ++i) {
    const int row = i / kCellsPerRow, in_row = i % kCellsPerRow;
    // What is left for this row: with 10 cells the third row holds 2, which stand at x -107.5 and
    // 107.5, y -280.
    const int row_length = std::min(kCellsPerRow, cells - row * kCellsPerRow);
    const float x = (float(in_row) - float(row_length - 1) / 2.0f) * kCellGap;
    const float y = (float(rows - 1) / 2.0f - float(row)) * kRowGap;
    Object& cell_object = Node(board_object, "DailyReward_Item", {x, y}, kCell);
    auto& cell = cell_object.AddComponent<DailyReward_Item>();
    kit::Panel(cell_object, {0.0f, 0.0f}, kCell);
    cell.Icon = &Pic(cell_object, "Icon", "", {0.0f, 4.0f}, {160.0f, 124.0f});
    cell.Tx_Amount = &Txt(cell_object, {0.0f, -86.0f}, {180.0f, 48.0f}, "", theme::kBody, true);
    // Creation order is drawing order here: the cover lies over the panel, icon and amount made
    // before it, and under the day, label and check made after it.
    engine::Image& dark = Pic(cell_object, "Black_Base", "shop/cover", {0.0f, 0.0f}, kCell, true);
    cell.Black_Base = &dark.object();
    // Over the cover, so that a taken day still reads (DailyReward_Item lights it then).
    cell.Tx_Day = &Txt(cell_object, {0.0f, 92.0f}, {180.0f, 44.0f}, "", theme::kCaption, true);
    // Shares the amount's place, with the cover between the two, so it is read instead of the
    // amount on a covered cell.
    cell.Black_Label = &Txt(cell_object, {0.0f, -86.0f}, {180.0f, 48.0f},
                            lobby_view::Tr("DailyReward_Taken"), theme::kCaption)
                            .object();
    cell.CheckIcon =
        &Pic(cell_object, "CheckIcon", "lobby/check", {0.0f, 10.0f}, {110.0f, 110.0f}).object();
    // Cells are added in reading order, so a cell's index in RewardItems is its place on the board
    // counted from 0.
    board.RewardItems.emplace_back(&cell);
  }
  return &board;
}

}  // namespace

void BuildDailyRewardPop(Object& canvas) {
  Object& base = kit::Stretched(canvas, "DailyRewardPop");
  auto& pop = base.AddComponent<DailyRewardPop>();
  // The component sits on the base and only this child is switched off, so hiding the window does
  // not deactivate DailyRewardPop itself.
  Object& body = kit::Stretched(base, "popupBase");
  pop.popupBase = &body;
  auto& dim = body.AddComponent<engine::Image>();
  dim.SetColor(theme::kDim);
  dim.SetRaycastTarget(true);  // the lobby behind takes no presses
  pop.BlackPanel = &dim;
  // Laid out for the tallest board here; the first board made fits the window to its rows.
  DailyWindow parts;
  // The zero positions from here down are not final; FitDailyWindow places these parts once all of
  // them exist.
  Object& window = Node(body, "Popup", {0.0f, 0.0f}, {kWindowWidth, kWindowWidth});
  pop.Popup = &window;
  parts.window = &window;
  parts.panel = &kit::Panel(window, {0.0f, 0.0f}, {kWindowWidth, kWindowWidth}).object();
  Object& ribbon = Node(window, "Title", {0.0f, 0.0f}, {720.0f, 120.0f});
  parts.ribbon = &ribbon;
  Pic(ribbon, "Ribbon", "battle/hud/ribbon", {0.0f, 0.0f}, {720.0f, 120.0f}, true);
  Txt(ribbon, {0.0f, 6.0f}, {620.0f, 80.0f}, lobby_view::Tr("DailyReward_Title"), theme::kTitle);
  pop.Tx_Timer = &Txt(window, {0.0f, 0.0f}, {820.0f, 56.0f}, "", theme::kBody, true);
  parts.timer = &pop.Tx_Timer->object();
  const glm::vec2 page = PageSize(Rows(DailyRewardPop::kTenDays));
  Object& viewport = Node(window, "Pager", {0.0f, 0.0f}, page);
  parts.pager = &viewport;
  // Cuts off whatever part of the strip lies outside the page, so neighbouring boards stay out of
  // sight.
  viewport.AddComponent<engine::RectMask>();
  auto& catcher = viewport.AddComponent<engine::Image>();  // a swipe between the cells counts
  catcher.SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  catcher.SetRaycastTarget(true);
  auto& pager = viewport.AddComponent<BannerScrollView>();
  Object& strip = Node(viewport, "Content", {0.0f, 0.0f}, page);
  parts.strip = &strip;
  pager.content = &strip;
  Object& dots = Node(window, "Dots", {0.0f, 0.0f}, {600.0f, kDot.y});
  parts.dots = &dots;
  auto& row = dots.AddComponent<engine::RowLayout>();
  row.direction = engine::RowLayout::Direction::kHorizontal;
  row.spacing = kDotGap;
  row.main_align = engine::TextAlign::kCenter;
  pager.dotCanvas = dots.GetComponent<engine::RectTransform>();
  // The number of boards is not known here, so the pager gets a way to make a dot and not a fixed
  // set of them.
  pager.dot = [](Object& parent) -> engine::Image& {
    return Pic(parent, "Dot", "lobby/page_dot", {0.0f, 0.0f}, kDot);
  };
  pager.dotSelectColor = kDotSelect;
  pager.dotIdleColor = kDotIdle;
  pop.scrollView = &pager;
  auto close = kit::MakeButton(window, kit::ButtonStyle::kPrimary, {0.0f, 0.0f}, {420.0f, 130.0f},
                               lobby_view::Tr("DailyReward_Close"));
  close.button.on_click = economy_view::On(pop, &DailyRewardPop::OffPopup);
  pop.btn_end = &close.button;
  parts.close = &close.object;
  // Must follow the last handle stored in parts: Place skips an empty one, and that part would
  // stay at the window's centre.
  FitDailyWindow(parts, Rows(DailyRewardPop::kTenDays));
  // Captures parts by value, since the local is gone by the time a board is asked for.
  pop.Temp_Banner = [parts](int cells) -> DailyReward_Board* {
    // Once the strip is destroyed there is nowhere to put a board, so callers have to expect null.
    Object* s = parts.strip.Get();
    if (!s) return nullptr;
    // Runs for each board, so the last one made sets the height of the whole window. Going from 10
    // cells to 7 shrinks it from 1250 to 970.
    FitDailyWindow(parts, Rows(cells));
    return MakeBoard(*s, cells);
  };
  body.SetActive(false);
}
