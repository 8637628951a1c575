/*
 * Runs one mine through a repeatable cycle on two named timers: SetMine resets it and schedules
 * MineOn, a monster's touch deals the damage and schedules Active_Off, which frees it. Install
 * gates the trigger, so contact before arming does nothing, while Use stays true from laying until
 * release.
 */
#include "battle/units/skills/Blast_Mine.h"

#include <vector>

#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {
constexpr uint32_t kMonsterMask = 1u << 8;
}  // namespace

ENGINE_METHOD_TABLE(Blast_Mine, Skill_Object, {"MineOn", &Blast_Mine::MineOn},
                    {"Active_Off", &Blast_Mine::Active_Off})

void Blast_Mine::OnStart() {
  if (Image) Image->SetActive(true);
  if (Ps_Explosion) Ps_Explosion->Stop();
}

void Blast_Mine::SetMine(glm::vec3 pos, float att) {
  Att = att;
  Use = true;
  Install = false;
  if (Image) Image->SetActive(false);
  if (Ps_Explosion) Ps_Explosion->Stop();
  PlayInstall();
  object().SetPosition(pos);
  // Drops any MineOn or Active_Off still pending from an earlier laying; left running, they would
  // arm this mine early or switch it off.
  CancelInvoke();
  Invoke("MineOn", kArmDelay);
}

void Blast_Mine::PlayInstall() {
  if (Ps_Install) Ps_Install->Play();
}

void Blast_Mine::MineOn() {
  if (Image) Image->SetActive(true);
  Install = true;
}

void Blast_Mine::OnTriggerEnter(engine::Collider& other) {
  if (!Install || !other.object().CompareTag("Monster")) return;
  // Disarmed first: monsters touching it in the same step set it off once.
  Install = false;
  std::vector<engine::Collider*> hits;
  engine::Physics::Of(world()).OverlapCircle(glm::vec2(object().Position()), kBlastRadius,
                                             kMonsterMask, hits);
  for (engine::Collider* hit : hits) {
    // The collider found may sit on a child of the monster's object, so the lookup climbs the
    // parents.
    Monster* monster = hit->object().GetComponentInParent<Monster>();
    if (monster && monster->InScreen) monster->GetDemage(Att);
  }
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Frank_MineExplo();
  Play_Explosion();
  // The object stays active for this second so that the explosion can be seen.
  Invoke("Active_Off", kReleaseDelay);
}

void Blast_Mine::Play_Explosion() {
  if (Image) Image->SetActive(false);
  if (Ps_Explosion) Ps_Explosion->Play();
}

void Blast_Mine::Active_Off() {
  Use = false;
  object().SetActive(false);
}
