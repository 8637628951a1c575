/*
 * Gives the pass cards a way to reach each other and the star track, and sets their owned marks at
 * the start.
 */
#include "economy/Premium_Ctr.h"

#include "economy/Premium_All.h"
#include "economy/Premium_Vip.h"
#include "economy/Premium_Vip_Pass.h"
#include "economy/Shop_Manager.h"
#include "economy/achievements/Stage_Achive.h"
#include "lobby/Main_Manager.h"

Premium_Ctr* Premium_Ctr::Current() {
  Shop_Manager* shop = Shop_Manager::inst.Get();
  return shop ? shop->premium_Ctr.Get() : nullptr;
}

void Premium_Ctr::RefreshStarTrack() {
  if (Main_Manager* hub = Main_Manager::inst.Get())
    if (Stage_Achive* track = hub->Star_Achive.Get()) track->RefreshVip();
}

// The builder must have filled the handles by now; a card that was not built is skipped.
void Premium_Ctr::OnStart() {
  if (Premium_Vip* card = vip.Get()) card->InitVip();
  if (Premium_Vip_Pass* card = vip_Pass.Get()) card->InitVip_pass();
  if (Premium_All* card = all.Get()) card->InitVip();
}
