#pragma once
// The in-battle quests: up to five short tasks per stage battle, one after another (two easy,
// two normal, one hard), each granting a battle reward when its count reaches its goal. The
// number cleared decides the continue offer, and the fifth clear wins special mode 2. The
// lesson's tracker derives from it: it keeps this loop and states its own level, candidates,
// table and rewards through the hooks below.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine
class Battle_Hub;

enum class Quest_Level : int { LV_EASY = 0, LV_NORMAL = 1, LV_HARD = 2 };

class Quast_Manager : public engine::Component {
 public:
  static engine::Handle<Quast_Manager> inst;
  static constexpr int kQuestCount = 5;
  static constexpr int kDeckCount = 5;
  static constexpr int kPerLevel = 10;  // quest ids are level x 10 + the quest within the level

  engine::Handle<engine::Text> Tx_QuEst;
  engine::Handle<engine::Text> Tx_Reward;
  engine::Handle<engine::Text> Tx_QuestCount;
  engine::Handle<engine::Object> Ig_QuastBar;          // x scale = current / goal
  engine::Handle<engine::ParticleSystem> Ps_Complete;  // sparkles over the card at a clear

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

  // The story battle's choices; the lesson overrides them.
  // The level of the next quest: two easy, two normal, one hard.
  virtual Quest_Level PickLevel() const;
  // The order in which the level's ten quests are tried: shuffled.
  virtual std::array<int, kPerLevel> CandidateOrder(Quest_Level level);
  // The row whose progress rule the quest just picked follows, decided as it is set up.
  virtual int ProgressQuest(int picked) { return picked; }
  // Reward of the quest being set up: drawn from the level's share of the thirteen.
  virtual int PickReward();
  virtual void Grant(int reward);
  // The name of the card the quest is about; empty for none.
  virtual std::string CardName();
  // A clear's sound (and effects); `souls` for a quest that counts souls.
  virtual void Celebrate(bool souls);
  // The quest table: whether `quest` may be offered now (it sets Goal_Count and Goal_Index),
  // what it counts, whether it counts events one by one, and the events it follows.
  virtual bool Offered(int quest);
  virtual int Count(int quest) const;
  virtual bool Plus_One(int quest) const;
  virtual void Subscribe(int quest);

  Battle_Hub* Hub() const;
  // The shared check: progress, then the clear or a redraw.
  void Check(bool souls);

 private:
  void CallBack_Off();
  void Clear(bool souls);
  void SetQuest_Text();
  void Hide_Quest();
  int QuestKey() const;  // the quest's number 1 to 30 across the three levels

  int progress_quest_ = -1;
};
