#pragma once
// Sits on the body of a mid-boss or boss and passes the events of its clips (strike, skill,
// back to walking) to the monster that owns the body.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

namespace engine {
class ParticleSystem;
}
class Monster;

class Monster_Animation final : public engine::Component {
 public:
  engine::Handle<Monster> Parents;
  engine::Handle<engine::ParticleSystem> Ps_SkillReady;
  engine::Handle<engine::ParticleSystem> Ps_SkillEffect;

  void AttGoal();
  void ReturnMove();
  void UseSkill_1();
  void StartAttTimer();
  void Play_SkillReady_Effect();
  void Play_Skill_Effect();

  ENGINE_NAMED_METHODS(Monster_Animation);
};
