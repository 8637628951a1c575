/*
 * Takes a mine through laying, arming, blast and release, with named timers for the arming and the
 * release. Install opens the trigger when MineOn runs and closes it again after the blast, and Use
 * marks the mine as taken until Active_Off.
 */
#include "battle/units/skills/Field_Mine.h"

#include <vector>

#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {
constexpr uint32_t kMonsterMask = 1u << 8;
}  // namespace

ENGINE_METHOD_TABLE(Field_Mine, Skill_Object, {"MineOn", &Field_Mine::MineOn},
                    {"Active_Off", &Field_Mine::Active_Off})

void Field_Mine::OnCreated() {
  object().SetLayer(kLayer);
}

void Field_Mine::OnStart() {
  if (Image) Image->SetActive(true);
  if (Ps_Explosion) Ps_Explosion->Stop();
}

void Field_Mine::SetMine(glm::vec3 pos, float att) {
  Att = att;
  Use = true;
  Install = false;
  // A release still pending from the previous blast would otherwise switch the newly laid mine off
  // within a second.
  CancelInvoke("Active_Off");
  if (Image) Image->SetActive(false);
  if (Ps_Explosion) Ps_Explosion->Stop();
  // The laying animation takes precedence; install particles play only for a mine without an
  // animator.
  if (animator)
    animator->Play("league_buff_3-7_gen", true);
  else if (Ps_Install)
    Ps_Install->Play();
  object().SetPosition(pos);
  Invoke("MineOn", kArmSeconds);
}

void Field_Mine::MineOn() {
  if (Image) Image->SetActive(true);
  Install = true;
}

void Field_Mine::OnTriggerEnter(engine::Collider& other) {
  if (!Install || !other.object().CompareTag("Monster")) return;
  Blast();
}

void Field_Mine::Blast() {
  std::vector<engine::Collider*> hits;
  engine::Physics::Of(world()).OverlapCircle(glm::vec2(object().Position()), kBlastRadius,
                                             kMonsterMask, hits);
  for (engine::Collider* hit : hits) {
    Monster* monster = hit->object().GetComponentInParent<Monster>();
    // Damage does not fall off with distance: each hit gets the full Att, and a monster off screen
    // is skipped even inside the radius.
    if (monster && monster->InScreen) monster->GetDemage(Att, false, false, false, false, false);
  }
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Frank_MineExplo();
  Play_Explosion();
  // From here until Active_Off the mine is still active, but further touches are ignored.
  Install = false;
  Invoke("Active_Off", kReturnSeconds);
}

void Field_Mine::Play_Explosion() {
  if (Image) Image->SetActive(false);
  if (Ps_Explosion) Ps_Explosion->Play();
}

void Field_Mine::Active_Off() {
  Use = false;
  object().SetActive(false);
}
