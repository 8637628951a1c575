/*
 * Plays the gust and pushes back the monsters found in a circle around the object, all within one
 * call. Only the particle handle is kept between calls.
 */
#include "battle/units/Tower_3_Skill.h"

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

void Tower_3_Skill::OnCreated() {
  Ps_Body = object().GetComponentInChildren<engine::ParticleSystem>(true);
}

void Tower_3_Skill::KnockBack_Monster(float range, float distance) {
  if (!Ps_Body) Ps_Body = object().GetComponentInChildren<engine::ParticleSystem>(true);
  if (Ps_Body) Ps_Body->Play();
  // The circle is searched once, so a monster that walks in while the gust still plays is not
  // pushed.
  std::vector<engine::Collider*> hits;
  engine::Physics::Of(world()).OverlapCircle(glm::vec2(object().Position()), range, kMonsterMask,
                                             hits);
  for (engine::Collider* hit : hits) {
    Monster* monster = hit->object().GetComponentInParent<Monster>();
    if (monster && monster->InScreen) monster->KnockbackMonster(0.0f, distance);
  }
}
