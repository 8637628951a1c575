/*
 * Builds the Shop page and its popups out of UI objects and connects them to the components that
 * do the work. BuildShopPage lays the sections down one long scrolled list at fixed heights,
 * giving Shop_Manager its labels and Scroll_Shop its targets on the way. BuildShopPopups makes the
 * energy and goods popups, which are registered with the hub, and the store with its purchase
 * sheet. Taps go through handles, so a tap whose component is gone does nothing.
 */
#include "economy/Shop_View.h"

#include <array>
#include <string>

#include "cards/Boxes_View.h"
#include "economy/Dia_Panel.h"
#include "economy/Economy_ViewParts.h"
#include "economy/Energy_Pop.h"
#include "economy/Goods_Pop.h"
#include "economy/Package_View.h"
#include "economy/Scroll_Shop.h"
#include "economy/Shop_Art.h"
#include "economy/Shop_Dia.h"
#include "economy/Shop_Item.h"
#include "economy/Shop_Manager.h"
#include "economy/Shop_Products.h"
#include "economy/Standin_Store.h"
#include "economy/daily_shop/DayilyShop_View.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"
#include "lobby/Lobby_ViewParts.h"
#include "lobby/Main_Manager.h"
#include "lobby/Main_TopUI.h"

namespace {

using economy_view::Node;

using economy_view::Txt;

namespace theme = engine::theme;
namespace kit = engine::kit;
using engine::Object;
using kit::ButtonStyle;

// The page between the top bar and the tab bar, and the sections down its scrolled list
// (canvas pixels from the list's top).
constexpr float kTopBar = 170.0f;
constexpr float kTabBar = 230.0f;
// Heights in the list are negative, since y runs upwards and the list is measured from its top.
constexpr float kHeaderY = -80.0f;
// The day's offers of the daily shop come first, then the two package offers, then the goods.
constexpr float kDayilyShopTop = -150.0f;
// The daily shop starts at -150 and is kDayilyShopHeight tall, so this leaves 40 px between it and
// the offers.
constexpr float kOffersTop = -190.0f - kDayilyShopHeight;
constexpr float kOffersHeight = 820.0f;
// The sections further down are placed from this value, so a change in the height of the daily
// shop or the offers moves them along with it.
constexpr float kBelowOffers = -kDayilyShopHeight - kOffersHeight;
constexpr float kGoldTitleY = kBelowOffers - 210.0f, kGoldRowY = kBelowOffers - 500.0f;
constexpr float kDiaTitleY = kBelowOffers - 770.0f, kDiaRowY = kBelowOffers - 1040.0f;
// Cards are 400 px tall, which leaves 20 px between the two rows.
constexpr float kDiaRowGap = 420.0f;
// The box shelf's own top; it sits a top bar lower.
constexpr float kBoxShelfTop = kBelowOffers - 1700.0f;
constexpr float kBoxShelfHeight = 1500.0f;  // boxes, Kessrin boxes and the soul-piece gauge
// From here on each position is taken from the one before it, so a taller box shelf pushes down
// energy, the passes and the restore button, and lengthens the list.
constexpr float kEnergyTitleY = kBoxShelfTop - kBoxShelfHeight - 60.0f;
constexpr float kEnergyRowY = kEnergyTitleY - 290.0f;
constexpr float kVipTop = kEnergyRowY - 280.0f;
constexpr float kVipHeight = 700.0f;
constexpr float kRestoreY = kVipTop - kVipHeight - 60.0f;
// kRestoreY is negative, so negating it gives the depth of the restore button; the extra 120 px
// leave room for the button below that point.
constexpr float kListHeight = -kRestoreY + 120.0f;
constexpr glm::vec2 kCard{310.0f, 400.0f};
// The step from one card to the next: with cards 310 px wide, 30 px stay free between neighbours.
constexpr float kCardGap = 340.0f;

struct Goods {
  GOODS_TYPE type;
  PRICE_TYPE price_type;
  int count;
  int price;
};
// The goods sold for dia: gold in three sizes, then energy in three.
constexpr std::array<Goods, 3> kGoldGoods = {{{GOODS_TYPE::GOLD, PRICE_TYPE::DIA, 1000, 60},
                                              {GOODS_TYPE::GOLD, PRICE_TYPE::DIA, 10000, 500},
                                              {GOODS_TYPE::GOLD, PRICE_TYPE::DIA, 50000, 2200}}};
// The quantities sit exactly on the tier bounds of Shop_Types, so 10, 30 and 50 show pictures 0, 1
// and 2. A quantity above 50 would fall back to the first picture.
constexpr std::array<Goods, 3> kEnergyGoods = {{{GOODS_TYPE::ENERGY, PRICE_TYPE::DIA, 10, 40},
                                                {GOODS_TYPE::ENERGY, PRICE_TYPE::DIA, 30, 100},
                                                {GOODS_TYPE::ENERGY, PRICE_TYPE::DIA, 50, 150}}};

// A section ribbon across the list.
void Section(Object& list, float y, const char* key) {
  // The same ribbon as the box shelf's sections.
  Object& ribbon = Node(list, key, {0.0f, y}, {720.0f, 100.0f}, {0.5f, 1.0f});
  // The key serves both as the object's name and as the key of the translated title.
  auto& art = ribbon.AddComponent<engine::Image>();
  if (engine::TextureStore* store = engine::TextureStore::Instance())
    art.SetSprite(store->Get("battle/hud/ribbon"));
  art.SetType(engine::Image::Type::kSliced);
  Txt(ribbon, {0.0f, 6.0f}, {620.0f, 70.0f}, lobby_view::Tr(key), theme::kBody);
}

// A card with a picture and an amount over a price button; `button` is the card's tap.
struct CardParts {
  // The references point into objects the list owns, so this is for use while building. Callbacks
  // that outlive the building capture handles instead.
  Object& card;
  engine::Button& button;
  engine::Text& price;
  engine::Image& price_icon;
};

// Makes the parts that goods and dia packs have in common and leaves the price empty. GoodsRow
// writes its price straight away, while a dia card gets the store's label in Shop_Dia::OnStart.
CardParts Card(Object& list, glm::vec2 at, const char* art, const std::string& amount) {
  auto tap = kit::MakeButton(list, ButtonStyle::kIcon, at, kCard);
  tap.object.GetComponent<engine::RectTransform>()->Anchor({0.5f, 1.0f});  // from the list's top
  tap.image.SetSprite(engine::TextureStore::Instance()
                          ? engine::TextureStore::Instance()->Get("shop/card")
                          : engine::Sprite{});
  // Sliced drawing lets the picture fill the card's size without stretching its borders.
  tap.image.SetType(engine::Image::Type::kSliced);
  Object& card = tap.object;
  lobby_view::Picture(card, "Goods", art, {0.0f, 60.0f}, {220.0f, 200.0f}).SetPreserveAspect(true);
  Txt(card, {0.0f, -80.0f}, {280.0f, 60.0f}, amount, theme::kBody, true);
  Object& tag = Node(card, "Price", {0.0f, -152.0f}, {260.0f, 76.0f});
  auto& plate = tag.AddComponent<engine::Image>();
  if (engine::TextureStore* store = engine::TextureStore::Instance())
    plate.SetSprite(store->Get("shop/price_plate"));
  plate.SetType(engine::Image::Type::kSliced);
  // The gem is a starting picture: GoodsRow replaces it with the icon of the price's currency, and
  // DiaPacksRows hides it.
  auto& icon = lobby_view::Picture(tag, "Icon", "battle/hud/gem", {-88.0f, 2.0f}, {54.0f, 54.0f});
  auto& price = Txt(tag, {24.0f, 2.0f}, {170.0f, 60.0f}, "", theme::kBody);
  return {card, tap.button, price, icon};
}

void GoodsRow(Object& list, float y, const std::array<Goods, 3>& goods) {
  for (size_t i = 0; i < goods.size(); ++i) {
    const Goods& g = goods[i];
    // Three cards centred on the list: x is -340, 0 and 340.
    const glm::vec2 at{-kCardGap + kCardGap * float(i), y};
    const int tier = GoodsPictureTier(g.type, g.count);
    auto parts = Card(list, at, GoodsArtName(g.type, tier), "x" + Main_TopUI::FormatN0(g.count));
    parts.card.SetName("Goods_Card");
    // The card's component keeps the goods and the price, which it passes to the goods popup on a
    // tap, so a change to the table above reaches the popup too.
    auto& item = parts.card.AddComponent<Shop_Item>();
    item.type = g.type;
    item.price_Type = g.price_type;
    item.count = g.count;
    item.price = g.price;
    parts.price.SetPlainText(Main_TopUI::FormatN0(g.price));
    parts.price_icon.SetSprite(PriceIcon(g.price_type));
    const engine::Handle<Shop_Item> handle(&item);
    parts.button.on_click = [handle] {
      if (Shop_Item* s = handle.Get()) s->ShopItemButton();
    };
  }
}

// Makes two cards for each pack at the same position, one with the ordinary amount and one with
// the first-purchase amount, and files them under the same index in the panel's two lists.
void DiaPacksRows(Object& list, Main_Manager& hub) {
  // The holder has no height and sits at the list's top, so the cards inside it use the same y
  // values as the rest of the list.
  Object& holder = Node(list, "Dia_Panel", {0.0f, 0.0f}, {1080.0f, 0.0f}, {0.5f, 1.0f});
  auto& panel = holder.AddComponent<Dia_Panel>();
  hub.ShopDia_Panel = &panel;
  const auto& packs = DiaPacks();
  // The index is also used for the panel's lists, so the loop stops at kPacks even if the table
  // has more packs. An unreadable table gives no cards.
  for (size_t i = 0; i < packs.size() && i < size_t(Dia_Panel::kPacks); ++i) {
    const auto& pack = packs[i];
    // Three to a row: pack 4 goes to column 1 of row 1, which is x 0 and 420 px below the first
    // row.
    const glm::vec2 at{-kCardGap + kCardGap * float(i % 3), kDiaRowY - kDiaRowGap * float(i / 3)};
    // Taken from the ordinary amount for both cards, so a pack keeps its picture whichever card
    // shows.
    const int tier = GoodsPictureTier(GOODS_TYPE::DIA, pack.dia);
    for (const bool first : {false, true}) {
      const int amount = first ? pack.first_dia : pack.dia;
      auto parts =
          Card(holder, at, GoodsArtName(GOODS_TYPE::DIA, tier), "x" + Main_TopUI::FormatN0(amount));
      // These packs cost money, so the gem is hidden and the price moves from x 24 to the middle
      // of its plate.
      parts.price_icon.object().SetActive(false);
      parts.price.object().GetComponent<engine::RectTransform>()->At({0.0f, 2.0f});
      auto& shop = parts.card.AddComponent<Shop_Dia>();
      shop.diaProductID = pack.id;
      shop.textPrice = &parts.price;
      // Both cards carry the ordinary amount here, including the one that displays first_dia. It
      // goes into the sales reports; the dia credited come from the service's reply.
      shop.count = pack.dia;
      shop.price = float(pack.price);
      // Must match the pack's place in the table, as BuyDiaSuccess uses it to update the
      // PurchaseDia entry.
      shop.Index = int(i);
      if (first) {
        Object& badge = Node(parts.card, "First_Bonus", {96.0f, 170.0f}, {150.0f, 90.0f});
        auto& art = badge.AddComponent<engine::Image>();
        if (engine::TextureStore* store = engine::TextureStore::Instance())
          art.SetSprite(store->Get("shop/bonus_badge"));
        // Narrower than the ribbon, whose slanted ends leave less room for the word.
        Txt(badge, {2.0f, 2.0f}, {118.0f, 60.0f}, lobby_view::Tr("Shop_First_Bonus"),
            theme::kCaption);
      }
      (first ? panel.OpoDia_List : panel.Dia_List)[i] = &parts.card;
      const engine::Handle<Shop_Dia> handle(&shop);
      parts.button.on_click = [handle] {
        if (Shop_Dia* s = handle.Get()) s->ShopDiaButton();
      };
    }
  }
}

// Makes an empty mark whose height Scroll_Shop reads as a scroll target. It must be a direct child
// of the list and hang from its top, or its y could not be compared with the list's own position.
engine::RectTransform& Anchor(Object& list, const char* name, float y) {
  return *Node(list, name, {0.0f, y}, {10.0f, 10.0f}, {0.5f, 1.0f})
              .GetComponent<engine::RectTransform>();
}

void Header(Object& list, Shop_Manager& shop) {
  Object& strip = Node(list, "Shop_Header", {0.0f, kHeaderY}, {1000.0f, 120.0f}, {0.5f, 1.0f});
  kit::Panel(strip, {0.0f, 0.0f}, {1000.0f, 120.0f});
  // The energy counter is the top bar's, over every page; the strip keeps the offers' clock.
  Txt(strip, {0.0f, 22.0f}, {880.0f, 50.0f}, lobby_view::Tr("Shop_Refresh_Timer"), theme::kCaption,
      true);
  // The label starts empty and is filled by Shop_Manager::Tick, which writes the countdown to each
  // label registered here.
  shop.Tx_UpdateTime.push_back(
      &Txt(strip, {0.0f, -24.0f}, {880.0f, 56.0f}, "", theme::kBody, true));
}

}  // namespace

void BuildShopPage(Object& page, Main_Manager& hub) {
  Object& viewport = page.world().CreateObject("Shop_Scroll", &page);
  // The insets keep the scrolled area clear of the tab bar below and the top bar above.
  viewport.AddComponent<engine::RectTransform>().Stretch({0.0f, kTabBar, 0.0f, kTopBar});
  Object& list = page.world().CreateObject("Shop_List", &viewport);
  auto& content = list.AddComponent<engine::RectTransform>()
                      .Anchor({0.5f, 1.0f})
                      .Pivot({0.5f, 1.0f})
                      .At({0.0f, 0.0f})
                      .Size({1080.0f, kListHeight});
  // The anchor and pivot at the top edge mean that y 0 shows the start of the list and a larger y
  // shows what is further down. Scroll_Shop's goal heights depend on this.
  auto& view = engine::ScrollView::Add(viewport, content);
  view.horizontal = false;

  // Both components have to exist before the sections are built, because the header, the offers
  // and the scroll targets are attached to them as the list is filled.
  auto& shop = page.AddComponent<Shop_Manager>();
  auto& scroll = viewport.AddComponent<Scroll_Shop>();
  scroll.Scroll = &view;
  scroll.ScrollTrans = &content;
  shop.shop_Scroll = &scroll;
  Header(list, shop);
  BuildDayilyShop(list, kDayilyShopTop, hub);
  BuildPackageOffers(list, kOffersTop, shop);

  Section(list, kGoldTitleY, "Shop_Gold_Title");
  // The mark lies 60 px above the title's position, so with gold_Offset at 0 the ribbon comes to
  // rest a little below the top of the view instead of being cut off by it.
  scroll.ShopGold = &Anchor(list, "ShopGold", kGoldTitleY + 60.0f);
  GoodsRow(list, kGoldRowY, kGoldGoods);

  Section(list, kDiaTitleY, "Shop_Dia_Title");
  scroll.ShopDia = &Anchor(list, "ShopDia", kDiaTitleY + 60.0f);
  DiaPacksRows(list, hub);

  // The box shelf places itself a top bar below the top of what holds it.
  Object& slot = Node(list, "PremiumBox_Slot", {0.0f, kBoxShelfTop + kTopBar},
                      {1080.0f, kBoxShelfHeight}, {0.5f, 1.0f});
  // With the pivot on the top edge, the slot's y is the height of its top, and the added kTopBar
  // cancels the drop that the shelf makes by itself.
  slot.GetComponent<engine::RectTransform>()->Pivot({0.5f, 1.0f});
  BuildBoxShelf(slot, hub);
  // Unlike the other targets set here, this one has no 60 px added, as kBoxShelfTop is already the
  // top of the section and not the position of its title.
  scroll.PremiumBox = &Anchor(list, "PremiumBox", kBoxShelfTop);
  // The list of every key held, beside the shelf's first ribbon.
  auto keys = kit::MakeButton(list, ButtonStyle::kSecondary, {450.0f, kBoxShelfTop - 60.0f},
                              {120.0f, 100.0f});
  keys.object.SetName("Key_List");
  // Hangs the button from the list's top like its neighbours; kBoxShelfTop is measured from there.
  keys.object.GetComponent<engine::RectTransform>()->Anchor({0.5f, 1.0f});
  lobby_view::Picture(keys.object, "Keys", "lobby/key", {0.0f, 4.0f}, {76.0f, 76.0f})
      .SetPreserveAspect(true);
  // The hub is looked up at the tap, so the callback keeps no reference to the one passed in while
  // building.
  keys.button.on_click = [] {
    if (Main_Manager* hub = Main_Manager::inst.Get()) hub->KeyInfo_Pop_On();
  };

  Section(list, kEnergyTitleY, "Shop_Energy_Title");
  scroll.ShopEnergy = &Anchor(list, "ShopEnergy", kEnergyTitleY + 60.0f);
  GoodsRow(list, kEnergyRowY, kEnergyGoods);

  // The scroll component goes along because the VIP target is not set in this function. While
  // ShopVIP is empty, Move_VIP does nothing.
  BuildPassSection(list, kVipTop, shop, scroll);

  auto restore = lobby_view::TextButton(list, ButtonStyle::kSecondary, {0.0f, kRestoreY},
                                        {520.0f, 110.0f}, "Shop_Restore");
  restore.object.SetName("Restore_Button");
  // The last thing in the list; kListHeight is worked out from its position, so anything added
  // below it needs a longer list.
  restore.object.GetComponent<engine::RectTransform>()->Anchor({0.5f, 1.0f});
  const engine::Handle<Shop_Manager> manager(&shop);
  restore.button.on_click = [manager] {
    if (Shop_Manager* s = manager.Get()) s->RestoreButton();
  };
}

namespace {

// Builds the energy popup with two ways on, an ad or the shop's energy section, and gives
// Energy_Pop the parts it has to change.
void EnergyPopup(Object& canvas, Main_Manager& hub) {
  auto parts = kit::MakePopup(canvas, {860.0f, 860.0f}, lobby_view::Tr("Energy_Pop_Title"));
  auto& pop = parts.popup.object().AddComponent<Energy_Pop>();
  const engine::Handle<Energy_Pop> handle(&pop);
  parts.close.button.on_click = [handle] {
    if (Energy_Pop* p = handle.Get()) p->Pop_Off();
  };
  lobby_view::Picture(parts.frame, "Energy", "shop/energy_1", {0.0f, 200.0f}, {220.0f, 200.0f})
      .SetPreserveAspect(true);
  lobby_view::Caption(parts.frame, {0.0f, 30.0f}, {720.0f, 120.0f}, "Energy_Pop_Ex",
                      lobby_view::OnPanel(theme::kBody, true));
  auto ad = lobby_view::TextButton(parts.frame, ButtonStyle::kPrimary, {-190.0f, -180.0f},
                                   {340.0f, 130.0f}, "Energy_Pop_Ad");
  ad.button.on_click = [handle] {
    if (Energy_Pop* p = handle.Get()) p->ShowAdButton();
  };
  // Moves the caption up by 16 px to make room for the count in the lower part of the same button.
  if (ad.label) ad.label->object().GetComponent<engine::RectTransform>()->At({0.0f, 16.0f});
  pop.Btn_Ad = &ad.button;
  // The text is a starting value; Energy_Pop holds the label so that it can replace it.
  pop.Tx_Energe_Count = &Txt(ad.object, {0.0f, -34.0f}, {200.0f, 44.0f}, "5/5", theme::kCaption);
  Object& cover = Node(ad.object, "Btn_Black", {0.0f, 0.0f}, {340.0f, 130.0f});
  auto& grey = cover.AddComponent<engine::Image>();
  if (engine::TextureStore* store = engine::TextureStore::Instance())
    grey.SetSprite(store->Get("shop/cover"));
  grey.SetType(engine::Image::Type::kSliced);
  // The cover has the button's full size and starts hidden, so the ad button looks available until
  // Energy_Pop turns the cover on.
  cover.SetActive(false);
  pop.Btn_Black = &cover;
  auto to_shop = lobby_view::TextButton(parts.frame, ButtonStyle::kSecondary, {190.0f, -180.0f},
                                        {340.0f, 130.0f}, "Energy_Pop_Shop");
  to_shop.button.on_click = [handle] {
    if (Energy_Pop* p = handle.Get()) p->GotoShopEnergy();
  };
  // The hub finds popups by their place in this list, so the constant must be the one it uses to
  // open this popup.
  hub.PopUp_List[lobby_popup::kEnergy] = &parts.popup.object();
}

// One popup serves every goods card: the name, count and price start empty and the pictures are
// starting ones, so Goods_Pop needs pointers to all of them to show the goods chosen.
void GoodsPopup(Object& canvas, Main_Manager& hub) {
  auto parts = kit::MakePopup(canvas, {860.0f, 900.0f}, lobby_view::Tr("Goods_Pop_Title"));
  auto& pop = parts.popup.object().AddComponent<Goods_Pop>();
  const engine::Handle<Goods_Pop> handle(&pop);
  parts.close.button.on_click = [handle] {
    if (Goods_Pop* p = handle.Get()) p->PopOff();
  };
  Object& stage = Node(parts.frame, "Goods_Stage", {0.0f, 150.0f}, {520.0f, 340.0f});
  auto& glow = stage.AddComponent<engine::Image>();
  if (engine::TextureStore* store = engine::TextureStore::Instance())
    glow.SetSprite(store->Get("shop/stage"));
  pop.Goods_Image_2 =
      &lobby_view::Picture(stage, "Goods_Image_2", "shop/gold_0", {0.0f, 10.0f}, {300.0f, 270.0f});
  pop.Goods_Image_2->SetPreserveAspect(true);
  pop.Tx_ProductsName =
      &Txt(parts.frame, {0.0f, -60.0f}, {700.0f, 66.0f}, "", theme::kTitle - 10.0f, true);
  pop.Tx_Count = &Txt(parts.frame, {0.0f, -140.0f}, {500.0f, 76.0f}, "", theme::kTitle, true);
  auto buy = kit::MakeButton(parts.frame, ButtonStyle::kPrimary, {0.0f, -280.0f}, {420.0f, 130.0f});
  // The tap says nothing about which goods are meant; Goods_Pop has to know them from when it was
  // opened.
  buy.button.on_click = [handle] {
    if (Goods_Pop* p = handle.Get()) p->BuyItem();
  };
  pop.Price_Image = &lobby_view::Picture(buy.object, "Price_Image", "battle/hud/gem",
                                         {-120.0f, 4.0f}, {70.0f, 70.0f});
  pop.Price_Image->SetPreserveAspect(true);
  pop.Tx_Price = &Txt(buy.object, {40.0f, 4.0f}, {240.0f, 70.0f}, "", theme::kTitle);
  hub.PopUp_List[lobby_popup::kGoods] = &parts.popup.object();
}

// Takes no hub because this sheet is not in the hub's popup list. The store reaches it through
// Sheet.
void StoreSheet(Object& canvas) {
  auto parts = kit::MakePopup(canvas, {860.0f, 820.0f}, lobby_view::Tr("Store_Standin_Title"));
  // The store lives on an object of its own that stays active, so that it is there before its
  // sheet was ever shown.
  auto& store =
      canvas.world().CreateObject("Purchase_Store", &canvas).AddComponent<Standin_Store>();
  store.Sheet = &parts.popup;
  // The store knows nothing of the shop's cards, so it reports a purchase answered late through
  // this callback. The manager is looked up when the call comes, and without one the report is
  // dropped.
  store.Restored = [](const std::string& product, const std::string& reply, int offer, bool fresh) {
    if (Shop_Manager* shop = Shop_Manager::inst.Get())
      shop->CompleteRestoredPurchase(product, reply, offer, fresh);
  };
  const engine::Handle<Standin_Store> handle(&store);
  // Closing the sheet goes through Cancel, like the cancel button, and does not just hide it,
  // because a purchase under way has to be answered with either completion or failure.
  parts.close.button.on_click = [handle] {
    if (Standin_Store* s = handle.Get()) s->Cancel();
  };
  auto& product =
      lobby_view::Picture(parts.frame, "Dia", "shop/dia_2", {0.0f, 200.0f}, {220.0f, 190.0f});
  product.SetPreserveAspect(true);
  // The picture, name and price belong to whichever product is being bought, so the store keeps
  // pointers to them and one sheet is enough for all products.
  store.Ig_Product = &product;
  store.Tx_Product = &Txt(parts.frame, {-60.0f, 60.0f}, {360.0f, 60.0f}, "", theme::kBody, true);
  store.Tx_Price = &Txt(parts.frame, {200.0f, 60.0f}, {220.0f, 60.0f}, "", theme::kBody, true);
  lobby_view::Caption(parts.frame, {0.0f, -60.0f}, {720.0f, 140.0f}, "Store_Standin_Ex",
                      lobby_view::OnPanel(theme::kBody, true));
  auto cancel = lobby_view::TextButton(parts.frame, ButtonStyle::kSecondary, {-190.0f, -250.0f},
                                       {330.0f, 120.0f}, "Cancel_Button");
  cancel.button.on_click = [handle] {
    if (Standin_Store* s = handle.Get()) s->Cancel();
  };
  auto buy = lobby_view::TextButton(parts.frame, ButtonStyle::kPrimary, {190.0f, -250.0f},
                                    {330.0f, 120.0f}, "Store_Standin_Buy");
  // Of the sheet's three buttons, this is the one that goes on with the purchase.
  buy.button.on_click = [handle] {
    if (Standin_Store* s = handle.Get()) s->Confirm();
  };
}

}  // namespace

// The popups hang from the canvas and not from the shop page, so they do not depend on the page
// being the one shown.
void BuildShopPopups(Object& canvas, Main_Manager& hub) {
  EnergyPopup(canvas, hub);
  GoodsPopup(canvas, hub);
  StoreSheet(canvas);
}
