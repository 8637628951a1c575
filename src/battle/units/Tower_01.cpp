/*
 * CreatePools sets up the burst's shots and impacts beside the template's own pools, and
 * Start_Skill runs a routine that spends one step per shot. The battle's rules decide whether
 * StartSkill is called once or at each step, how a fractional ability counts, and whether the
 * shots sound. Without a battle it is called once, with sound.
 */
#include "battle/units/Tower_01.h"

#include <cmath>

#include "battle/Battle_Hub.h"
#include "battle/board/Effect_Explosion.h"
#include "battle/board/Pool_Search.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "battle/units/Tower_1_Skill.h"
#include "engine/core/Scheduler.h"

void Tower_01::CreatePools() {
  Tower_Template::CreatePools();
  SkillBullet_List.clear();
  SkillExplosion_List.clear();
  // Six shots at 0.2 s apart give the first about 1.2 s to come free before a longer burst needs
  // it again.
  Fill(SkillBullet_List, Pre_Skill_Bullet, Trans_Bullet.Get(), kShotPool);
  for (auto& shot : SkillBullet_List) {
    shot->Parents = this;
    shot->MyParents = this;
    shot->UseOff();
    shot->TargetName.clear();
  }
  Fill(SkillExplosion_List, Pre_Skill_Explosion, Trans_Explosion.Get(), kPoolSize);
}

void Tower_01::ExplosionEffect_Play(glm::vec3 pos) {
  PlayFrom(Explosion_List, pos, Att, true);
}

void Tower_01::ExplosionSkillEffect_Play(glm::vec3 pos) {
  PlayFrom(SkillExplosion_List, pos, Att, true);
}

void Tower_01::Start_Skill() {
  StartRoutine(Cor_SkillRapid());
}

engine::Routine Tower_01::Cor_SkillRapid() {
  Battle_Hub* hub = Battle_Hub::Current();
  const bool per_shot = hub && hub->Rules().Skill_Event_Per_Burst_Shot;
  const bool sound = !hub || hub->Rules().Unit_Skill_Sounds;
  // The story battle cuts a fractional ability to its whole part; the lesson's burst runs until
  // its counter reaches or passes the ability. Either way it ends.
  const float length = per_shot ? Ability_Skill : std::floor(Ability_Skill);
  if (!per_shot) StartSkill();
  // An ability of 3.5 makes four steps, n = 0 to 3, when kept whole, and three when floored to 3;
  // 0 or less fires nothing.
  for (int n = 0; static_cast<float>(n) < length; ++n) {
    if (per_shot) StartSkill();
    SetSkillAtt();
    // A step without a target or a free shot fires nothing yet still counts, so the burst never
    // grows longer to make up for it.
    if (Monster* target = Target.Get()) {
      if (Tower_1_Skill* shot = FirstFree(SkillBullet_List)) {
        Animate("Shot");
        if (Sound_3_Manager* s = Sound_3_Manager::inst.Get(); s && sound) s->S3_Pete_Skill();
        shot->object().SetActive(true);
        shot->SetTarget(object().Position(), *target, Att_Skill);
      }
    }
    co_await engine::Seconds(kBurstStep);
    // Chosen after the wait, so the next shot goes for the monster that suits at that moment, not
    // one picked 0.2 s earlier.
    Target = SetTarget();
  }
}
