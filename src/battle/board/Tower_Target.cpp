// A unit's choice of target: the nearest monster in range that is on screen and not hidden.
#include <glm/geometric.hpp>

#include "battle/board/Tower.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {

// Monsters carry their colliders on this layer; a unit's target query asks for it alone.
constexpr uint32_t kMonsterMask = 1u << 8;
// A target must be nearer than this to be chosen at all.
constexpr float kNoTargetDistance = 100.0f;

}  // namespace

Monster* Tower::SetTarget() {
  std::vector<engine::Collider*> hits;
  const glm::vec3 here = object().Position();
  engine::Physics::Of(world()).OverlapCircle(glm::vec2(here), fRange, kMonsterMask, hits);
  Monster* best = nullptr;
  float best_distance = kNoTargetDistance;
  for (engine::Collider* hit : hits) {
    Monster* monster = hit->object().GetComponentInParent<Monster>();
    if (!monster || !monster->InScreen || monster->Hide) continue;
    const float distance = glm::distance(here, hit->object().Position());
    if (distance < best_distance) {
      best_distance = distance;
      best = monster;
    }
  }
  return best;
}
