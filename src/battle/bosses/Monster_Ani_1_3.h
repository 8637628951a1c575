#pragma once
// The clip-event receiver on boss 1_3's figure: besides passing the usual events to the boss, it
// lights the skill-ready glow, puts the warning marker on the unit the boss picked and plays the
// strike on it.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

namespace engine {
class ParticleSystem;
}
class Monster;
class Tower;

class Monster_Ani_1_3 final : public engine::Component {
 public:
  // Effects of the battle's extra-effect list.
  static constexpr int kMarkerEffect = 0;
  static constexpr int kStrikeEffect = 1;

  engine::Handle<Monster> Parents;
  engine::Handle<engine::ParticleSystem> Ps_SkillReady;
  glm::vec3 TargetPos{0.0f};     // where the picked unit stood when the glow came on
  int TowerIndex = -1;           // the boss's pick, -1 for none
  engine::Handle<Tower> Target;  // the unit at that pick; gone when it left the board

  void AttGoal();
  void ReturnMove();
  void UseSkill_1();
  void StartAttTimer();
  void SetTargetPos();
  void Play_SkillReady_Effect();
  void Play_Skill_Effect();
  void StopEffect();
  void Destory_Effect() {}

  ENGINE_NAMED_METHODS(Monster_Ani_1_3);
};
