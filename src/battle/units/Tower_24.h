#pragma once
// Kail, unit type 307 (legend): fills its gauge with plain shots, then throws a stone to a
// random point of the routes; there a rock falls and stands for its skill ability in seconds,
// holding every monster that walks into it. Every Kail placed adds one rock to the skill pool.
#include "battle/units/Tower_Template.h"

class Tower_24 final : public Tower_Template {
 public:
  engine::Handle<engine::Object> SkillShot;  // carries a Kail_SkillShot
  engine::Handle<engine::Object> Trans_Etc;  // looked up as the others do; the rocks are pooled

  Tower_24() : Tower_Template(Shot_Loop::Gauge) {}

  void SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos, int star,
               int deckidx, bool change) override;
  void Start_Skill() override;
  void SetSkillShot();
  // The stone has landed at `pos`.
  void SetSkill(glm::vec3 pos);

  void OnStart() override;
};
