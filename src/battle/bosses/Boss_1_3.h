#pragma once
// The third boss of part 1, a raven with a pointing claw: when its skill starts it picks a unit
// at random and marks it, and at the skill moment it destroys that unit (a shielded unit loses
// its shield instead). A marked unit that has left the board meanwhile is spared nothing else:
// no other unit is taken in its place.
#include "battle/bosses/Stage_Boss.h"

class Monster_Ani_1_3;

class Boss_1_3 final : public Stage_Boss {
 public:
  static constexpr int kDestroyEffect = 2;

  Boss_1_3();

  engine::Handle<Monster_Ani_1_3> Monster_Body;
  int TowerIndex = -1;           // the pick's position in the unit list, -1 on an empty board
  engine::Handle<Tower> Marked;  // the unit picked

  void Start_Skill() override;
  void DeadMonster() override;

 protected:
  void CastSkill() override;
  void PlaySkillSound() override;
};
