#pragma once
// The clip-event receiver on boss 1_5's figure: besides passing the usual events to the boss, it
// plays the charge-up glow and the summon effect at the spot where the monsters will appear.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

namespace engine {
class ParticleSystem;
}
class Monster;

class Monster_Ani_1_5 final : public engine::Component {
 public:
  static constexpr int kSummonEffect = 3;  // in the battle's extra-effect list

  engine::Handle<Monster> Parents;
  engine::Handle<engine::ParticleSystem> Ps_SkillReady;
  glm::vec3 Pos{0.0f};  // the summon spot, written by the boss at each skill start

  void AttGoal();
  void ReturnMove();
  void UseSkill_1();
  void StartAttTimer();
  void Play_SkillReady_Effect();
  void Play_Skill_Effect();

  ENGINE_NAMED_METHODS(Monster_Ani_1_5);
};
