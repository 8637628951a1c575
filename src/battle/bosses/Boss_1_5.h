#pragma once
// The fifth boss of part 1, a drum-beating chieftain: its skill calls five normal monsters, one
// a second, onto its route 1.2 ahead of itself. Its death cancels those not yet come and brings
// back the battle music.
#include "battle/bosses/Stage_Boss.h"

class Monster_Ani_1_5;

class Boss_1_5 final : public Stage_Boss {
 public:
  static constexpr float kSpotAhead = 1.2f;
  static constexpr int kSummons = 5;

  Boss_1_5();

  engine::Handle<Monster_Ani_1_5> Monster_Body;

  void Start_Skill() override;
  void UseSkill_1() override;
  void DeadMonster() override;

 protected:
  void PlaySkillSound() override;
  glm::vec3 SummonSpot() const;
};
