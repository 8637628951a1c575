#pragma once
// Jay, unit type 102 (magic): fills its gauge with darts, then for 3 seconds shoots its skill
// ability times as fast. Darts of the burst do not fill the gauge; a boss's gauge lock does not
// stop the others from filling it.
#include "battle/units/Tower_Template.h"

class Tower_09 final : public Tower_Template {
 public:
  static constexpr float kBurstSeconds = 3.0f;

  float SkillSpeed = 1.0f;  // factor on the interval: 1, or 1 / ability during a burst
  bool bSkillTime = false;
  engine::Handle<engine::ParticleSystem> Ps_SkillEffect;

  Tower_09() : Tower_Template(Shot_Loop::Gauge) {}

  void SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos, int star,
               int deckidx, bool change) override;
  void SetSpeed() override;
  void Start_Skill() override;

 protected:
  bool CountsShot() const override { return !bSkillTime; }

 private:
  // One per burst, without a handle: a second burst runs its own timer beside the first.
  engine::Routine Cor_SkillTimer();
};
