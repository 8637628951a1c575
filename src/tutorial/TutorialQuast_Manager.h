#pragma once
// The lesson's quests: the battle's quest tracker with the lesson's differences. The level
// follows the summons made so far; wave 1 runs the script's quest about the start buff's card
// and wave 3 tries the quests in their plain order; the lesson has its own table of quests; the
// rewards are fixed (a speed tile, a range tile, then goal life); and a clear's sparkles wait
// until the lesson has explained the quests.
#include <vector>

#include "battle/flow/Quast_Manager.h"
#include "engine/render/Sprite.h"

namespace engine {
class ParticleSystem;
}

class TutorialQuast_Manager final : public Quast_Manager {
 public:
  static constexpr int kSoulsMargin = 500;    // a soul quest needs the souls this far off
  static constexpr int kGoalLifeReward = 20;  // percent of the goal's full life
  // Rewards by quests cleared: 0 a speed tile, 1 a range tile, from the third on goal life.
  static constexpr int kRewardSpeed = 0;
  static constexpr int kRewardRange = 1;
  static constexpr int kRewardLife = 5;

  std::vector<engine::Sprite> Sp_Reward;  // reward icons by reward index
  // The row whose progress rule is applied: the script's quest in wave 1.
  int Quest_Type = -1;

  // The reward of the quest set up after `cleared` clears.
  static int RewardFor(int cleared);

 protected:
  Quest_Level PickLevel() const override;
  std::array<int, kPerLevel> CandidateOrder(Quest_Level level) override;
  int ProgressQuest(int picked) override;
  int PickReward() override { return RewardFor(Clear_Count); }
  void Grant(int reward) override;
  std::string CardName() override;
  void Celebrate(bool souls) override;
  bool Offered(int quest) override;
  int Count(int quest) const override;
  bool Plus_One(int quest) const override;
  void Subscribe(int quest) override;

 private:
  bool InWave(int wave) const;
};
