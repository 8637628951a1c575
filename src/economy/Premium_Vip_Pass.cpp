/*
 * Runs the VVIP pass; its grant sets the flag, marks the all-in-one card as owned and redraws the
 * star track.
 */
#include "economy/Premium_Vip_Pass.h"

#include "data/Player_Manager.h"
#include "economy/Premium_All.h"
#include "economy/Premium_Ctr.h"

namespace {

bool HasVvip() {
  const Player_Manager* player = Player_Manager::inst.Get();
  return player && player->VVIP;
}

}  // namespace

bool Premium_Vip_Pass::Owned() const {
  return HasVvip();
}

void Premium_Vip_Pass::InitVip_pass() {
  ActiveHide(HasVvip());
}

void Premium_Vip_Pass::BuyVip_passSuccess() {
  // Has to precede AddPurchaseCount, or a first purchase would be reported as a later one.
  CompletionEvents(kAnalyticsIndex, false);
  if (Player_Manager* player = Player_Manager::inst.Get()) player->AddPurchaseCount();
  ActiveHide(true);
  SetVVipMode();
}

void Premium_Vip_Pass::SetVVipMode() {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  player->VVIP = true;
  if (Premium_Ctr* section = Premium_Ctr::Current())
    if (Premium_All* all = section->all.Get()) all->ActiveHide(true);
  // Comes after the flag is set, so the track is redrawn with VVIP on.
  Premium_Ctr::RefreshStarTrack();
}
