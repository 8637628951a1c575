/*
 * Strikes without aiming: a circle query around the unit collects colliders, and those that lead
 * to a monster on screen get an impact and the plain attack.
 */
#include "battle/units/Tower_05.h"

#include <vector>

#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {
constexpr uint32_t kMonsterMask = 1u << 8;
}  // namespace

void Tower_05::Strike() {
  if (Ps_SkillEffect) Ps_SkillEffect->Play();
  ChaingLight_Play();
}

void Tower_05::ChaingLight_Play() {
  std::vector<engine::Collider*> hits;
  engine::Physics::Of(world()).OverlapCircle(glm::vec2(object().Position()), fRange, kMonsterMask,
                                             hits);
  for (engine::Collider* hit : hits) {
    Monster* monster = hit->object().GetComponentInParent<Monster>();
    // Off-screen monsters and colliders without a Monster take no damage, yet they stay in hits
    // and so still set off the range particles below.
    if (!monster || !monster->InScreen) continue;
    ExplosionEffect_Play(monster->object().Position());
    monster->GetCheckDamage(Att);
    monster->GetDemage(Att);
  }
  if (!hits.empty() && Ps_Range) Ps_Range->Play();
}

void Tower_05::SetRange() {
  Tower_Template::SetRange();
  // The range particles are drawn for a range of 1 and scaled up to the unit's.
  if (Ps_Range) Ps_Range->object().SetLocalScale(glm::vec3(fRange));
}
