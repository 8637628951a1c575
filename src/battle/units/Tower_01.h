#pragma once
// Pete, unit type 00 (ghost): fills its gauge with plain shots, then fires a burst of homing star
// shots 0.2 s apart, as many as its skill ability, each at the monster nearest at that moment.
#include "battle/units/Tower_Template.h"

class Tower_1_Skill;

class Tower_01 final : public Tower_Template {
 public:
  static constexpr int kShotPool = 6;
  static constexpr float kBurstStep = 0.2f;

  Object_Template Pre_Skill_Bullet;
  Object_Template Pre_Skill_Explosion;
  std::vector<engine::Handle<Tower_1_Skill>> SkillBullet_List;
  std::vector<engine::Handle<Effect_Explosion>> SkillExplosion_List;

  Tower_01() : Tower_Template(Shot_Loop::Gauge, kShotPool) {}

  void CreatePools() override;
  void ExplosionEffect_Play(glm::vec3 pos) override;
  // The burst's impact; like the normal one it carries the normal attack.
  void ExplosionSkillEffect_Play(glm::vec3 pos);
  void Start_Skill() override;

 protected:
  void Before_Ready() override { SetSkillAbility(); }

 private:
  // Lives beside the shot routine: drags, stuns and wave ends do not cut a burst short.
  engine::Routine Cor_SkillRapid();
};
