/*
 * Runs the VIP pass, from its owned mark to the grant, which also fills up energy.
 */
#include "economy/Premium_Vip.h"

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "economy/Premium_All.h"
#include "economy/Premium_Ctr.h"

namespace {

bool HasVip() {
  const Player_Manager* player = Player_Manager::inst.Get();
  return player && player->VIP;
}

}  // namespace

bool Premium_Vip::Owned() const {
  return HasVip();
}

void Premium_Vip::InitVip() {
  ActiveHide(HasVip());
}

void Premium_Vip::BuyVipSuccess() {
  CompletionEvents(kAnalyticsIndex, false);
  if (Player_Manager* player = Player_Manager::inst.Get()) player->AddPurchaseCount();
  // SetVipMode is static and marks only the all-in-one card, so this card marks itself.
  ActiveHide(true);
  SetVipMode();
  if (Data_Manager* data = Data_Manager::inst.Get()) data->AC_VIP.Raise();
}

void Premium_Vip::SetVipMode() {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  player->VIP = true;
  player->SetMaxEnergyCount();
  const int cap = core::EnergyCap(true);
  // Tops up without ever taking away: 32 of 50 gains 18, while 60 stays at 60.
  if (player->Energy < cap) player->AddEnergy(cap - player->Energy);
  if (Premium_Ctr* section = Premium_Ctr::Current())
    if (Premium_All* all = section->all.Get()) all->ActiveHide(true);
}
