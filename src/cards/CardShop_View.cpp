/*
 * Builds the shop's card and key popups in code and ties each to its component. Each builder makes
 * the frame, adds the component to its root, stores the labels and pictures the component will
 * fill, and connects the buttons to its methods. The root then goes into the hub's PopUp_List
 * under the popup's own constant, which is how the hub can reach it.
 */
#include "cards/CardShop_View.h"

#include <array>

#include "cards/BuyCard_Pop.h"
#include "cards/GetKey_Pop.h"
#include "cards/KeyInfo_Pop.h"
#include "economy/Economy_ViewParts.h"
#include "economy/Shop_Art.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/Lobby_ViewParts.h"
#include "lobby/Main_Manager.h"
#include "lobby/PopUp_Back.h"

namespace {

namespace theme = engine::theme;
namespace kit = engine::kit;
using economy_view::Node;
using economy_view::On;
using economy_view::Pic;
using economy_view::Txt;
using engine::Object;

// The name, count and price labels start empty and are kept in the component's fields to be filled
// later. Unlike the two key popups, this one also leaves its component in the hub, as BuyCard_Pop.
void BuyCardPopup(Object& canvas, Main_Manager& hub) {
  kit::PopupParts parts =
      kit::MakePopup(canvas, {900.0f, 980.0f}, lobby_view::Tr("Buy_Card_Title"));
  Object& root = parts.popup.object();
  root.SetName("BuyCard_Pop");
  auto& pop = root.AddComponent<BuyCard_Pop>();
  parts.close.button.on_click = On(pop, &BuyCard_Pop::Pop_Off);
  Object& frame = parts.frame;
  Pic(frame, "Light", "boxes/glow", {0.0f, 150.0f}, {760.0f, 520.0f}).SetRaycastTarget(false);
  pop.Tx_Name = &Txt(frame, {0.0f, 330.0f}, {700.0f, 70.0f}, "", theme::kTitle - 6.0f, true);
  Object& row = Node(frame, "BuyCard_Ctr", {0.0f, 150.0f}, {760.0f, 200.0f});
  pop.BuyCard_Ctr = &row;
  pop.Tx_Count = &Txt(frame, {0.0f, -30.0f}, {400.0f, 90.0f}, "", theme::kHeadline);
  // Where the pieces fly: towards the Deck tab below the popup.
  pop.End = &Node(frame, "End", {-200.0f, -900.0f}, {10.0f, 10.0f});
  auto buy = kit::MakeButton(frame, kit::ButtonStyle::kPrimary, {0.0f, -250.0f}, {440.0f, 140.0f});
  buy.button.on_click = On(pop, &BuyCard_Pop::BuyCard);
  pop.Buy_Bttn = &buy.button;
  Pic(buy.object, "Coin", "battle/hud/coin", {-120.0f, 4.0f}, {70.0f, 70.0f});
  pop.Tx_Price = &Txt(buy.object, {40.0f, 4.0f}, {240.0f, 70.0f}, "", theme::kTitle);
  engine::Image& cover =
      Pic(buy.object, "Buy_Btn_Black", "shop/cover", {0.0f, 0.0f}, {440.0f, 140.0f}, true);
  // The cover has the button's full size and takes touches itself, so while it is active a tap
  // lands on it and not on the button. It starts inactive, leaving the button free.
  cover.SetRaycastTarget(true);
  cover.object().SetActive(false);
  pop.Buy_Btn_Black = &cover.object();
  hub.PopUp_List[lobby_popup::kBuyCard] = &root;
  hub.BuyCard_Pop = &pop;
}

// The close button and the Reward_Next button both end in Pop_Off, so there is one way out. The
// key_0 picture is a starting one, held in Ig_Key so it can be exchanged.
void GetKeyPopup(Object& canvas, Main_Manager& hub) {
  kit::PopupParts parts = kit::MakePopup(canvas, {820.0f, 760.0f}, lobby_view::Tr("GetKey_Title"));
  Object& root = parts.popup.object();
  root.SetName("GetKey_Pop");
  auto& pop = root.AddComponent<GetKey_Pop>();
  parts.close.button.on_click = On(pop, &GetKey_Pop::Pop_Off);
  Object& frame = parts.frame;
  engine::Image& glow = Pic(frame, "Glow", "cards/back_light", {0.0f, 90.0f}, {420.0f, 420.0f});
  economy_view::Spin(glow.object(), 14.0f);
  pop.Ig_Key = &Pic(frame, "Ig_Key", "boxes/key_0", {0.0f, 90.0f}, {300.0f, 215.0f});
  pop.Tx_Key = &Txt(frame, {0.0f, -120.0f}, {700.0f, 110.0f}, "", theme::kBody, true);
  auto ok = lobby_view::TextButton(frame, kit::ButtonStyle::kPrimary, {0.0f, -270.0f},
                                   {380.0f, 120.0f}, "Reward_Next");
  ok.button.on_click = On(pop, &GetKey_Pop::Pop_Off);
  hub.PopUp_List[lobby_popup::kGetKey] = &root;
}

// Centres the keys on x = 0 with 150 between them: three stand at -150, 0 and 150, five from -300
// to 300, which fits the 800 wide panel. texts holds the addresses of the component's handles, so
// the row fills its fields directly. The loop runs over kinds, so texts needs at least as many
// entries.
void KeyRow(Object& frame, float y, const char* title,
            std::vector<engine::Handle<engine::Text>*> texts, const std::vector<int>& kinds) {
  kit::Panel(frame, {0.0f, y}, {800.0f, 250.0f});
  Txt(frame, {0.0f, y + 90.0f}, {700.0f, 50.0f}, lobby_view::Tr(title), theme::kBody, true);
  const float gap = 150.0f;
  const float first = -gap * float(kinds.size() - 1) / 2.0f;
  for (size_t i = 0; i < kinds.size(); ++i) {
    const float x = first + gap * float(i);
    Pic(frame, "Key", GoodsArtName(GOODS_TYPE::KEY, kinds[i]), {x, y + 10.0f}, {130.0f, 95.0f});
    *texts[i] = &Txt(frame, {x, y - 75.0f}, {140.0f, 50.0f}, "x 0", theme::kBody, true);
  }
}

// The position in kessrinsKey_Text is not the key's kind: fields 0 to 4 belong to kinds 5, 4, 3, 6
// and 7, and whatever writes the counts has to follow that order. The rows lie 290 apart, leaving
// 40 between their 250 high panels.
void KeyInfoPopup(Object& canvas, Main_Manager& hub) {
  kit::PopupParts parts =
      kit::MakePopup(canvas, {880.0f, 930.0f}, lobby_view::Tr("Key_Info_Title"));
  Object& root = parts.popup.object();
  root.SetName("KeyInfo_Pop");
  auto& pop = root.AddComponent<KeyInfo_Pop>();
  parts.close.button.on_click = On(pop, &KeyInfo_Pop::Pop_Off);
  Object& frame = parts.frame;
  KeyRow(frame, 195.0f, "Key_Info_Premium",
         {&pop.premiumKey_Text[0], &pop.premiumKey_Text[1], &pop.premiumKey_Text[2]}, {0, 1, 2});
  // In the order the family boxes stand on the shelf's second row.
  KeyRow(frame, -95.0f, "Key_Info_Kessrin",
         {&pop.kessrinsKey_Text[0], &pop.kessrinsKey_Text[1], &pop.kessrinsKey_Text[2],
          &pop.kessrinsKey_Text[3], &pop.kessrinsKey_Text[4]},
         {5, 4, 3, 6, 7});
  auto shop = lobby_view::TextButton(frame, kit::ButtonStyle::kPrimary, {0.0f, -330.0f},
                                     {420.0f, 120.0f}, "Key_Info_Shop");
  shop.button.on_click = On(pop, &KeyInfo_Pop::GotoShop);
  hub.PopUp_List[lobby_popup::kKeyInfo] = &root;
}

}  // namespace

void BuildCardShopPopups(Object& canvas, Main_Manager& hub) {
  BuyCardPopup(canvas, hub);
  GetKeyPopup(canvas, hub);
  KeyInfoPopup(canvas, hub);
}
