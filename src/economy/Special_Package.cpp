/*
 * Draws one special offer by weight, records it in the player's profile and shows its card while
 * hiding the rest of the pool. Load_Package restores the stored offer or falls back to a new draw,
 * while the other two entry points always draw. Restore and draw both set Select_Idx, which
 * Active_Package then reads to switch the cards.
 */
#include "economy/Special_Package.h"

#include "data/Player_Manager.h"
#include "economy/Package.h"
#include "economy/Package_Offers.h"
#include "economy/Shop_Manager.h"
#include "engine/core/World.h"
#include "online/DBHelper.h"

void Special_Package::Load_Package() {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  const int stored = player->special_Package.pack;
  // A stored offer that no weight can draw (an edited record, a changed table) is drawn anew.
  const int j = stored - kFirstSpecialPackage;
  // With a first special type of 3, a stored 5 gives j = 2, while a stored 0 gives -3 and is
  // redrawn, which also clears the bought flag.
  if (j < 0 || size_t(j) >= Probability_Weight.size() || Probability_Weight[size_t(j)] < 1)
    return Refresh_Package();
  Select_Idx = stored;
  PackageType = static_cast<Package_Type>(stored);
  Active_Package();
}

void Special_Package::Refresh_Package() {
  // Cleared before the draw, because Set_Probability is what calls the save.
  if (Player_Manager* player = Player_Manager::inst.Get()) player->special_Package.Buy = false;
  Set_Probability();
  Active_Package();
}

void Special_Package::Select_Package() {
  Set_Probability();
  Active_Package();
}

void Special_Package::Set_Probability() {
  Probability_Sum.clear();
  int sum = 0;
  // Negative weights add nothing: 5, -2, 3 gives sums 5, 5, 8.
  for (const int w : Probability_Weight) Probability_Sum.push_back(sum += std::max(0, w));
  engine::Random& random = world().random();
  const int type = DrawSpecialOffer(
      Probability_Weight, [&random](int low, int high) { return random.Range(low, high + 1); });
  Player_Manager* player = Player_Manager::inst.Get();
  if (type < 0 || !player) return;  // no weights: the stored offer stays
  PackageType = static_cast<Package_Type>(type);
  Select_Idx = type;
  player->special_Package.pack = type;
  if (DBHelper* db = DBHelper::inst.Get()) db->SavePackage_SpecialPack();
}

void Special_Package::Active_Package() {
  for (size_t i = 0; i < List_Package_Pooling.size(); ++i)
    if (Package* card = List_Package_Pooling[i].Get()) {
      // An index of -1 matches no card, so all are hidden.
      card->object().SetActive(int(i) == Select_Idx);
      if (int(i) == Select_Idx) card->Check_Buy();
    }
  const Shop_Manager* shop = Shop_Manager::inst.Get();
  if (shop && shop->OpenState) Open_Package_Ani();
}

void Special_Package::Open_Package_Ani() {
  if (Select_Idx < 0 || size_t(Select_Idx) >= List_Package_Pooling.size()) return;
  if (Package* card = List_Package_Pooling[size_t(Select_Idx)].Get()) card->Open_Package_Ani();
}
