/*
 * Keeps the shop's individual offer: a package kind that is stored for the player and shown as the
 * one active card of a pool. Load_Package restores the stored kind or lets Refresh_Package choose
 * a new one; both end in Set_Package, which updates the record, the cards and the save. Select_Idx
 * holds the kind for Open_Package_Ani.
 */
#include "economy/Individaul_Package.h"

#include "core/ServerTime.h"
#include "data/Player_Manager.h"
#include "economy/Package.h"
#include "economy/Package_Offers.h"
#include "economy/Shop_Manager.h"
#include "economy/Special_Package.h"
#include "engine/core/World.h"
#include "online/Analytics_Manager.h"
#include "online/DBHelper.h"
#include "online/InstallTracking.h"

namespace {

// A stored offer outside the package kinds (an edited or damaged record) is chosen anew.
bool KnownPackage(int type) {
  return type >= 0 && type < kPackageTypes;
}

}  // namespace

void Individaul_Package::Load_Package() {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  const int stored = player->individual_Package.pack;
  if (!KnownPackage(stored)) return Refresh_Package();
  Set_Package(stored);
}

void Individaul_Package::Refresh_Package() {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  // Cleared before Set_Package, which calls Check_Buy on the card and saves the pack.
  player->individual_Package.Buy = false;
  const ServerTime* clock = ServerTime::inst.Get();
  engine::Random& random = world().random();
  // Range gets high + 1 so that high itself can be drawn.
  const auto draw = [&random](int low, int high) { return random.Range(low, high + 1); };
  const auto upgradable = [player](int level, int count) {
    return player->Check_UpdagrePossible(level, count);
  };
  const Individual_Offer offer =
      ChooseIndividualOffer(*player, Weekday(clock ? clock->Now() : 0), draw, upgradable);
  if (offer.beginner_changed)
    if (DBHelper* db = DBHelper::inst.Get()) db->SavePackage_Beginner();
  Set_Package(offer.pack);
  const Shop_Manager* shop = Shop_Manager::inst.Get();
  // With the shop closed, the offer changes without an animation.
  if (shop && shop->OpenState) Open_Package_Ani();
}

void Individaul_Package::Set_Package(int type) {
  if (!KnownPackage(type)) return;
  PackageType = static_cast<Package_Type>(type);
  Select_Idx = type;
  if (Player_Manager* player = Player_Manager::inst.Get()) player->individual_Package.pack = type;
  // A card's place in the pool is its package kind, so the pool must keep that order.
  for (size_t i = 0; i < List_Package_Pooling.size(); ++i)
    if (Package* card = List_Package_Pooling[i].Get()) {
      card->object().SetActive(int(i) == type);
      if (int(i) == type) card->Check_Buy();
    }
  if (DBHelper* db = DBHelper::inst.Get()) db->SavePackage_IndividaulPack();
}

void Individaul_Package::Open_Package_Ani() {
  if (Select_Idx < 0 || size_t(Select_Idx) >= List_Package_Pooling.size()) return;
  Package* card = List_Package_Pooling[size_t(Select_Idx)].Get();
  // Both reports below are sent only when the card is there and ready.
  if (!card || !card->Ready()) return;
  card->Open_Package_Ani();
  if (InstallTracking* tracking = InstallTracking::inst.Get()) tracking->TrackEvent("mar_enter");
  const Shop_Manager* shop = Shop_Manager::inst.Get();
  const Special_Package* special = shop ? shop->SpecialPackage.Get() : nullptr;
  // The second value is -1 when there is no special package to name.
  if (Analytics_Manager* stats = Analytics_Manager::inst.Get())
    stats->Mar_enter(Select_Idx, special ? special->Select_Idx : -1);
}
