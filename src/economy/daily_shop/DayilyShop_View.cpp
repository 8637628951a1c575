/*
 * Builds the daily shop's section and connects it to its controller. BuildDayilyShop makes the
 * title, the refresh button with its countdown cover and six empty anchors, and stores them in a
 * DayilyShop_Ctr. The cards aren't made here: MakeOffer is handed over as Pre_Item, and the
 * controller calls it for each offer it shows.
 */
#include "economy/daily_shop/DayilyShop_View.h"

#include <string>

#include "cards/Box_Table.h"
#include "economy/Economy_ViewParts.h"
#include "economy/Shop_Art.h"
#include "economy/daily_shop/DayilyShop_Ctr.h"
#include "economy/daily_shop/Dayily_Item.h"
#include "economy/daily_shop/Dayily_Rules.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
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

// An offer is 310 wide and 440 high. Columns 340 apart leave 30 between cards and rows 480 apart
// leave 40, so a larger card needs larger gaps.
constexpr glm::vec2 kOffer{310.0f, 440.0f};
constexpr float kOfferGap = 340.0f;
constexpr float kFirstRowY = -380.0f, kRowGap = 480.0f;

// The picture each kind of offer shows; a named card shows its own.
std::string OfferArt(DAYILY_TYPE kind) {
  // Each rule function answers with a negative number when the kind isn't its own, so they are
  // tried in turn. A card of grade 2 gives "boxes/cover_grade_2".
  const int grade = dayily_rules::CardGrade(kind);
  if (grade >= 0) return "boxes/cover_grade_" + std::to_string(grade);
  if (const int key = dayily_rules::KeyKind(kind); key >= 0)
    return GoodsArtName(GOODS_TYPE::KEY, key);
  if (const int box = dayily_rules::BoxKind(kind); box >= 0)
    return "boxes/box_" + std::to_string(box);
  // No fixed picture belongs to this kind.
  return {};
}

// Builds one card under its anchor and fills in the handles that Dayily_Item works with. The texts
// stay empty here, because Create_Item calls Set_Item on the returned widget straight away. The
// pointer belongs to the card object and is gone once that is destroyed.
Dayily_Item* MakeOffer(Object& anchor, DAYILY_TYPE kind) {
  auto tap = kit::MakeButton(anchor, kit::ButtonStyle::kIcon, {0.0f, 0.0f}, kOffer);
  if (engine::TextureStore* store = engine::TextureStore::Instance())
    tap.image.SetSprite(store->Get("shop/card"));
  tap.image.SetType(engine::Image::Type::kSliced);
  Object& card = tap.object;
  card.SetName("Dayily_Item");
  auto& item = card.AddComponent<Dayily_Item>();
  item.Button = &tap.button;
  // The whole card is the button, so a press anywhere on it buys the offer.
  tap.button.on_click = economy_view::On(item, &Dayily_Item::BuyItem);
  item.Tx_Name = &Txt(card, {0.0f, 170.0f}, {290.0f, 48.0f}, "", theme::kCaption, true);
  item.Item_Image = &Pic(card, "Item_Image", OfferArt(kind), {0.0f, 40.0f}, {200.0f, 200.0f});
  item.Tx_Count = &Txt(card, {0.0f, -95.0f}, {280.0f, 56.0f}, "", theme::kBody, true);
  Object& tag = Node(card, "Price", {0.0f, -170.0f}, {260.0f, 76.0f});
  Pic(tag, "Plate", "shop/price_plate", {0.0f, 0.0f}, {260.0f, 76.0f}, true);
  item.Price_Icon = &Pic(tag, "Icon", "battle/hud/coin", {-88.0f, 2.0f}, {54.0f, 54.0f});
  item.Tx_Price = &Txt(tag, {24.0f, 2.0f}, {170.0f, 60.0f}, "", theme::kBody);
  // Sold out: a grey veil with its label across the card.
  engine::Image& veil = Pic(card, "Hide", "shop/cover", {0.0f, 0.0f}, kOffer, true);
  // The veil catches presses, so a sold card under it can't be pressed.
  veil.SetRaycastTarget(true);
  Txt(veil.object(), {0.0f, 0.0f}, {280.0f, 70.0f}, lobby_view::Tr("Dayily_Shop_Sold"),
      theme::kTitle - 10.0f);
  // Starts hidden; the item reaches it through Hide.
  veil.object().SetActive(false);
  item.Hide = &veil.object();
  return &item;
}

}  // namespace

void BuildDayilyShop(Object& list, float top, Main_Manager& hub) {
  Object& section =
      Node(list, "DayilyShop", {0.0f, top}, {1080.0f, kDayilyShopHeight}, {0.5f, 1.0f});
  // With anchor and pivot both at the top centre, `top` places the section's upper edge and the
  // section extends downwards from there.
  section.GetComponent<engine::RectTransform>()->Pivot({0.5f, 1.0f});
  auto& shop = section.AddComponent<DayilyShop_Ctr>();
  hub.dayilyShop_Ctr = &shop;
  // The ribbon, and the refresh button at its right with the countdown over its cover.
  Object& ribbon = Node(section, "Title", {-140.0f, -60.0f}, {560.0f, 100.0f}, {0.5f, 1.0f});
  Pic(ribbon, "Ribbon", "battle/hud/ribbon", {0.0f, 0.0f}, {560.0f, 100.0f}, true);
  Txt(ribbon, {0.0f, 6.0f}, {480.0f, 70.0f}, lobby_view::Tr("Dayily_Shop_Title"), theme::kBody);
  auto refresh =
      kit::MakeButton(section, kit::ButtonStyle::kSecondary, {330.0f, -60.0f}, {300.0f, 100.0f});
  refresh.object.GetComponent<engine::RectTransform>()->Anchor({0.5f, 1.0f});
  Pic(refresh.object, "Video", "lobby/link_video", {-100.0f, 0.0f}, {64.0f, 64.0f});
  Txt(refresh.object, {40.0f, 0.0f}, {190.0f, 60.0f}, lobby_view::Tr("Dayily_Shop_Refresh"),
      theme::kCaption);
  refresh.button.on_click = economy_view::On(shop, &DayilyShop_Ctr::ShowAdRefresh);
  shop.Btn_Refresh = &refresh.button;
  // The countdown's cover is opaque: "New offers" must not show through the time.
  engine::Image& wait =
      Pic(refresh.object, "Btn_Hide", "ui/panel", {0.0f, 0.0f}, {300.0f, 100.0f}, true);
  wait.SetColor(theme::Hex(0x3A3346));
  // The cover takes the presses while the countdown runs, in addition to the button being switched
  // off.
  wait.SetRaycastTarget(true);
  shop.Btn_Text = &Txt(wait.object(), {0.0f, 0.0f}, {260.0f, 60.0f}, "", theme::kBody);
  // Hidden until Check_Item_Refresh finds that the refresh isn't ready.
  wait.object().SetActive(false);
  shop.Btn_Hide = &wait.object();
  for (int slot = 0; slot < kDayilySlots; ++slot) {
    // Three offers to a row, with the middle column at x = 0. Slot 4 is column 1 of row 1, so it
    // sits at x = 0 and y = -380 - 480 = -860.
    const glm::vec2 at{-kOfferGap + kOfferGap * float(slot % 3),
                       kFirstRowY - kRowGap * float(slot / 3)};
    shop.Tr_Item[size_t(slot)] = &Node(section, "Tr_Item", at, kOffer, {0.5f, 1.0f});
  }
  // Create_Item makes nothing without this, so it has to be set before offers are loaded or
  // rolled.
  shop.Pre_Item = MakeOffer;
}
