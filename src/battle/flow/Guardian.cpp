#include "battle/flow/Guardian.h"

#include <vector>

#include "battle/flow/Sound_3_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

ENGINE_METHOD_TABLE(Guardian, engine::Component, {"StartAtt", &Guardian::StartAtt})

void Guardian::SetTrans() {
  if (cycle_) return;
  if (Idle_Look) Idle_Look->SetActive(false);
  if (Trans_Look) Trans_Look->SetActive(true);
  cycle_ = StartRoutine(Cor_Active());
}

engine::Routine Guardian::Cor_Active() {
  while (true) {
    FindTarget();
    co_await engine::Seconds(kCyclePeriod);
  }
}

bool Guardian::FindTarget() {
  auto* physics = world().GetSystem<engine::Physics>();
  if (!physics) return false;
  std::vector<engine::Collider*> hits;
  const glm::vec3 at = object().Position();
  physics->OverlapCircle({at.x, at.y}, kReach, kMonsterMask, hits);
  if (hits.empty()) return false;
  StartAtt();
  return true;
}

void Guardian::StartAtt() {
  Attacks += 1;
  if (Sound_3_Manager::inst) Sound_3_Manager::inst->S3_Gurdian_Att();
}

void Guardian::Init() {
  StopRoutine(cycle_);
  cycle_ = {};
  Attacks = 0;
  if (Trans_Look) Trans_Look->SetActive(false);
  if (Idle_Look) Idle_Look->SetActive(true);
}
