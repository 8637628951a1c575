/*
 * Runs the all-in-one pass: it counts as owned when either flag is set, and a purchase sets both
 * and marks the other two cards as owned.
 */
#include "economy/Premium_All.h"

#include "data/Player_Manager.h"
#include "economy/Premium_Ctr.h"
#include "economy/Premium_Vip.h"
#include "economy/Premium_Vip_Pass.h"

namespace {

bool HasEither() {
  const Player_Manager* player = Player_Manager::inst.Get();
  return player && (player->VIP || player->VVIP);
}

}  // namespace

bool Premium_All::Owned() const {
  return HasEither();
}

void Premium_All::InitVip() {
  ActiveHide(HasEither());
}

// The events come before AddPurchaseCount because they recognise a first purchase by a count of 0.
void Premium_All::BuyVipSuccess() {
  CompletionEvents(kAnalyticsIndex, true);
  if (Player_Manager* player = Player_Manager::inst.Get()) player->AddPurchaseCount();
  ActiveHide(true);
  SetVipMode();
}

void Premium_All::SetVipMode() {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  player->VIP = true;
  player->VVIP = true;
  // Follows the VIP flag, on which the energy cap depends.
  player->SetMaxEnergyCount();
  if (Premium_Ctr* section = Premium_Ctr::Current()) {
    if (Premium_Vip* vip = section->vip.Get()) vip->ActiveHide(true);
    if (Premium_Vip_Pass* pass = section->vip_Pass.Get()) pass->ActiveHide(true);
  }
  Premium_Ctr::RefreshStarTrack();
}
