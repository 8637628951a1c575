#pragma once
// The mission panel: an older task panel than the quests, one mission at a time out of 18 in
// three levels chosen by the summons made so far, five per battle. A done mission's icon offers
// its reward; claiming it holds the battle still until the reward panel is confirmed. Nothing in
// the game starts the panel: a scene that carries it shows nothing until Start_Mission is called.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
class ParticleSystem;
}  // namespace engine
class Mission_Icon;
class S_Reward;
class L_Reward;

class Mission_Manager final : public engine::Component {
 public:
  static engine::Handle<Mission_Manager> inst;
  static constexpr int kMissionCount = 5;  // per battle
  static constexpr int kPerLevel = 6;
  static constexpr int kRewardCount = 8;
  static constexpr int kCardChoice = 2;  // the reward whose panel lets the player pick a card

  int Mission_Lv = 0;
  int ClearCnt = 0;
  bool Complete = false;  // the running mission is done and its reward can be claimed
  std::vector<int> Mission_List;
  std::vector<int> Upgrade_List;  // deck slots in shuffled order, for the power mission
  int Complete_Count = 0;         // the goal
  int Complete_Index = -1;        // deck slot the mission is about, -1 for none
  int Complete_Level = -1;        // star level the mission is about, -1 for none
  int Check_Count = 0;            // the progress
  int Select_Mission = 0;
  int Select_Reward = 0;

  // Scene data.
  std::vector<engine::Handle<Mission_Icon>> Icon_List;  // one per mission of the battle
  engine::Handle<engine::Object> Mission_Panel;
  engine::Handle<engine::Object> Mission_Gage;  // its x scale is progress / goal
  engine::Handle<engine::Text> Tx_Mission;
  engine::Handle<engine::Text> Tx_MissionCnt;
  engine::Handle<engine::Text> Tx_Reward;
  engine::Handle<engine::ParticleSystem> Ps_CompleteEffect;
  engine::Handle<::S_Reward> S_Reward;
  engine::Handle<::L_Reward> L_Reward;

  // Level, panel, mission and reward drawn, texts set.
  void Start_Mission();
  // The claim: the battle stands still and the reward's panel opens.
  void Set_SReward(int idx);
  void RewardPanel_On() { Set_SReward(Select_Reward); }
  // The reward panel's confirm: the battle goes on, the reward is granted, the next mission.
  void Reward_On();
  void Complate_Mission();
  // Recounts a board mission (stars and cards on the board, tiles in use) and marks it done.
  void RealTimeCheck_Tower();

 protected:
  void OnCreated() override;
  void OnStart() override;

 private:
  bool Offered(int mission);
  int BoardCount() const;
  void Progress();
  void Progress_Gold(int amount);
  void Done();
  void SetTexts();
  void Subscribe();
  void CallBack_Off();
  void Grant(int reward);
  engine::Routine Cor_SoulReward();
};
