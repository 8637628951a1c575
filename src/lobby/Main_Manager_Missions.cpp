// The hub's daily missions, emergency call and star track: their popups, red dots and the
// start-up checks.

#include "battle/flow/Sound_1_Manager.h"
#include "cards/RandomCard_Pop.h"
#include "data/Player_Manager.h"
#include "economy/Emergency_Manager.h"
#include "economy/achievements/Stage_Achive.h"
#include "economy/missions/DayilyMission_Manager.h"
#include "economy/missions/DayilyMission_Pop.h"
#include "economy/missions/EmergencyOneMore_Pop.h"
#include "economy/missions/Emergency_Pop.h"
#include "engine/ui/kit/Popup.h"
#include "lobby/Main_Manager.h"
#include "platform/Preferences.h"

namespace {

// Searches the popup's children as well, because the component need not be on the popup's root
// object. Returns null for an empty slot.
template <class T>
T* PopupPart(const Main_Manager& hub, int index) {
  engine::Object* popup = hub.Popup(index);
  return popup ? popup->GetComponentInChildren<T>(true) : nullptr;
}

// True between reaching the goal and taking the reward. With a goal of 3, a count of 2 gives
// false, and 3 or more gives true until Reward is set.
bool Claimable(const core::Dayily_Mission& mission) {
  return mission.Current_Count >= mission.Goal_Count && !mission.Reward;
}

}  // namespace

// The emergency call is initialised before the missions are checked, because a new day found by
// that check refreshes the call. Without the missions manager no new day is reported, and the call
// keeps its state.
void Main_Manager::StartUp_DailyThings() {
  Emergency_Manager* emergency = Emergency_Manager::inst.Get();
  if (emergency) emergency->InitEmergency();
  DayilyMission_Manager* missions = DayilyMission_Manager::inst.Get();
  // The missions keep the date of the last new day, so they tell the call about one too.
  const bool new_day = missions && missions->Check_DayilyMission();
  if (new_day && emergency) emergency->Refresh_Call_NewDay();
}

// ---- Daily missions ------------------------------------------------------------------------

void Main_Manager::DayilyMission_Pop_On() {
  // Acknowledged before the popup opens, so the red dot is already off while the player looks at
  // the list.
  DailyMission_OpenCheck();
  OpenPopup(lobby_popup::kDayilyMission);
  if (auto* pop = PopupPart<DayilyMission_Pop>(*this, lobby_popup::kDayilyMission))
    pop->Set_DailyMission();
}

// The dot is worked out again on closing: a mission that became claimable while the popup was open
// has not been acknowledged yet and lights it.
void Main_Manager::DayilyMission_Pop_Off() {
  ClosePopup_Animated(lobby_popup::kDayilyMission);
  CheckNotice_Daily();
}

// The dot is on when at least one mission is claimable and not yet acknowledged. If missions 0 and
// 2 are claimable and only 0 is acknowledged, mission 2 turns it on. SetDaily_Mission runs before
// the acknowledgements are read.
void Main_Manager::CheckNotice_Daily() {
  SetDaily_Mission();
  const Player_Manager* player = Player_Manager::inst.Get();
  bool on = false;
  if (player)
    for (size_t i = 0; i < player->Dayily_Missions.size(); ++i)
      if (Claimable(player->Dayily_Missions[i]) && !GetDaily_Mission_Noti(static_cast<int>(i)))
        on = true;
  // Without a profile the flag is still false here, so the dot is switched off and not left in its
  // old state.
  if (Noti_DailyMission) Noti_DailyMission->SetActive(on);
}

// Opening the popup acknowledges every claimable mission: the dot stays off until the next
// day, even while their rewards wait.
void Main_Manager::DailyMission_OpenCheck() {
  if (Noti_DailyMission) Noti_DailyMission->SetActive(false);
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  // Bounded by both lists, since their lengths may differ: with 3 flags and 5 missions only
  // indices 0 to 2 are visited. Missions not yet claimable keep their flag clear and can light the
  // dot later.
  for (size_t i = 0; i < Daily_Mission_Noti.size() && i < player->Dayily_Missions.size(); ++i)
    if (Claimable(player->Dayily_Missions[i]) && !GetDaily_Mission_Noti(static_cast<int>(i)))
      SetDaily_Mission_NotiState(static_cast<int>(i), true);
}

// ---- Emergency call ------------------------------------------------------------------------

void Main_Manager::Emergency_Pop_On() {
  // Same order as for the missions: acknowledge, open, then fill.
  Emergency_OpenCheck();
  OpenPopup(lobby_popup::kEmergency);
  if (auto* pop = PopupPart<Emergency_Pop>(*this, lobby_popup::kEmergency)) pop->Set_Emergency();
}

// The popup's timer is stopped before closing begins. The dot is then worked out again, in case
// the call was cleared while the popup was open.
void Main_Manager::Emergency_Pop_Off() {
  if (auto* pop = PopupPart<Emergency_Pop>(*this, lobby_popup::kEmergency)) pop->Stop_Timer();
  ClosePopup_Animated(lobby_popup::kEmergency);
  CheckNotice_Emergency();
}

// The sound plays in either case, but the content is set again only if the popup is showing. A
// closed one is filled by Emergency_Pop_On when it next opens.
void Main_Manager::RefreshEmergency_Pop() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_PopOn();
  if (!PopupActive(lobby_popup::kEmergency)) return;
  if (auto* pop = PopupPart<Emergency_Pop>(*this, lobby_popup::kEmergency)) pop->Set_Emergency();
}

// Both callbacks are moved into the popup. If the component isn't found, neither of them is
// called.
void Main_Manager::EmergencyOneMorePop_On(std::function<void()> s, std::function<void()> e) {
  OpenPopup(lobby_popup::kEmergencyOneMore);
  if (auto* pop = PopupPart<EmergencyOneMore_Pop>(*this, lobby_popup::kEmergencyOneMore))
    pop->OnEmergencyOneMore(std::move(s), std::move(e));
}

void Main_Manager::EmergencyOneMorePop_Off() {
  HidePopup(lobby_popup::kEmergencyOneMore);
}

void Main_Manager::RandomCard_Pop_Emergency(int grade, int count, int price) {
  OpenPopup(lobby_popup::kRandomCard);
  if (RandomCard_Pop) RandomCard_Pop->SetPop_Emergency_Reward(grade, count, price);
}

// A call is waiting when it is cleared and its reward not yet taken. The dot shows only while that
// holds and the player has not acknowledged it by opening the popup.
void Main_Manager::CheckNotice_Emergency() {
  const Player_Manager* player = Player_Manager::inst.Get();
  const bool waiting = player && player->Emergency_Call.Clear && !player->Emergency_Call.Reward;
  if (Noti_Emergency) Noti_Emergency->SetActive(waiting && !GetEmergency_Noti());
}

void Main_Manager::Emergency_OpenCheck() {
  if (Noti_Emergency) Noti_Emergency->SetActive(false);
  const Player_Manager* player = Player_Manager::inst.Get();
  const bool waiting = player && player->Emergency_Call.Clear && !player->Emergency_Call.Reward;
  // The flag is written only when it changes, and only for a waiting call. Setting it earlier
  // would hide the dot once the call is cleared.
  if (waiting && !GetEmergency_Noti()) SetEmergency_Noti_State(true);
}

// ---- Star track ----------------------------------------------------------------------------

void Main_Manager::UpdateStageAchive() {
  if (Star_Achive) Star_Achive->SetAchive();
}

// This popup is held by its own handle and not by a lobby_popup index, so the sound and the
// opening are handled here and not by OpenPopup.
void Main_Manager::StarAchive_Pop_On() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_PopOn();
  engine::Object* popup = StarAchive_Pop.Get();
  if (!popup) return;
  // A popup without the engine's Popup component is simply switched on; StarAchive_Pop_Off has the
  // matching fallback.
  if (auto* animated = popup->GetComponent<engine::Popup>())
    animated->Open();
  else
    popup->SetActive(true);
  // Filled on every opening, so the track shows the current progress.
  UpdateStageAchive();
}

// The closing sound plays even when there is no popup to close.
void Main_Manager::StarAchive_Pop_Off() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_PopOff();
  engine::Object* popup = StarAchive_Pop.Get();
  if (!popup) return;
  if (auto* animated = popup->GetComponent<engine::Popup>())
    animated->Close();
  else
    popup->SetActive(false);
}
