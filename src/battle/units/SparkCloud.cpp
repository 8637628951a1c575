/*
 * StartCloud stores the values and starts a routine that pulses, waits and finally destroys the
 * object. With three pulses a second apart they fall at about 0, 1 and 2 seconds, and the cloud
 * goes at 3. Monsters are looked up anew at each pulse, so one that walks in between pulses is
 * caught by the next and one that has left is spared.
 */
#include "battle/units/SparkCloud.h"

#include <vector>

#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr uint32_t kMonsterMask = 1u << 8;
}  // namespace

void SparkCloud::OnCreated() {
  Animator = object().GetComponent<engine::Animator>();
}

void SparkCloud::StartCloud(glm::vec3 pos, float att, float range, float time) {
  if (Animator) Animator->Play("Idle", true);
  object().SetPosition(pos);
  Att = att;
  Range = range;
  StunTime = time;
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Spark_Skill();
  // Started last, so the first pulse finds the position, radius, damage and stun time already set.
  StartRoutine(Cor_StartCloud());
}

engine::Routine SparkCloud::Cor_StartCloud() {
  for (int pulse = 0; pulse < kPulses; ++pulse) {
    Pulse();
    co_await engine::Seconds(kPulseGap);
  }
  DestroyCloud();
}

void SparkCloud::Pulse() {
  if (Animator) {
    Animator->Play("Hit", true);
  } else {
    // Without clips the cloud throbs with each pulse.
    engine::tween::Kill(object(), true);
    // The punch takes 0.4 s and the gap is 1 s, so one throb is over before the next begins.
    engine::tween::PunchScale(object(), glm::vec3(0.25f), 0.4f);
  }
  std::vector<engine::Collider*> hits;
  engine::Physics::Of(world()).OverlapCircle(glm::vec2(object().Position()), Range, kMonsterMask,
                                             hits);
  for (engine::Collider* hit : hits) {
    Monster* monster = hit->object().GetComponentInParent<Monster>();
    // Damage travels with the stun in one call, so a monster off screen takes neither.
    if (monster && monster->InScreen) monster->StunMonster(StunTime, Att);
  }
}

void SparkCloud::DestroyCloud() {
  world().Destroy(object());
}
