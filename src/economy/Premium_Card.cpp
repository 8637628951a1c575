/*
 * Carries a pass purchase from the button to its completion. PressBuy checks the connection and
 * ownership, StartStorePurchase asks the store, and CompletePurchase shows the reward and calls
 * the derived card's Completed, which grants the pass.
 */
#include "economy/Premium_Card.h"

#include "cards/RewardBoxManager.h"
#include "data/Player_Manager.h"
#include "economy/Purchase_Store.h"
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

// Without a store the label keeps the text it was built with.
void Premium_Card::OnStart() {
  if (const Purchase_Store* store = Purchase_Store::inst.Get())
    if (engine::Text* t = priceText.Get()) t->SetPlainText(store->PriceText(ProductId()));
}

void Premium_Card::ActiveHide(bool isActive) {
  for (const auto& mark : hide_Arr)
    if (engine::Object* o = mark.Get()) o->SetActive(isActive);
}

void Premium_Card::PressBuy() {
  const engine::Handle<Premium_Card> self(this);
  const auto connected = [self] {
    Premium_Card* card = self.Get();
    if (!card) return HideSpinner();
    // Ownership is tested once the connection is confirmed, not at the tap, so a pass granted in
    // between is still refused and its mark put right.
    if (card->Owned()) {
      HideSpinner();
      return card->ActiveHide(true);
    }
    card->StartStorePurchase();
  };
  const auto offline = [] {
    if (Main_Manager* hub = Main_Manager::inst.Get()) hub->InternetPop_On();
  };
  // With no DBHelper to ask, the player is treated as offline.
  if (DBHelper* db = DBHelper::inst.Get())
    db->CheckInternetState(connected, offline, true);
  else
    offline();
}

void Premium_Card::StartStorePurchase() {
  Purchase_Store* store = Purchase_Store::inst.Get();
  // Leaves before the attempt event, so no attempt is counted when there is no store to ask.
  if (!store) return HideSpinner();
  if (!AttemptAtCompletion()) AttemptEvent();
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On();
  const engine::Handle<Premium_Card> self(this);
  store->Buy(
      ProductId(),
      [self](const std::string& id, const std::string& reply) {
        if (Premium_Card* card = self.Get())
          card->CompletePurchase(id, reply);
        else
          HideSpinner();
      },
      [self] {
        if (Premium_Card* card = self.Get()) card->PurchaseFailed();
      });
}

void Premium_Card::CompletePurchase(const std::string& product_id, const std::string& reply) {
  if (InstallTracking* tracking = InstallTracking::inst.Get()) tracking->TrackEvent(product_id);
  // Sent ahead of Completed, so the attempt is still reported before the success.
  if (AttemptAtCompletion()) AttemptEvent();
  // The popup sets the flags as it lays out the reply; the card's completion follows.
  if (RewardBoxManager* rewards = RewardBoxManager::inst.Get()) rewards->RewardPackage(reply);
  Completed();
  HideSpinner();
}

void Premium_Card::PurchaseFailed() {
  HideSpinner();
}

void Premium_Card::AttemptEvent() const {
  if (Analytics_Manager* stats = Analytics_Manager::inst.Get())
    stats->Pur_inaap_try(AnalyticsIndex(), 1);
}

// Call this before raising purchaseCount, since a count of 0 marks the first purchase. A first
// purchase sends the first event and the success event, or the first event alone with
// `first_only`; a later one sends success alone. With no player it counts as a later one.
void Premium_Card::CompletionEvents(int index, bool first_only) const {
  const Player_Manager* player = Player_Manager::inst.Get();
  Analytics_Manager* stats = Analytics_Manager::inst.Get();
  const bool first = player && player->purchaseCount == 0;
  if (first) {
    if (stats) stats->Pur_inaap_first(index, 1, price);
    if (InstallTracking* tracking = InstallTracking::inst.Get())
      tracking->TrackEvent("pur_inaap_first");
  }
  if (stats && !(first_only && first)) stats->Pur_inaap_success(index, 1, price);
}
