#include "battle/units/Tower_08.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Explosion_Magnetic.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "battle/units/Tower_8_Skill.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

void Tower_08::CreatePools() {
  Tower_Template::CreatePools();
  if (!Skill_Bullet) return;
  if (auto* shot = Skill_Bullet->GetComponent<Tower_8_Skill>()) {
    shot->Parents = this;
    shot->MyParents = this;
    shot->Init();
  }
}

void Tower_08::OnStart() {
  Tower_Template::OnStart();
  // The swirl keeps pulling where it began when the unit is dragged meanwhile.
  if (Explosion_Magnetic* swirl = Skill_Explosion.Get())
    swirl->object().SetParent(object().Parent(), true);
}

void Tower_08::OnDestroyed() {
  if (Explosion_Magnetic* swirl = Skill_Explosion.Get();
      swirl && swirl->object().Parent() != &object())
    world().Destroy(swirl->object());
  Tower_Template::OnDestroyed();
}

void Tower_08::Start_Skill() {
  StartSkill();
  SetSkillAtt();
  SetSkillAbility();
  // Aimed at the target found before the skill wait; none when it has gone since.
  Monster* target = Target.Get();
  if (!target || !Skill_Bullet) return;
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get();
      sound && Hub().Rules().Unit_Skill_Sounds)
    sound->S3_Magnet_Skill();
  Animate("Shot");
  Skill_Bullet->SetActive(true);
  // A shot still in flight is taken over and sent again from the unit.
  if (auto* shot = Skill_Bullet->GetComponent<Tower_8_Skill>())
    shot->SetTarget(object().Position(), *target, Att);
}

void Tower_08::Skill_Explosion_Play(glm::vec3 pos) {
  SetSkillAtt();
  if (Explosion_Magnetic* swirl = Skill_Explosion.Get()) {
    swirl->object().SetActive(true);
    swirl->StartEffect_Magnetic(pos, Att_Skill);
  }
}

void Tower_08::ExplosionEffect_Play(glm::vec3 pos) {
  PlayFrom(Explosion_List, pos, Att, true);
}
