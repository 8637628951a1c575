/*
 * Runs the poison cloud as a timed routine: Start_Smoke places and sizes it and starts
 * PoisonDamage, which ends by calling StopSmoke. Position and Radius are read afresh at each tick,
 * so the damage follows the cloud if it is set down elsewhere.
 */
#include "battle/units/Tower_2_Skill.h"

#include <vector>

#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {
constexpr uint32_t kMonsterMask = 1u << 8;
}  // namespace

void Tower_2_Skill::OnStart() {
  if (!Ps_Smoke) Ps_Smoke = object().GetComponentInChildren<engine::ParticleSystem>(true);
}

void Tower_2_Skill::Start_Smoke(glm::vec3 pos, float att, float radius) {
  Radius = radius;
  object().SetPosition(pos);
  object().SetLocalScale(glm::vec3(radius));
  Att = att;
  // The lookup is repeated for a launch that comes before OnStart.
  if (!Ps_Smoke) Ps_Smoke = object().GetComponentInChildren<engine::ParticleSystem>(true);
  if (Ps_Smoke) Ps_Smoke->Play();
  // An earlier cloud's ticks go on beside the new ones, at the cloud's new place.
  Cor_Posion = StartRoutine(PoisonDamage());
}

void Tower_2_Skill::StopSmoke() {
  StopRoutine(Cor_Posion);
  object().SetActive(false);
}

engine::Routine Tower_2_Skill::PoisonDamage() {
  for (int tick = 0; tick < kTicks; ++tick) {
    std::vector<engine::Collider*> hits;
    engine::Physics::Of(world()).OverlapCircle(glm::vec2(object().Position()), Radius, kMonsterMask,
                                               hits);
    for (engine::Collider* hit : hits) {
      Monster* monster = hit->object().GetComponentInParent<Monster>();
      if (!monster || !monster->InScreen) continue;
      monster->GetDemage(Att);
    }
    // The wait follows the last tick too: damage falls at 0, 1 and 2 seconds, and the cloud goes
    // at 3.
    co_await engine::Seconds(kTickSeconds);
  }
  StopSmoke();
}
