/*
 * Shows the blast and in the same call damages the monsters in range through a physics overlap.
 * SetSplashAtt has to set damage, radius and spared target before StartEffect, because the damage
 * step reads those fields.
 */
#include "battle/board/Explosion_Splash.h"

#include <vector>

#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {
constexpr uint32_t kMonsterLayerMask = 1u << 8;
}  // namespace

void Explosion_Splash::OnCreated() {
  Effect_Explosion::OnCreated();
  Collider = object().GetComponent<engine::CircleCollider>();
}

void Explosion_Splash::SetAtt(float att) {
  Att = att;
}

void Explosion_Splash::SetSplashAtt(float att, float range, Monster* target) {
  Target = target;
  Att = att;
  Range = range;
  object().SetLocalScale(glm::vec3(range));
}

void Explosion_Splash::StartEffect(glm::vec3 pos) {
  Show(pos);
  // The blast is centred on the object's own position, not on pos, so this runs after Show.
  SetSplashDamage();
}

void Explosion_Splash::SetSplashDamage() {
  std::vector<engine::Collider*> found;
  const glm::vec3 centre = object().Position();
  engine::Physics::Of(world()).OverlapCircle({centre.x, centre.y}, Range, kMonsterLayerMask, found);
  // Collect first: a blow may end a monster's life, and its colliders with it, this frame.
  std::vector<engine::Handle<Monster>> struck;
  for (engine::Collider* collider : found)
    if (Monster* monster = collider->object().GetComponent<Monster>()) struck.emplace_back(monster);
  // An empty or expired target gives null here, and then nobody is spared.
  const Monster* spared = Target.Get();
  for (const auto& handle : struck) {
    // Resolved again for each blow, as an earlier blow may have ended this monster.
    Monster* monster = handle.Get();
    if (monster && monster->InScreen && monster != spared) monster->GetDemage(Att);
  }
}

void Explosion_Splash::OnEnded() {
  // Undoes the radius scale from SetSplashAtt, so it does not carry over into the next showing.
  object().SetLocalScale(glm::vec3(1.0f));
}
