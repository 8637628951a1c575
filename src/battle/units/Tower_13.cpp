/*
 * Fires the skill as a timed volley from a bullet pool of its own. Start_Skill fills in a plan of
 * callbacks and hands it to the Volley routine, so the skill figures are recomputed at each step
 * rather than once for the whole volley.
 */
#include "battle/units/Tower_13.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Bullet.h"
#include "battle/board/Pool_Search.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "battle/units/skills/Volley.h"
#include "engine/core/Object.h"

void Tower_13::CreatePools() {
  Tower_Template::CreatePools();
  SkillBullet_List.clear();
  Fill(SkillBullet_List, Pre_SkillBullet, Trans_Bullet.Get(), kPoolSize);
  for (auto& bullet : SkillBullet_List) {
    bullet->MyParents = this;
    bullet->Init();
  }
}

void Tower_13::Start_Skill() {
  Volley_Plan plan;
  plan.step_seconds = kVolleyStep;
  // The star is read at every step: a star gained during the volley lengthens it.
  plan.goes_on = [this](int n) { return n != TowerStar; };
  plan.each_step = [this] {
    StartSkill();
    SetSkillAbility();
    SetSkillAtt();
  };
  plan.fire = [this](Monster& target) {
    Bullet* shot = FirstFree(SkillBullet_List);
    // When the pool has no free bullet this shot is skipped, without sound or animation.
    if (!shot) return;
    if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get();
        sound && Hub().Rules().Unit_Skill_Sounds)
      sound->S3_Lulu_Skill();
    Animate("Shot");
    shot->object().SetActive(true);
    shot->SetTarget(object().Position(), target, Att_Skill);
  };
  StartRoutine(Volley(*this, std::move(plan)));
}
