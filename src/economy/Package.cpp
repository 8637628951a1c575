/*
 * Runs a shop card from its price texts to a finished purchase. Buy_Item asks for the connection,
 * then hands the store callbacks that reach the card again through a Handle, because the card may
 * be destroyed while an answer is awaited. A completed purchase goes through CompletePurchase,
 * which marks the sale in Player_Manager before RewardBoxManager gets the reply. Check_Buy reads
 * those same records, so a card started later shows as sold too.
 */
#include "economy/Package.h"

#include <fmt/format.h>

#include <cmath>

#include "cards/RewardBoxManager.h"
#include "data/Player_Manager.h"
#include "economy/Purchase_Store.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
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

// The pointer leads into the player's own record, so a write through it changes the profile in
// memory. Any value but special_Package gets the individual record.
core::Package_ItemInfo* Offer(Player_Manager& player, ShopPackage_Type shop) {
  return shop == ShopPackage_Type::special_Package ? &player.special_Package
                                                   : &player.individual_Package;
}

}  // namespace

void Package::OnStart() {
  if (const Purchase_Store* store = Purchase_Store::inst.Get()) {
    const std::string text = store->PriceText(packageName);
    if (engine::Text* t = textPrice.Get()) t->SetPlainText(text);
  }
  if (engine::Text* t = textOriginalPrice.Get())
    t->SetPlainText(OriginalPriceText(price, priceDiscount));
  Check_Buy();
}

void Package::OnEnable() {
  ready_ = true;
  if (engine::Object* part = opening.Get()) part->SetLocalScale(glm::vec3(1.0f));
}

// For 1.99 at a discount of 0.5 the quotient is 3.98, rounded up to 4 and less a cent: "$3.99". A
// discount of 1 or more would divide by zero or turn the price negative, so it gives an empty
// text, as does a card without a discount. The max keeps the result from falling below the store
// price.
std::string Package::OriginalPriceText(double price, double discount) {
  if (price <= 0.0 || discount <= 0.0 || discount >= 1.0) return {};
  // Up to the next whole dollar less a cent, as shop prices read.
  const double original = std::ceil(price / (1.0 - discount)) - 0.01;
  return fmt::format("${:.2f}", std::max(original, price));
}

// A special offer goes by its Buy flag alone and ignores the type. Starter_Buy counts only while
// the stored individual offer is the starter pack and the card is one as well. Without a player
// the card stays open for sale.
bool Package::Sold(ShopPackage_Type shop, Package_Type type) {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return false;
  if (shop == ShopPackage_Type::special_Package) return player->special_Package.Buy;
  return player->individual_Package.Buy ||
         (player->individual_Package.pack == static_cast<int>(Package_Type::PACKAGE_STARTER) &&
          type == Package_Type::PACKAGE_STARTER && player->Starter_Buy);
}

void Package::Check_Buy() {
  ActiveHide(Sold(shopType, Type));
}

void Package::ActiveHide(bool isActive) {
  for (const auto& mark : Hide_List)
    if (engine::Object* o = mark.Get()) o->SetActive(isActive);
  if (engine::Button* b = button.Get()) b->interactable = !isActive;
}

// Clearing ready_ keeps repeated calls from restarting the spring. OnEnable sets it again and
// restores full scale, so each showing can play it once.
void Package::Open_Package_Ani() {
  engine::Object* part = opening.Get();
  if (!ready_ || !part) return;
  ready_ = false;
  // The card springs open from a squashed lid.
  part->SetLocalScale({0.6f, 0.6f, 1.0f});
  engine::tween::Scale(*part, 1.0f, 0.45f).SetEase(engine::tween::Ease::kOutBack);
}

// The try is reported before the connection check, so attempts made offline are counted too.
void Package::Buy_Item() {
  if (Analytics_Manager* stats = Analytics_Manager::inst.Get())
    stats->Pur_inaap_try(static_cast<int>(Type), 1);
  const engine::Handle<Package> self(this);
  const auto connected = [self] {
    Package* card = self.Get();
    Purchase_Store* store = Purchase_Store::inst.Get();
    // The check may answer after the card or the store is gone; then nothing is bought.
    if (!card || !store) return HideSpinner();
    if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On();
    store->Buy(
        card->packageName,
        [self](const std::string& id, const std::string& reply) {
          if (Package* c = self.Get())
            c->CompletePurchase(id, reply);
          else
            HideSpinner();
        },
        [self] {
          if (Package* c = self.Get()) c->Buy_ItemFailed();
        },
        static_cast<int>(card->shopType));
  };
  const auto offline = [] {
    if (Main_Manager* hub = Main_Manager::inst.Get()) hub->InternetPop_On();
  };
  // Without a DBHelper the connection can't be checked, which is treated as being offline.
  if (DBHelper* db = DBHelper::inst.Get())
    db->CheckInternetState(connected, offline, true);
  else
    offline();
}

void Package::CompletePurchase(const std::string& product_id, const std::string& reply) {
  if (InstallTracking* tracking = InstallTracking::inst.Get()) {
    tracking->TrackEvent(product_id);
    tracking->TrackEvent("pur_inaap_success");
  }
  // The records are updated before the reply goes on to the reward popup.
  Buy_ItemSuccess();
  HideSpinner();
  if (RewardBoxManager* rewards = RewardBoxManager::inst.Get()) rewards->RewardPackage(reply);
}

void Package::Buy_ItemSuccess() {
  // The card is marked sold before the player check, so it closes even when there is no profile to
  // update.
  ActiveHide(true);
  HideSpinner();
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  const int type = static_cast<int>(Type);
  Analytics_Manager* stats = Analytics_Manager::inst.Get();
  // This must come before AddPurchaseCount, which would end the zero that marks a first purchase.
  // A first purchase is reported both as first and as success.
  if (player->purchaseCount == 0) {
    if (stats) stats->Pur_inaap_first(type, 1, price);
    if (InstallTracking* tracking = InstallTracking::inst.Get())
      tracking->TrackEvent("pur_inaap_first");
  }
  if (stats) stats->Pur_inaap_success(type, 1, price);
  player->AddPurchaseCount();
  // The service has stored these flags with the goods, by the same rule: the card's own offer
  // when it still holds the package (it may have been re-rolled while the sheet was open),
  // else the other offer when that one does.
  core::Package_ItemInfo* own = Offer(*player, shopType);
  core::Package_ItemInfo* other = Offer(*player, shopType == ShopPackage_Type::special_Package
                                                     ? ShopPackage_Type::individual_Package
                                                     : ShopPackage_Type::special_Package);
  if (own->pack == type)
    own->Buy = true;
  else if (other->pack == type)
    other->Buy = true;
  // The comparison leans on the enum's order: a type added below PACKAGE_BEGINNER_3 would set
  // Beginner_Buy as well. ChooseIndividualOffer reads this flag to leave the beginner sequence.
  if (Type <= Package_Type::PACKAGE_BEGINNER_3) player->Beginner_Buy = true;
  if (Type == Package_Type::PACKAGE_STARTER) player->Starter_Buy = true;
}

void Package::Buy_ItemFailed() {
  HideSpinner();
}
