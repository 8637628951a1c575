#pragma once
// The in-battle quests: up to five short tasks per stage battle, one after another (two easy,
// two normal, one hard), each granting a battle reward when its count reaches its goal. The
// number cleared decides the continue offer, and the fifth clear wins special mode 2.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

enum class Quest_Level : int { LV_EASY = 0, LV_NORMAL = 1, LV_HARD = 2 };

class Quast_Manager final : public engine::Component {
 public:
  static engine::Handle<Quast_Manager> inst;
  static constexpr int kQuestCount = 5;
  static constexpr int kDeckCount = 5;

  engine::Handle<engine::Text> Tx_QuEst;
  engine::Handle<engine::Text> Tx_Reward;
  engine::Handle<engine::Text> Tx_QuestCount;
  engine::Handle<engine::Object> Ig_QuastBar;  // x scale = current / goal

  Quest_Level Quest_Lv = Quest_Level::LV_EASY;
  int Clear_Count = 0;
  int Goal_Count = 0;
  int Goal_Index = -1;  // deck slot the quest is about
  int Current_Count = 0;
  int Select_Quest = -1;
  int Select_Reward = 0;
  std::array<int, kQuestCount> Reward_Index{};  // the reward of each cleared quest, in order

  // Draws and starts the next quest, or ends the series after the fifth.
  void Start_Quest();
  // Restart: no quest running, no handler left, nothing cleared.
  void Init();
  void RealTime_Check();
  void RealTime_Check_Gold(int amount);
  // The board's tile count changed (a repaired tile): the tile quest's goal follows.
  void Refresh_TileQuest();

 protected:
  void OnCreated() override;
  void OnStart() override { Init(); }

 private:
  // What a quest counts, read anew at each check.
  int Count() const;
  bool Offered(int quest);
  void Subscribe(int quest);
  void CallBack_Off();
  void Clear();
  void Grant(int reward);
  void SetQuest_Text();
  void Hide_Quest();
  int QuestKey() const;  // the quest's number 1 to 30 across the three levels
};
