/*
 * Opening the popup renews the advert count if the date has changed, then draws the button from
 * it. A press goes from ShowAdButton through the reward video to CompleteAd, which grants the
 * energy and takes one off the count. The count is read from Player_Manager; changes go through
 * DBHelper when there is one and straight to the field when there is none.
 */
#include "economy/Energy_Pop.h"

#include "core/ServerTime.h"
#include "data/Player_Manager.h"
#include "economy/Energy_Rules.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/Main_Manager.h"
#include "lobby/pages/Main_Layer.h"
#include "online/Ad_Manager.h"
#include "online/DBHelper.h"
#include "online/InstallTracking.h"

namespace {

constexpr int kShopEnergySection = 3;

void Track(std::string_view event) {
  if (InstallTracking* tracking = InstallTracking::inst.Get()) tracking->TrackEvent(event);
}

}  // namespace

void Energy_Pop::OnEnable() {
  Track("REWARDVIDEO_ON_ENERGY");
  Player_Manager* player = Player_Manager::inst.Get();
  const ServerTime* clock = ServerTime::inst.Get();
  if (player && clock) {
    const auto now = clock->Now();
    if (energy_rules::AdvertRefillsReset(ServerTime::Parse_ToDateTime(player->Time_Energy_Refresh),
                                         now)) {
      if (DBHelper* db = DBHelper::inst.Get()) {
        // The time is stored along with the full count; without it, the next opening would reset
        // the count again.
        db->SaveEnergyRefreshTime(ServerTime::Parse_ToString(now));
        db->SaveEnergyRefreshCount(MAX_COUNT);
      } else {
        player->Time_Energy_Refresh = ServerTime::Parse_ToString(now);
        player->Energy_Refresh_Count = MAX_COUNT;
      }
    }
  }
  RefreshButton();
}

void Energy_Pop::RefreshButton() {
  const Player_Manager* player = Player_Manager::inst.Get();
  const int count = player ? player->Energy_Refresh_Count : 0;
  // The 5 is typed into the text, so it must change along with MAX_COUNT.
  if (engine::Text* t = Tx_Energe_Count.Get()) t->SetPlainText(std::to_string(count) + "/5");
  const bool open = count > MIN_COUNT;
  if (engine::Button* b = Btn_Ad.Get()) b->interactable = open;
  if (engine::Object* cover = Btn_Black.Get()) cover->SetActive(!open);
}

void Energy_Pop::ShowAdButton() {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player || player->Energy_Refresh_Count <= MIN_COUNT) return;
  Ad_Manager* ads = Ad_Manager::inst.Get();
  if (!ads) return;
  // The video ends later, when the popup may be gone, so the callback holds a handle and not a
  // bare pointer.
  const engine::Handle<Energy_Pop> self(this);
  ads->ShowRewardVideo([self] {
    if (Energy_Pop* pop = self.Get()) pop->CompleteAd();
  });
}

void Energy_Pop::CompleteAd() {
  Track("REWARDVIDEO_SHOW_ENERGY");
  Pop_Off();
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  player->AddEnergy_Nolimit(energy_rules::kAdvertEnergy);
  // The count is not tested here, because ShowAdButton has already refused a count of 0; 3 becomes
  // 2.
  const int left = player->Energy_Refresh_Count - 1;
  if (DBHelper* db = DBHelper::inst.Get())
    db->SaveEnergyRefreshCount(left);
  else
    player->Energy_Refresh_Count = left;
  RefreshButton();
}

void Energy_Pop::GotoShopEnergy() {
  Main_Manager* hub = Main_Manager::inst.Get();
  if (!hub) return;
  if (Main_Layer* layer = hub->Main_Layer.Get()) layer->FocusShop_Item(kShopEnergySection);
  Pop_Off();
  hub->StageInfo_Pop_Off(true);
}

void Energy_Pop::Pop_Off() {
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->Energy_Pop_Off();
}
