#pragma once
// Sael, unit type 310 (legend): fills its gauge with plain shots, then lobs a shot to a random
// point of the routes, where a cloud slows every monster passing through by her skill attack in
// percent, for her skill ability in seconds. The skill needs no monster in range.
#include "battle/units/Tower_Template.h"

class Tower_27 final : public Tower_Template {
 public:
  Object_Template Pre_Skill;                 // carries a Sael_Skill
  engine::Handle<engine::Object> SkillShot;  // carries a Sael_SkillShot
  engine::Handle<engine::Object> Trans_Etc;

  // The slow has no star term on its base, only the even or odd star factor.
  Tower_27() : Tower_Template(Shot_Loop::Gauge) { Skill_Att_Star_Term = false; }

  void Start_Skill() override;
  void SetSkillShot();
  // The shot has landed at `pos`: the cloud forms there.
  void SetSkill(glm::vec3 pos);

  void OnStart() override;
};
