/*
 * A sword runs once through a chain of named calls: ReadySword starts the fall, the tween's end
 * calls MoveComplete, and that strikes and schedules DestroySkill. Both names must stay in the
 * method table, spelled as in the calls.
 */
#include "battle/units/Baron_Skill.h"

#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

ENGINE_METHOD_TABLE(Baron_Skill, Component, {"MoveComplete", &Baron_Skill::MoveComplete},
                    {"DestroySkill", &Baron_Skill::DestroySkill})

void Baron_Skill::OnCreated() {
  if (Sword && !Sword_Image) Sword_Image = Sword->GetComponent<engine::SpriteRenderer>();
}

void Baron_Skill::ReadySword(Monster& target, float damage, int instantly) {
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Baron_Skill();
  if (Sword_Image) Sword_Image->SetSprite(Sp_Sord[0]);
  Target = &target;
  Damage = damage;
  Instantly = static_cast<float>(instantly);
  const glm::vec3 at = target.object().Position();
  object().SetPosition(at + ReadyPos);
  engine::tween::Move(object(), at + GoalPos, kFallSeconds)
      .SetEase(engine::tween::Ease::kInCubic)
      .OnComplete(this, "MoveComplete");
}

void Baron_Skill::MoveComplete() {
  if (Ps_Hit) Ps_Hit->Play();
  // The lowest roll is 1, so a chance of 0 never kills outright; with 30, rolls 1 to 30 do and 31
  // deals plain damage.
  const int roll = world().random().Range(1, 101);
  // If the target handle has emptied during the fall, the sword still lands, lingers and removes
  // itself.
  if (Monster* monster = Target.Get()) {
    if (Instantly >= static_cast<float>(roll))
      monster->GetDemageInstantly(Damage, true);
    else
      monster->GetDemage(Damage);
  }
  if (Sword_Image) Sword_Image->SetSprite(Sp_Sord[1]);
  Invoke("DestroySkill", kLinger);
}

void Baron_Skill::DestroySkill() {
  world().Destroy(object());
}
