/*
 * Builds the widget trees of the two daily offers, the three passes and the package-opening popup,
 * and hands their parts to the components that run them. Small helpers make the shared pieces,
 * such as ribbons, effects and sold covers. Each Build function then lays out one area and fills
 * the handles through which Shop_Manager, Scroll_Shop, Premium_Ctr, Package_Manager and
 * Package_List reach it. Offer cards, covers, the popup and its slots are left switched off for
 * those components to show. Clicks go through handles that are tested at the tap, so a component
 * that is gone is skipped.
 */
#include "economy/Package_View.h"

#include <algorithm>
#include <string>

#include "economy/Economy_ViewParts.h"
#include "economy/Individaul_Package.h"
#include "economy/Package.h"
#include "economy/Package_Item.h"
#include "economy/Package_List.h"
#include "economy/Package_Manager.h"
#include "economy/Premium_All.h"
#include "economy/Premium_Ctr.h"
#include "economy/Premium_Vip.h"
#include "economy/Premium_Vip_Pass.h"
#include "economy/Scroll_Shop.h"
#include "economy/Shop_Art.h"
#include "economy/Shop_Manager.h"
#include "economy/Shop_Products.h"
#include "economy/Special_Package.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureStore.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"
#include "lobby/Lobby_ViewParts.h"

namespace {

using economy_view::Node;

using economy_view::Txt;

namespace theme = engine::theme;
namespace kit = engine::kit;
using engine::Object;

// The offers section: two cards side by side under a ribbon.
constexpr float kRibbonHeight = 100.0f;
// With centres 520 apart, two cards of 500 leave 20 between them and span 1020 in all.
constexpr glm::vec2 kPackageCard{500.0f, 660.0f};
constexpr float kPackageGap = 520.0f;
// The VIP section: three pass cards.
constexpr glm::vec2 kPassCard{330.0f, 520.0f};
// Three cards of 330 at this step span 2 * 345 + 330 = 1020, which fits the section's width of
// 1080.
constexpr float kPassGap = 345.0f;
// Item icons on a package card: up to six in two rows.
constexpr int kCardItems = 6;
// The opening popup's row: ten slots, one step apart, starting left of the centre.
constexpr int kRowSlots = 10;
// The back light is placed from this value as well, so moving the row moves its light.
constexpr float kRowY = -430.0f;
constexpr float kRowStartX = -360.0f;

// Without a texture store the result is an empty sprite, so callers can pass it on untested.
engine::Sprite Art(const char* name) {
  engine::TextureStore* store = engine::TextureStore::Instance();
  return store ? store->Get(name) : engine::Sprite{};
}

// The particle system sits on a node of no size and is put on the UI sorting layer, to be drawn
// with the popup's widgets. The returned reference belongs to that node's component; callers store
// its address in a handle.
engine::ParticleSystem& Effect(Object& parent, const char* name, const char* settings,
                               glm::vec2 at) {
  Object& o = Node(parent, name, at, {0.0f, 0.0f});
  auto& particles = o.AddComponent<engine::ParticleSystem>();
  particles.LoadSettings(settings);
  particles.SetSprite(Art("title/twinkle"));
  particles.SetSortingLayer(engine::SortingLayer::kUi);
  return particles;
}

// The text key is the product id behind a prefix: "all_pass" looks up "Product_all_pass". A
// product or pass without such a key has no proper title on its card.
std::string Name(const std::string& product_id) {
  return lobby_view::Tr(("Product_" + product_id).c_str());
}

// `key` serves twice, as the object's name and as the text to translate. `y` is measured from the
// top edge of the list, so it goes down as the page grows.
void Ribbon(Object& list, float y, const char* key) {
  Object& ribbon = Node(list, key, {0.0f, y}, {720.0f, kRibbonHeight}, {0.5f, 1.0f});
  auto& art = ribbon.AddComponent<engine::Image>();
  art.SetSprite(Art("battle/hud/ribbon"));
  art.SetType(engine::Image::Type::kSliced);
  Txt(ribbon, {0.0f, 6.0f}, {620.0f, 70.0f}, lobby_view::Tr(key), theme::kBody);
}

// The sold or owned cover over a card, with its stamp.
Object& SoldCover(Object& card, glm::vec2 size, const char* key) {
  Object& cover = Node(card, "Sold", {0.0f, 0.0f}, size);
  auto& grey = cover.AddComponent<engine::Image>();
  grey.SetSprite(Art("shop/cover"));
  grey.SetType(engine::Image::Type::kSliced);
  grey.SetRaycastTarget(true);
  // Stamp and text take their widths from the card: a card 500 wide gets a stamp of 440 and 380
  // for the text, a pass card 330 wide gets 270 and 210.
  Object& stamp = Node(cover, "Stamp", {0.0f, 40.0f}, {size.x - 60.0f, 120.0f});
  stamp.AddComponent<engine::Image>().SetSprite(Art("shop/sold_stamp"));
  stamp.SetLocalRotation(12.0f);
  Txt(stamp, {0.0f, 0.0f}, {size.x - 120.0f, 70.0f}, lobby_view::Tr(key), theme::kBody);
  // Starts hidden. The caller must keep the returned object in its card's hide list, since that is
  // how the card finds it again.
  cover.SetActive(false);
  return cover;
}

// Makes one card for package `p` under an offer's slot and returns its component, with the handles
// to its labels and cover filled in. Cards of a slot all lie at its centre, one on top of the
// other, so they are created inactive and the offer has to switch on the one it picked.
Package& PackageCard(Object& slot, const Shop_Package& p, ShopPackage_Type shop) {
  auto tap = kit::MakeButton(slot, kit::ButtonStyle::kIcon, {0.0f, 0.0f}, kPackageCard);
  tap.image.SetSprite(Art(shop == ShopPackage_Type::special_Package ? "shop/offer_card_special"
                                                                    : "shop/offer_card"));
  tap.image.SetType(engine::Image::Type::kSliced);
  Object& card = tap.object;
  auto& package = card.AddComponent<Package>();
  package.shopType = shop;
  package.Type = static_cast<Package_Type>(p.type);
  package.packageName = p.id;
  package.price = float(p.price);
  package.priceDiscount = float(p.discount);
  package.button = &tap.button;
  // The closure keeps a handle, not the reference, because the button's callback could otherwise
  // outlive the component it calls.
  const engine::Handle<Package> handle(&package);
  tap.button.on_click = [handle] {
    if (Package* c = handle.Get()) c->Buy_Item();
  };

  // The card's contents hang on this node while the sold cover hangs on the card itself, so
  // switching Opening off leaves the cover alone.
  Object& open = Node(card, "Opening", {0.0f, 0.0f}, kPackageCard);
  package.opening = &open;
  Txt(open, {0.0f, 282.0f}, {440.0f, 64.0f}, Name(p.id), theme::kBody);
  Object& glow = Node(open, "Glow", {0.0f, 150.0f}, {280.0f, 280.0f});
  glow.AddComponent<engine::Image>().SetSprite(Art("boxes/glow"));
  lobby_view::Picture(open, "Art", PackageArtName(p.type), {0.0f, 145.0f}, {250.0f, 200.0f})
      .SetPreserveAspect(true);
  if (p.discount > 0.0) {
    // The added 0.5 rounds to the nearest percent. A discount of 0.29 may come to just under 29
    // when multiplied by 100, and plain truncation would then show 28.
    Object& badge = Node(open, "Discount", {170.0f, 215.0f}, {140.0f, 90.0f});
    badge.AddComponent<engine::Image>().SetSprite(Art("shop/bonus_badge"));
    Txt(badge, {0.0f, 2.0f}, {120.0f, 56.0f},
        "-" + std::to_string(int(p.discount * 100.0 + 0.5)) + "%", theme::kCaption);
  }
  // What it holds, in up to two centred rows of three; a longer list ends in "+n".
  const int shown = std::min<int>(int(p.items.size()), kCardItems);
  for (int i = 0; i < shown; ++i) {
    // Only the sixth cell can become the "+n" cell, and only when there are more than six items.
    // It takes an item's place, so eight items show five icons and "+3" (8 - 5).
    const bool more = i == kCardItems - 1 && int(p.items.size()) > kCardItems;
    // The row's own cell count centres it. With five items the first row has three cells at x
    // -140, 0 and 140, and the second has two at -70 and 70, 100 lower.
    const int in_row = std::min(3, shown - i / 3 * 3);
    const glm::vec2 at{140.0f * (float(i % 3) - float(in_row - 1) * 0.5f),
                       -5.0f - 100.0f * float(i / 3)};
    Object& cell = Node(open, "Item", at, {120.0f, 100.0f});
    if (more) {
      Txt(cell, {0.0f, 0.0f}, {110.0f, 60.0f},
          "+" + std::to_string(p.items.size() - size_t(kCardItems - 1)), theme::kBody, true);
      continue;
    }
    const auto& item = p.items[size_t(i)];
    lobby_view::Picture(cell, "Icon", Package_Item::IconArt(item.type), {0.0f, 14.0f},
                        {80.0f, 70.0f})
        .SetPreserveAspect(true);
    // Types 1000 and 1001 are passes, for which a count says nothing, so their label stays empty.
    const bool pass = item.type >= 1000 && item.type <= 1001;
    Txt(cell, {0.0f, -38.0f}, {124.0f, 48.0f},
        pass ? std::string() : engine::Format("x{0:N0}", item.count), theme::kBody, true);
  }
  Object& plate = Node(open, "Price", {0.0f, -262.0f}, {300.0f, 86.0f});
  auto& art = plate.AddComponent<engine::Image>();
  art.SetSprite(Art("shop/price_plate"));
  art.SetType(engine::Image::Type::kSliced);
  package.textPrice = &Txt(plate, {0.0f, 2.0f}, {260.0f, 64.0f}, "", theme::kBody);
  // The strike line is a child of the same node as the old price, so hiding Original removes both
  // together. Both price labels start empty.
  Object& was = Node(open, "Original", {0.0f, -200.0f}, {220.0f, 44.0f});
  package.textOriginalPrice = &Txt(was, {0.0f, 0.0f}, {200.0f, 44.0f}, "", theme::kCaption, true);
  Object& strike = Node(was, "Strike", {0.0f, 0.0f}, {150.0f, 6.0f});
  strike.AddComponent<engine::Image>().SetColor(theme::kDanger);
  package.Hide_List.emplace_back(&SoldCover(card, kPackageCard, "Package_Sold"));
  card.SetActive(false);
  return package;
}

}  // namespace

// Ribbon, a gap of 30, then the cards. As `y` is a card's centre, half its height comes off too:
// from `top` 0 it is -100 - 30 - 330 = -460. The returned height is 820, which leaves another 30
// below the cards, and the caller uses it to place what follows.
float BuildPackageOffers(Object& list, float top, Shop_Manager& shop) {
  Ribbon(list, top, "Shop_Package_Title");
  const float y = top - kRibbonHeight - 30.0f - kPackageCard.y * 0.5f;
  Object& individual_slot =
      Node(list, "Individaul_Package", {-kPackageGap * 0.5f, y}, kPackageCard, {0.5f, 1.0f});
  auto& individual = individual_slot.AddComponent<Individaul_Package>();
  Object& special_slot =
      Node(list, "Special_Package", {kPackageGap * 0.5f, y}, kPackageCard, {0.5f, 1.0f});
  auto& special = special_slot.AddComponent<Special_Package>();
  // Must be set before the loop, which reads the weights to decide which special cards to build.
  special.Probability_Weight = SpecialWeights();
  // Both pools get one entry for each package, in table order, so an index means the same package
  // in either. A package that cannot be drawn leaves an empty handle in the special pool; skipping
  // it would shift the entries after it.
  for (const Shop_Package& p : Packages()) {
    individual.List_Package_Pooling.emplace_back(
        &PackageCard(individual_slot, p, ShopPackage_Type::individual_Package));
    // Only what a weight can draw needs a special card.
    const int j = p.type - kFirstSpecialPackage;
    // The tests run in this order to guard the index: types 0 to 2 give a negative j, and a type
    // past the weights fails the size test. Type 5 gives j = 2 and gets a card only if the third
    // weight is above 0.
    const bool drawable = j >= 0 && size_t(j) < special.Probability_Weight.size() &&
                          special.Probability_Weight[size_t(j)] > 0;
    special.List_Package_Pooling.emplace_back(
        drawable ? &PackageCard(special_slot, p, ShopPackage_Type::special_Package) : nullptr);
  }
  shop.IndividaulPackage = &individual;
  shop.SpecialPackage = &special;
  return kRibbonHeight + 60.0f + kPackageCard.y;
}

namespace {

// Card must be one of the Premium_Card classes, as its price, price label and hide list are filled
// here. The click is left to the caller because the buy methods differ in name.
template <class Card>
Card& PassCard(Object& section, float x, const Shop_Pass& pass, const char* art) {
  auto tap = kit::MakeButton(section, kit::ButtonStyle::kIcon, {x, 0.0f}, kPassCard);
  tap.image.SetSprite(Art("shop/pass_card"));
  tap.image.SetType(engine::Image::Type::kSliced);
  Object& card = tap.object;
  auto& component = card.AddComponent<Card>();
  // This number goes to analytics only. The label below is left empty and gets the store's price
  // text in Premium_Card::OnStart.
  component.price = float(pass.price);
  Txt(card, {0.0f, 215.0f}, {290.0f, 60.0f}, Name(pass.id), theme::kBody);
  lobby_view::Picture(card, "Art", art, {0.0f, 80.0f}, {220.0f, 190.0f}).SetPreserveAspect(true);
  kit::LabelOptions ex = lobby_view::OnPanel(theme::kCaption, true);
  kit::Label(card, {0.0f, -90.0f}, {290.0f, 150.0f}, lobby_view::Tr(("Pass_Ex_" + pass.id).c_str()),
             ex);
  Object& plate = Node(card, "Price", {0.0f, -212.0f}, {260.0f, 80.0f});
  auto& plate_art = plate.AddComponent<engine::Image>();
  plate_art.SetSprite(Art("shop/price_plate"));
  plate_art.SetType(engine::Image::Type::kSliced);
  component.priceText = &Txt(plate, {0.0f, 2.0f}, {230.0f, 60.0f}, "", theme::kBody);
  component.hide_Arr.emplace_back(&SoldCover(card, kPassCard, "Pass_Owned"));
  return component;
}

}  // namespace

// Same layout sum as the offers: from `top` 0 the cards are centred at -390 and the returned
// height is 680. The handles set here are what Premium_Ctr reads when it starts.
float BuildPassSection(Object& list, float top, Shop_Manager& shop, Scroll_Shop& scroll) {
  Ribbon(list, top, "Shop_VIP_Title");
  // A small node without a picture, 60 above the section's top, that gives the scroll a position
  // for the VIP section with its ribbon in view.
  Object& anchor = Node(list, "ShopVIP", {0.0f, top + 60.0f}, {10.0f, 10.0f}, {0.5f, 1.0f});
  scroll.ShopVIP = anchor.GetComponent<engine::RectTransform>();
  const float y = top - kRibbonHeight - 30.0f - kPassCard.y * 0.5f;
  Object& section = Node(list, "Premium_Ctr", {0.0f, y}, {1080.0f, kPassCard.y}, {0.5f, 1.0f});
  auto& ctr = section.AddComponent<Premium_Ctr>();
  shop.premium_Ctr = &ctr;
  // A pass that the table lacks gets no card and its handle stays empty, which Premium_Ctr allows
  // for. The other cards keep their places, so a gap remains.
  const Shop_Pass* vip = FindPass("kessrin_pass");
  const Shop_Pass* reward = FindPass("reward_pass");
  const Shop_Pass* all = FindPass("all_pass");
  if (vip) {
    auto& card = PassCard<Premium_Vip>(section, -kPassGap, *vip, "shop/pass_vip");
    ctr.vip = &card;
    const engine::Handle<Premium_Vip> h(&card);
    card.object().GetComponent<engine::Button>()->on_click = [h] {
      if (Premium_Vip* c = h.Get()) c->BuyVipButton();
    };
  }
  if (reward) {
    auto& card = PassCard<Premium_Vip_Pass>(section, 0.0f, *reward, "shop/pass_vvip");
    ctr.vip_Pass = &card;
    const engine::Handle<Premium_Vip_Pass> h(&card);
    card.object().GetComponent<engine::Button>()->on_click = [h] {
      if (Premium_Vip_Pass* c = h.Get()) c->BuyVip_passButton();
    };
  }
  if (all) {
    auto& card = PassCard<Premium_All>(section, kPassGap, *all, "shop/pass_all");
    ctr.all = &card;
    const engine::Handle<Premium_All> h(&card);
    card.object().GetComponent<engine::Button>()->on_click = [h] {
      if (Premium_All* c = h.Get()) c->BuyVipButton();
    };
  }
  return kRibbonHeight + 60.0f + kPassCard.y;
}

void BuildPackagePopup(Object& canvas) {
  engine::World& world = canvas.world();
  // The manager sits on the holder, which stays active, and only its child Package_Pop is
  // switched. On the popup itself the manager would be switched off along with it.
  Object& holder = world.CreateObject("Package_Manager", &canvas);
  holder.AddComponent<engine::RectTransform>().Stretch();
  auto& manager = holder.AddComponent<Package_Manager>();

  Object& pop = world.CreateObject("Package_Pop", &holder);
  pop.AddComponent<engine::RectTransform>().Stretch();
  auto& dim = pop.AddComponent<engine::Image>();
  dim.SetColor(theme::Hex(0x0E0A1C, 0.93f));
  dim.SetRaycastTarget(true);
  manager.Package_Pop = &pop;
  Txt(pop, {0.0f, 700.0f}, {900.0f, 90.0f}, lobby_view::Tr("Package_Open_Title"), theme::kTitle);
  Txt(pop, {0.0f, 620.0f}, {900.0f, 60.0f}, lobby_view::Tr("Package_Open_Tap"), theme::kCaption);

  // The glow behind a centred item: turning rays over a soft light.
  Object& light = Node(pop, "BackLight", {0.0f, kRowY + Package_Item::kCenter.y}, {760.0f, 760.0f});
  Object& rays = Node(light, "Rays", {0.0f, 0.0f}, {620.0f, 620.0f});
  auto& ray_art = rays.AddComponent<engine::Image>();
  ray_art.SetSprite(Art("boxes/rays"));
  ray_art.SetColor(theme::Hex(0xFFD45A, 0.22f));
  // One turn takes 12 seconds, 30 degrees a second, and repeats without end. Incremental loops go
  // on from the last angle, and ignoring the time scale keeps the rays turning while the game is
  // paused.
  engine::tween::LocalRotate(rays, 360.0f, 12.0f)
      .SetLoops(-1, engine::tween::LoopType::kIncremental)
      .SetIgnoreTimeScale();
  Node(light, "Glow", {0.0f, 0.0f}, {520.0f, 520.0f})
      .AddComponent<engine::Image>()
      .SetSprite(Art("boxes/glow"));
  // The light is a child of the popup while the items are children of the row, so the row's height
  // was added to the item's centre position above to make the two meet.
  manager.BackLight = &light;

  Object& row = Node(pop, "Package_List", {0.0f, kRowY}, {1080.0f, 220.0f});
  auto& list = row.AddComponent<Package_List>();
  manager.Package_List = &list;
  Object& strip = Node(row, "Strip", {0.0f, -10.0f}, {1040.0f, 200.0f});
  auto& shelf = strip.AddComponent<engine::Image>();
  shelf.SetSprite(Art("shop/package_shelf"));
  shelf.SetType(engine::Image::Type::kSliced);
  list.Strip = &strip;
  list.Ps_Appear = &Effect(row, "Ps_Appear", "box_burst", {0.0f, 0.0f});
  for (int i = 0; i < kRowSlots; ++i) {
    Object& slot = Node(row, "Package_Item", {0.0f, 0.0f}, {150.0f, 150.0f});
    auto& item = slot.AddComponent<Package_Item>();
    // The slot's place in the row is stored as well as applied, so the item still knows it after
    // being moved. Slot 0 is at x -360 and each next one a step to the right.
    item.OriginPos = {kRowStartX + Package_Item::kSlotStep * float(i), 0.0f, 0.0f};
    slot.GetComponent<engine::RectTransform>()->anchored_position = glm::vec2(item.OriginPos);
    // The picture is only a placeholder until the slot is given a reward.
    auto& icon = lobby_view::Picture(slot, "Icon", "shop/gold_1", {0.0f, 0.0f}, {140.0f, 130.0f});
    icon.SetPreserveAspect(true);
    item.Icon = &icon;
    item.Tx_Name = &Txt(slot, {0.0f, -105.0f}, {420.0f, 50.0f}, "", theme::kCaption);
    item.Tx_Count = &Txt(slot, {0.0f, -145.0f}, {300.0f, 44.0f}, "", theme::kCaption);
    item.Ps_Light = &Effect(slot, "Ps_Light", "box_card_hit", {0.0f, 0.0f});
    item.Ps_PopEffect = &Effect(slot, "Ps_PopEffect", "box_burst", {0.0f, 0.0f});
    // Index matches the slot's position in Package_Item_List, so slots must be added in this
    // order.
    item.Index = i;
    list.Package_Item_List.emplace_back(&item);
    slot.SetActive(false);
  }

  auto enter = lobby_view::TextButton(pop, kit::ButtonStyle::kPrimary, {0.0f, -760.0f},
                                      {420.0f, 130.0f}, "Package_Confirm");
  const engine::Handle<Package_Manager> handle(&manager);
  enter.button.on_click = [handle] {
    if (Package_Manager* m = handle.Get()) m->Pop_Off();
  };
  // The confirm button starts hidden, apart from the popup, so opening the popup does not yet
  // offer it.
  manager.Enter_Btn = &enter.object;
  enter.object.SetActive(false);
  // Done last, once the whole tree is built and the manager holds its parts.
  pop.SetActive(false);
}
