// The hub's shop popups and the shop's daily offers.
#include "core/ServerTime.h"
#include "data/Player_Manager.h"
#include "economy/Dia_Panel.h"
#include "economy/Goods_Pop.h"
#include "economy/Individaul_Package.h"
#include "economy/Shop_Manager.h"
#include "economy/Special_Package.h"
#include "economy/daily_shop/DayilyShop_Ctr.h"
#include "lobby/Main_Manager.h"
#include "online/DBHelper.h"

namespace {

// Null when the slot is empty or its root object has no Goods_Pop. Both ways of opening the goods
// popup go through it.
Goods_Pop* GoodsPopup(const Main_Manager& hub) {
  engine::Object* popup = hub.Popup(lobby_popup::kGoods);
  return popup ? popup->GetComponent<Goods_Pop>() : nullptr;
}

}  // namespace

void Main_Manager::Energy_Pop_Off() {
  ClosePopup_Animated(lobby_popup::kEnergy);
}

// The two type numbers are cast straight to their enums, so callers must pass valid values. The
// final nullptr means that this purchase carries no action of its own.
void Main_Manager::GoodsPop_On(int type, int price_Type, int count, float price) {
  OpenPopup(lobby_popup::kGoods);
  if (Goods_Pop* goods = GoodsPopup(*this))
    goods->SetGoods_Pop(static_cast<GOODS_TYPE>(type), static_cast<PRICE_TYPE>(price_Type), count,
                        price, nullptr);
}

// Uses the same popup as GoodsPop_On but fills it for a key, chosen by index, and hands over the
// caller's action.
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

// Renews the daily shop and both package offers, then stores the time. That last step matters:
// RenewDayily compares against the stored time, so without it the next check would find a new day
// again and replace the offers.
void Main_Manager::UpdateDayilyShop() {
  if (DayilyShop_Ctr* daily = dayilyShop_Ctr.Get()) daily->Refresh_Item();
  Shop_Manager* shop = Shop_Manager::inst.Get();
  // The package is reached through the shop manager. Without the manager the expression gives
  // null, and the step is skipped.
  if (Individaul_Package* individual = shop ? shop->IndividaulPackage.Get() : nullptr)
    individual->Refresh_Package();
  if (Special_Package* special = shop ? shop->SpecialPackage.Get() : nullptr)
    special->Refresh_Package();
  if (ServerTime* clock = ServerTime::inst.Get()) clock->SaveDayilyTime();
}

// Returns true only when the offers were renewed. A missing profile or clock counts as no new day,
// because the dates can't be compared.
bool Main_Manager::RenewDayily() {
  const Player_Manager* player = Player_Manager::inst.Get();
  const ServerTime* clock = ServerTime::inst.Get();
  if (!player || !clock || !dayily_rules::NewDay(player->Time_DayilyShop, clock->Now()))
    return false;
  UpdateDayilyShop();
  // The day's gold and dia figures become the previous day's.
  if (DBHelper* db = DBHelper::inst.Get()) db->SaveRefreshCollection();
  return true;
}

// Takes exactly one of two ways: new offers for a new day, or the stored ones loaded again.
// Loading after a renewal is not needed, hence the early return.
bool Main_Manager::CheckDayily() {
  if (RenewDayily()) return true;
  // The same date: today's stored offers.
  if (DayilyShop_Ctr* daily = dayilyShop_Ctr.Get()) daily->Load_Item();
  Shop_Manager* shop = Shop_Manager::inst.Get();
  if (Individaul_Package* individual = shop ? shop->IndividaulPackage.Get() : nullptr)
    individual->Load_Package();
  if (Special_Package* special = shop ? shop->SpecialPackage.Get() : nullptr)
    special->Load_Package();
  return false;
}
