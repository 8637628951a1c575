/*
 * Runs the countdown to the end of the server day and hands late-answered purchases to the card
 * that sells them. The time of day is read from the server clock once, then Tick counts it forward
 * each second, writes the labels and asks the hub each minute to renew the day's offers. Returning
 * from a pause reads the clock again.
 */
#include "economy/Shop_Manager.h"

#include <fmt/format.h>

#include "core/ServerTime.h"
#include "data/Player_Manager.h"
#include "economy/Dia_Panel.h"
#include "economy/Individaul_Package.h"
#include "economy/Package.h"
#include "economy/Premium_All.h"
#include "economy/Premium_Ctr.h"
#include "economy/Premium_Vip.h"
#include "economy/Premium_Vip_Pass.h"
#include "economy/Shop_Dia.h"
#include "economy/Special_Package.h"
#include "engine/ui/Text.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"

engine::Handle<Shop_Manager> Shop_Manager::inst;

void Shop_Manager::OnCreated() {
  if (!inst) inst = this;
  SetNowTime();
}

void Shop_Manager::OnStart() {
  Start_ShopTimer();
}

// Tick counts seconds by itself and would miss the time spent paused, so the clock is read anew
// before the timer restarts.
void Shop_Manager::OnPause(bool paused) {
  if (paused) return;
  Stop_ShopTimer();
  SetNowTime();
  Start_ShopTimer();
}

void Shop_Manager::Tab_Shop() {
  OpenState = true;
  if (Special_Package* special = SpecialPackage.Get()) special->Open_Package_Ani();
  if (Individaul_Package* individual = IndividaulPackage.Get()) individual->Open_Package_Ani();
}

void Shop_Manager::Off_Shop() {
  OpenState = false;
}

void Shop_Manager::SetNowTime() {
  const ServerTime* clock = ServerTime::inst.Get();
  const core::TimeSeconds now = clock ? clock->Now() : 0;
  // The second remainder keeps a negative time within the day: -1 becomes 86399, which is
  // 23:59:59.
  const int64_t of_day = ((now % 86400) + 86400) % 86400;
  Now_Hour = float(of_day / 3600);
  Now_Mins = float(of_day / 60 % 60);
  Now_Sec = float(of_day % 60);
}

void Shop_Manager::Start_ShopTimer() {
  // Stopping the old routine first keeps two from running at once, which would count time at
  // double speed.
  Stop_ShopTimer();
  routine_ = StartRoutine(Cor_ShopTimer());
}

void Shop_Manager::Stop_ShopTimer() {
  if (routine_) StopRoutine(routine_);
  routine_ = {};
}

void Shop_Manager::RestoreButton() {
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->ChangeScene(kLobbyScene);
}

// Looks for the card selling the product among the packages, then the passes, then the dia packs,
// and completes the purchase on the first match. If no card sells it, nothing is credited here.
void Shop_Manager::CompleteRestoredPurchase(const std::string& product, const std::string& reply,
                                            int offer, bool fresh) {
  if (!fresh) {
    if (Player_Manager* player = Player_Manager::inst.Get()) player->AddPurchaseCount();
    return;
  }
  auto from_pool = [&](const std::vector<engine::Handle<Package>>& pool) -> Package* {
    for (const auto& handle : pool)
      if (Package* card = handle.Get(); card && card->packageName == product) return card;
    return nullptr;
  };
  Package* package = nullptr;
  Special_Package* special = SpecialPackage.Get();
  Individaul_Package* individual = IndividaulPackage.Get();
  // A special offer searches its own pool first. Without a match there, or for any other offer,
  // the individual pool is tried.
  if (offer == 1 && special) package = from_pool(special->List_Package_Pooling);
  if (!package && individual) package = from_pool(individual->List_Package_Pooling);
  if (package) return package->CompletePurchase(product, reply);
  if (Premium_Ctr* passes = premium_Ctr.Get()) {
    Premium_Card* cards[] = {passes->vip.Get(), passes->vip_Pass.Get(), passes->all.Get()};
    for (Premium_Card* card : cards)
      if (card && card->ProductId() == product) return card->CompletePurchase(product, reply);
  }
  const Main_Manager* hub = Main_Manager::inst.Get();
  const Dia_Panel* dia = hub ? hub->ShopDia_Panel.Get() : nullptr;
  if (!dia) return;
  // The panel's other list has cards with the same product ids, but one list is enough: the amount
  // credited comes from the reply, not from the card.
  for (const auto& card : dia->Dia_List)
    if (Shop_Dia* pack = card ? card->GetComponent<Shop_Dia>() : nullptr;
        pack && pack->diaProductID == product)
      return pack->BuyDiaSuccess(product, reply);
}

std::string Shop_Manager::CountdownText(int hours, int minutes, int seconds) {
  return fmt::format("{:02} : {:02} : {:02}", hours, minutes, seconds);
}

void Shop_Manager::Tick() {
  Now_Sec += 1;
  if (Now_Sec >= 60) {
    Now_Sec = 0;
    Now_Mins += 1;
    // Each minute the day's offers are checked against the server's date, so that they change
    // once as the day does, whether the lobby stays open over midnight or starts next day.
    if (Main_Manager* hub = Main_Manager::inst.Get()) hub->RenewDayily();
  }
  if (Now_Mins >= 60) {
    Now_Mins = 0;
    Now_Hour += 1;
    if (Now_Hour >= 24) Now_Hour = 0;
  }
  // Counts down to 23:59:59, not to midnight, so no borrowing between fields is needed: 16:54:50
  // leaves 07 : 05 : 09, and the day's last second shows zeros.
  Update_Hour = 23 - Now_Hour;
  Update_Mins = 59 - Now_Mins;
  Update_Sec = 59 - Now_Sec;
  const std::string text = CountdownText(int(Update_Hour), int(Update_Mins), int(Update_Sec));
  for (const auto& label : Tx_UpdateTime)
    if (engine::Text* t = label.Get()) t->SetPlainText(text);
}

engine::Routine Shop_Manager::Cor_ShopTimer() {
  while (true) {
    // Ticking before the wait fills the labels at once instead of a second later.
    Tick();
    co_await engine::Seconds(1.0f);
  }
}
