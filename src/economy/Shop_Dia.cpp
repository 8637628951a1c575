/*
 * Sells one dia pack: the button checks the connection, hands the product to the store, and the
 * store's answer comes back to BuyDiaSuccess or BuyDiaFailed. Success changes the player in memory
 * from the service's reply and then refreshes the hub's dia packs. The callbacks hold handles, not
 * pointers, because the card may be gone by the time an answer arrives.
 */
#include "economy/Shop_Dia.h"

#include <nlohmann/json.hpp>

#include "battle/flow/Bezier_Controller.h"
#include "cards/RewardBoxManager.h"
#include "core/Product_Type.h"
#include "data/Player_Manager.h"
#include "economy/Purchase_Store.h"
#include "economy/Shop_Products.h"
#include "engine/ui/Text.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "online/Analytics_Manager.h"
#include "online/DBHelper.h"
#include "online/InstallTracking.h"

namespace {

void HideSpinner() {
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
}

}  // namespace

void Shop_Dia::OnStart() {
  if (const Purchase_Store* store = Purchase_Store::inst.Get())
    if (engine::Text* t = textPrice.Get()) t->SetPlainText(store->PriceText(diaProductID));
}

// The pack's place in the table is also its place in PurchaseDia. Without a player, or with no
// entry for the pack, the ordinary amount is returned.
int Shop_Dia::DiamondProductIDToReward(const std::string& key) {
  const auto& packs = DiaPacks();
  const Player_Manager* player = Player_Manager::inst.Get();
  for (size_t i = 0; i < packs.size(); ++i) {
    if (packs[i].id != key) continue;
    const bool first = player && i < player->PurchaseDia.size() && player->PurchaseDia[i] == 0;
    return first ? packs[i].first_dia : packs[i].dia;
  }
  return 0;
}

void Shop_Dia::ShopDiaButton() {
  if (Analytics_Manager* stats = Analytics_Manager::inst.Get())
    stats->Pur_inaap_try(kAnalyticsIndex, count);
  const engine::Handle<Shop_Dia> self(this);
  const auto connected = [self] {
    Shop_Dia* card = self.Get();
    Purchase_Store* store = Purchase_Store::inst.Get();
    if (!card || !store) return HideSpinner();
    if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On();
    store->Buy(
        card->diaProductID,
        [self](const std::string& id, const std::string& reply) {
          if (InstallTracking* tracking = InstallTracking::inst.Get()) tracking->TrackEvent(id);
          if (Shop_Dia* c = self.Get()) c->BuyDiaSuccess(id, reply);
        },
        [self] {
          if (Shop_Dia* c = self.Get()) c->BuyDiaFailed();
        });
  };
  // Also runs when there is no DBHelper to ask, so the player still gets the connection popup.
  const auto offline = [] {
    if (Main_Manager* hub = Main_Manager::inst.Get()) hub->InternetPop_On();
  };
  if (DBHelper* db = DBHelper::inst.Get())
    db->CheckInternetState(connected, offline, true);
  else
    offline();
}

// Shop_Manager also calls this for a purchase completed later, so it must not rely on
// ShopDiaButton having run just before.
void Shop_Dia::BuyDiaSuccess(const std::string& /*buySuccessId*/, const std::string& reply) {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return HideSpinner();
  Analytics_Manager* stats = Analytics_Manager::inst.Get();
  // Must be tested before AddPurchaseCount below, or the first purchase could no longer be told
  // from later ones.
  if (player->purchaseCount == 0) {
    if (stats) stats->Pur_inaap_first(kAnalyticsIndex, count, price);
    if (InstallTracking* tracking = InstallTracking::inst.Get())
      tracking->TrackEvent("pur_inaap_first");
  }
  if (stats) stats->Pur_inaap_success(kAnalyticsIndex, count, price);
  player->AddPurchaseCount();
  HideSpinner();
  // The service has stored the dia and the pack's count; this is the same change in memory, as
  // the service counted it (the profile's own count may differ from what is stored).
  int dia = 0;
  // Dia entries are added up, so a reply listing 80 twice credits 160. Entries of other kinds are
  // passed over.
  for (const auto& [type, amount] : RewardBoxManager::ReadPackageReply(reply))
    if (type == static_cast<int>(Product_Type::PRODUCT_DIA)) dia += amount;
  player->AddDia_Local(dia);
  if (Bezier_Controller* fly = Bezier_Controller::inst.Get()) fly->StartBezier(1, 5, 1, false);
  if (Index >= 0 && size_t(Index) < player->PurchaseDia.size()) {
    // Parsing without exceptions turns a malformed reply into a value that is not an object, and
    // the count then simply goes up by one.
    const auto read = nlohmann::json::parse(reply, nullptr, false);
    const auto stored = read.is_object() ? read.find("PurchaseDia") : read.end();
    // This count is the player's PurchaseDia entry and hides the card's own count field, which was
    // used for the reports above.
    int& count = player->PurchaseDia[size_t(Index)];
    count = stored != read.end() && stored->is_number_integer() ? stored->get<int>() : count + 1;
  }
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->Refresh_DiaPack();
}

void Shop_Dia::BuyDiaFailed() {
  HideSpinner();
}
