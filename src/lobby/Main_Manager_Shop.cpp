// The hub's shop popups and the shop's daily offers.
#include "core/ServerTime.h"
#include "economy/Dia_Panel.h"
#include "economy/Goods_Pop.h"
#include "lobby/Main_Manager.h"

namespace {

Goods_Pop* GoodsPopup(const Main_Manager& hub) {
  engine::Object* popup = hub.Popup(lobby_popup::kGoods);
  return popup ? popup->GetComponent<Goods_Pop>() : nullptr;
}

}  // namespace

void Main_Manager::Energy_Pop_Off() {
  ClosePopup_Animated(lobby_popup::kEnergy);
}

void Main_Manager::GoodsPop_On(int type, int price_Type, int count, float price) {
  OpenPopup(lobby_popup::kGoods);
  if (Goods_Pop* goods = GoodsPopup(*this))
    goods->SetGoods_Pop(static_cast<GOODS_TYPE>(type), static_cast<PRICE_TYPE>(price_Type), count,
                        price, nullptr);
}

void Main_Manager::GoodsKeyPop_On(int index, int price_Type, int count, float price,
                                  std::function<void()> action) {
  OpenPopup(lobby_popup::kGoods);
  if (Goods_Pop* goods = GoodsPopup(*this))
    goods->SetGoodsKey_Pop(index, static_cast<PRICE_TYPE>(price_Type), count, price,
                           std::move(action));
}

void Main_Manager::GoodsPop_Off() {
  ClosePopup_Animated(lobby_popup::kGoods);
}

void Main_Manager::Refresh_DiaPack() {
  if (Dia_Panel* panel = ShopDia_Panel.Get()) panel->SetDiaItem();
}

void Main_Manager::UpdateDayilyShop() {
  if (ServerTime* clock = ServerTime::inst.Get()) clock->SaveDayilyTime();
}
