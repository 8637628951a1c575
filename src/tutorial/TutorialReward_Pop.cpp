#include "tutorial/TutorialReward_Pop.h"

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "lobby/Main_Manager.h"
#include "online/DBHelper.h"

bool TutorialReward_Pop::RewardDue() {
  const Player_Manager* player = Player_Manager::inst.Get();
  return player && player->Tutorial && player->TutorialReward && !player->TutorialGetReward;
}

void TutorialReward_Pop::SetTutorialPopup() {
  Player_Manager* player = Player_Manager::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!player || !data || player->TutorialGetReward) return;
  player->TutorialGetReward = true;
  indexTower.clear();
  for (Tower_Type type : kStarterCards) indexTower.push_back(data->FindTowerDevelopIdx(type));
  if (DBHelper* db = DBHelper::inst.Get()) db->Save_TutorialGetReward(indexTower);
}

void TutorialReward_Pop::CloseButton() {
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->TutorialReward_Pop_Off();
}
