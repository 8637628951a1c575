// The hub's operations for the popups of the part and stage map: stage information, part map,
// boss collection, boss information and part clear, opened and closed by their fixed index.

#include "lobby/Main_Manager.h"

#include "lobby/map/BossCollection_Pop.h"
#include "lobby/map/BossInfo_Pop.h"
#include "lobby/map/PartClear_Pop.h"
#include "lobby/map/StageInfo_Pop.h"
#include "lobby/map/StageSelect_pop.h"
#include "lobby/pages/Title.h"
#include "online/DBHelper.h"

namespace {

// The component of the popup in slot `index`, once it is open.
template <class T>
T* Filled(const Main_Manager& hub, int index) {
  engine::Object* popup = hub.Popup(index);
  return popup ? popup->GetComponent<T>() : nullptr;
}

}  // namespace

void Main_Manager::StageInfo_Pop_On(bool Open) {
  OpenPopup(lobby_popup::kStageInfo);
  if (auto* info = Filled<StageInfo_Pop>(*this, lobby_popup::kStageInfo)) info->SetStageinfo(Open);
}
// The icons have drawn the counts that were read before, say at the start of the game; they
// would keep those, without the clear just won, if the fresh reading were not handed to them.
void Main_Manager::LoadStageRank() {
  if (DBHelper::inst) StartRoutine(Cor_LoadStageRank());
}
engine::Routine Main_Manager::Cor_LoadStageRank() {
  DBHelper* db = DBHelper::inst.Get();
  if (!db) co_return;
  co_await DBHelper::WaitUntuilFirebaseProcessDone(db->LoadStageRank());
  if (Title) Title->RefreshClearCounts();
}

void Main_Manager::StageInfo_Pop_Off(bool mute) {
  ClosePopup_Animated(lobby_popup::kStageInfo, !mute);
}

void Main_Manager::StageSelectPop_On() {
  OpenPopup(lobby_popup::kStageSelect);
  if (auto* select = Filled<StageSelect_pop>(*this, lobby_popup::kStageSelect))
    select->StageSelect_Pop_On();
}
void Main_Manager::StageSelectPop_Off() {
  HidePopup(lobby_popup::kStageSelect);
}

void Main_Manager::BossCollection_Pop_On() {
  OpenPopup(lobby_popup::kBossCollection);
  if (auto* collection = Filled<BossCollection_Pop>(*this, lobby_popup::kBossCollection))
    collection->SetBossCollection();
}
void Main_Manager::BossCollection_Pop_Off() {
  ClosePopup_Animated(lobby_popup::kBossCollection);
}

void Main_Manager::BossInfo_Pop_On(int partNum, int index) {
  OpenPopup(lobby_popup::kBossInfo);
  if (auto* info = Filled<BossInfo_Pop>(*this, lobby_popup::kBossInfo))
    info->SetBossInfo(partNum, index);
}
void Main_Manager::BossInfo_Pop_On(const BossInfo_Data& boss) {
  OpenPopup(lobby_popup::kBossInfo);
  if (auto* info = Filled<BossInfo_Pop>(*this, lobby_popup::kBossInfo)) info->SetBossInfo(boss);
}
void Main_Manager::BossInfo_Pop_Off() {
  ClosePopup_Animated(lobby_popup::kBossInfo);
}

void Main_Manager::PartClear_Pop_On() {
  OpenPopup(lobby_popup::kPartClear);
  SetPartPopup(true);
  if (auto* clear = Filled<PartClear_Pop>(*this, lobby_popup::kPartClear))
    clear->SetPartClear_Pop();
}

void Main_Manager::Energy_Pop_On() {
  OpenPopup(lobby_popup::kEnergy);
}

void Main_Manager::PartClear_Pop_Off() {
  ClosePopup_Animated(lobby_popup::kPartClear);
  if (Title) Title->SetPartBubble();
}
