#pragma once
// Arron, unit type 303 (legend): picks its target before the interval and shoots it after,
// wherever it has gone. Its skill looses one piercing arrow per star in a fan at the nearest
// monster: straight, then turned by +15, -15, +30 and -30 degrees. With no monster to aim at
// the skill waits, gauge full, for the next cycle.
#include <array>

#include "battle/units/Tower_Template.h"

class Arron_Skill;

class Tower_20 final : public Tower_Template {
 public:
  static constexpr std::array<float, 5> kFanDegrees = {0.0f, 15.0f, -15.0f, 30.0f, -30.0f};

  Object_Template Pre_SkillBullet;  // carries an Arron_Skill
  std::vector<engine::Handle<Arron_Skill>> SkillBullet_List;
  std::array<glm::vec3, 5> TargetDir{};

  Tower_20();

  void CreatePools() override;
  void Start_Skill() override;
  void SetTargetDir(const Monster& target);
  // The ability only shows on the panel: the card's base plus one per star above the first.
  void SetSkillAbility() override;
};
