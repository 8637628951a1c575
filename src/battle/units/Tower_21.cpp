/*
 * Splits the skill into a swing, a blow and a delayed strike. Start_Skill starts the body's
 * motion, the blow arrives at SkillDamage, and Cor_SkillDamage waits before it hits the area.
 */
#include "battle/units/Tower_21.h"

#include <vector>

#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "battle/units/Hilda_Skill.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr uint32_t kMonsterMask = 1u << 8;
}  // namespace

void Tower_21::Start_Skill() {
  StartSkill();
  if (Body_Ani) {
    Body_Ani->Play("Skill", true);
    return;
  }
  // The figure without clips: a wind-up turn and its blow, which carries the event.
  if (Tower_Body) {
    engine::Object& body = Tower_Body->object();
    engine::tween::Kill(body, true);
    engine::tween::PunchRotation(body, 25.0f, 0.5f, 4);
  }
  // The relay is called by name, as no clip is there to fire the event; the damage falls 0.3 + 0.2
  // = 0.5 s after the start, just as the turn ends.
  if (Hilda_Skill* relay = Relay.Get()) relay->Invoke("DamageMonster", kSwingToBlow);
}

void Tower_21::SkillDamage() {
  SetSkillAtt();
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Hilda_Skill();
  if (Ps_SkillEffect) Ps_SkillEffect->Play();
  // The damage is passed by value, so a change of Att_Skill during the wait does not touch this
  // strike.
  StartRoutine(Cor_SkillDamage(Att_Skill));
}

engine::Routine Tower_21::Cor_SkillDamage(float damage) {
  co_await engine::Seconds(kStrikeDelay);
  std::vector<engine::Collider*> hits;
  // Position and range are read after the wait, so the monsters inside at this moment count, not
  // those at the blow.
  engine::Physics::Of(world()).OverlapCircle(glm::vec2(object().Position()), fRange, kMonsterMask,
                                             hits);
  for (engine::Collider* hit : hits)
    if (Monster* monster = hit->object().GetComponentInParent<Monster>())
      monster->GetDemage(damage);
}
