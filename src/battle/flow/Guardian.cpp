/*
 * Runs two independent timed loops, each held by its own routine handle. The attack cycle searches
 * around the guardian, and a find starts a swing whose blow is scheduled by name and searches
 * again when it lands. The strike loop asks the monster controller for its target instead, and
 * kills it outright after a short delay. StopAll ends both loops, and Init builds on it.
 */
#include "battle/flow/Guardian.h"

#include <vector>

#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Sound_2_Manager.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/Monster_Ctr.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

ENGINE_METHOD_TABLE(Guardian, engine::Component, {"StartAtt", &Guardian::StartAtt},
                    {"StartSkill", &Guardian::StartSkill}, {"LeagueAtt", &Guardian::LeagueAtt})

namespace {

// The strike sprite hangs this far above its target.
constexpr glm::vec3 kStrikeRaise{0.0f, 1.0f, 0.0f};

// The circle lies in the x/y plane, so z plays no part. A collider may sit on a child object,
// hence the search through its parents; hits without a monster are dropped.
std::vector<Monster*> MonstersInReach(engine::World& world, glm::vec3 at) {
  std::vector<engine::Collider*> hits;
  engine::Physics::Of(world).OverlapCircle({at.x, at.y}, Guardian::kReach, Guardian::kMonsterMask,
                                           hits);
  std::vector<Monster*> found;
  for (engine::Collider* hit : hits)
    if (Monster* monster = hit->object().GetComponentInParent<Monster>()) found.push_back(monster);
  return found;
}

// Alive and still in the life it had when it was picked: a pool member that died (and may have
// been sent out again) is no longer the target.
bool StillAlive(const Monster& monster) {
  return monster.Use && monster.State != Monster_State::State_Dead;
}

}  // namespace

void Guardian::SetTrans() {
  // The handle doubles as the transformed flag: no second cycle can start until StopAll has
  // cleared it.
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
  if (!world().GetSystem<engine::Physics>()) return false;
  if (MonstersInReach(world(), object().Position()).empty()) return false;
  StartAtt();
  return true;
}

void Guardian::StartAtt() {
  Attacks += 1;
  if (Sound_3_Manager::inst) Sound_3_Manager::inst->S3_Gurdian_Att();
  Invoke("StartSkill", kSwingHit);
}

void Guardian::StartSkill() {
  if (!world().GetSystem<engine::Physics>()) return;
  // Searched afresh, since monsters may have entered, left or died in the 0.3 s since the swing
  // began.
  for (Monster* monster : MonstersInReach(world(), object().Position()))
    if (monster->InScreen) monster->PercentDamage(kSwingPercent);
}

void Guardian::LeagueAtt() {
  StopRoutine(strike_);
  strike_ = StartRoutine(Cor_LeagueStrikes());
}

Monster* Guardian::ShowStrike() {
  Ingame_Manager* hub = Ingame_Manager::inst.Get();
  Monster* target = hub && hub->Monster_Ctr ? hub->Monster_Ctr->GetLowHPMonster() : nullptr;
  if (!target) return nullptr;
  if (League_gardian) {
    League_gardian->SetPosition(target->object().Position() + kStrikeRaise);
    League_gardian->SetActive(true);
  }
  if (Sound_2_Manager::inst) Sound_2_Manager::inst->S2_LeagueEffect_GodSword();
  return target;
}

engine::Routine Guardian::Cor_LeagueStrikes() {
  while (true) {
    // A handle, because the monster may be destroyed during the wait. Without a target the loop
    // still waits 0.28 + 17 = 17.28 s before it looks again.
    const engine::Handle<Monster> target = ShowStrike();
    co_await engine::Seconds(kLeagueStrikeHit);
    // A monster that died meanwhile has been paid for already: killing it again pays twice.
    if (Monster* monster = target.Get(); monster && StillAlive(*monster)) monster->DeadMonster();
    if (League_gardian) League_gardian->SetActive(false);
    co_await engine::Seconds(kLeagueStrikeRest);
  }
}

void Guardian::Init() {
  StopAll();
  Attacks = 0;
  if (Trans_Look) Trans_Look->SetActive(false);
  if (Idle_Look) Idle_Look->SetActive(true);
}

void Guardian::StopAll() {
  StopRoutine(cycle_);
  StopRoutine(strike_);
  cycle_ = {};
  strike_ = {};
  // A swing begun less than 0.3 s ago would otherwise still land its blow after the stop.
  CancelInvoke("StartSkill");
  // The stopped routine no longer reaches its own line that hides the sprite.
  if (League_gardian) League_gardian->SetActive(false);
}
