#pragma once
// Lava, unit type 203 (unique): no skill and no gauge. It carries fuel for 20 shots; each shot
// spends one and lowers its attack by 5 % of the full value, the flame on its head burns low at
// 10 and goes out at 0 shots left, and with the fuel spent it falls silent until a star refuels it.
// Every impact splashes the monsters around its target with half the attack it has then.
#include <string_view>

#include "battle/units/Tower_Template.h"

class Tower_15 final : public Tower_Template {
 public:
  static constexpr int kFuel = 20;
  static constexpr int kLowFuel = 10;
  static constexpr float kFuelStep = 0.05f;  // share of the attack lost per spent shot
  static constexpr float kSplashShare = 0.5f;

  engine::Handle<engine::Animator> LavaAni;  // fuel looks "Idle_3", "Idle_2", "Idle_1"
  engine::Handle<engine::ParticleSystem> Ps_Trans;
  int GageCount = kFuel;

  Tower_15() : Tower_Template(Shot_Loop::Plain) {}

  void SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos, int star,
               int deckidx, bool change) override;
  // Only while a wave runs and fuel is left.
  void Start_Shot() override;
  void SetAtt() override;
  void SetSkillAtt() override {}
  void Start_Skill() override {}
  void Stop_Skill() override {}
  // A star refuels it.
  void LevelUp_Effect_On() override;
  void ExplosionEffect_Play(glm::vec3 pos) override;
  void SetGageAni();

 protected:
  void After_Shot() override;

 private:
  std::string_view shown_look_;  // the look last asked for, for a figure without clips
};
