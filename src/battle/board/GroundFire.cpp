/*
 * Runs a burn routine that looks up the monsters in the circle, hurts those on screen and waits
 * before the next round. Use and the routine handle together hold the burning state: starting sets
 * both, and stopping clears the flag and ends the routine.
 */
#include "battle/board/GroundFire.h"

#include <vector>

#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {
constexpr uint32_t kMonsterLayerMask = 1u << 8;
}  // namespace

void GroundFire::Set_GroundFire(glm::vec3 pos) {
  object().SetPosition(pos);
  Start_Active();
}

void GroundFire::Start_Active() {
  // Set before the routine starts, since Burn tests it on entry and would end at once.
  Use = true;
  Cor_Active = StartRoutine(Burn());
}

void GroundFire::Init() {
  Stop_Active();
}

void GroundFire::Stop_Active() {
  if (!Cor_Active) return;
  Use = false;
  StopRoutine(Cor_Active);
}

// Unlike Stop_Active, this clears Use even without a routine and also hides the object.
void GroundFire::Active_Off() {
  Use = false;
  if (Cor_Active) StopRoutine(Cor_Active);
  object().SetActive(false);
}

engine::Routine GroundFire::Burn() {
  std::vector<engine::Collider*> found;
  std::vector<engine::Handle<Monster>> burning;
  while (Use) {
    // Read anew each round, so a moved fire burns where it now stands.
    const glm::vec3 centre = object().Position();
    engine::Physics::Of(world()).OverlapCircle({centre.x, centre.y}, kBurnRadius, kMonsterLayerMask,
                                               found);
    burning.clear();
    for (engine::Collider* collider : found)
      if (Monster* monster = collider->object().GetComponent<Monster>())
        burning.emplace_back(monster);
    for (const auto& handle : burning)
      if (Monster* monster = handle.Get(); monster && monster->InScreen)
        monster->GetDemage(kBurnDamage);
    co_await engine::Seconds(kBurnInterval);
  }
}
