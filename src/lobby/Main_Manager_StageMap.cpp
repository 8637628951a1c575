// The hub's operations for the popups of the part and stage map: stage information, part map,
// boss collection, boss information and part clear, opened and closed by their fixed index.

#include "lobby/Main_Manager.h"

#include "lobby/pages/Title.h"

void Main_Manager::StageInfo_Pop_On(bool /*Open*/) {
  OpenPopup(lobby_popup::kStageInfo);
}
void Main_Manager::StageInfo_Pop_Off(bool mute) {
  ClosePopup_Animated(lobby_popup::kStageInfo, !mute);
}

void Main_Manager::StageSelectPop_On() {
  OpenPopup(lobby_popup::kStageSelect);
}
void Main_Manager::StageSelectPop_Off() {
  HidePopup(lobby_popup::kStageSelect);
}

void Main_Manager::BossCollection_Pop_On() {
  OpenPopup(lobby_popup::kBossCollection);
}
void Main_Manager::BossCollection_Pop_Off() {
  ClosePopup_Animated(lobby_popup::kBossCollection);
}

void Main_Manager::BossInfo_Pop_On(int /*partNum*/, int /*index*/) {
  OpenPopup(lobby_popup::kBossInfo);
}
void Main_Manager::BossInfo_Pop_Off() {
  ClosePopup_Animated(lobby_popup::kBossInfo);
}

void Main_Manager::PartClear_Pop_On() {
  OpenPopup(lobby_popup::kPartClear);
  SetPartPopup(true);
}

void Main_Manager::PartClear_Pop_Off() {
  ClosePopup_Animated(lobby_popup::kPartClear);
  if (Title) Title->SetPartBubble();
}
