/*
 * Switches a unit between a normal and a group mode, with bActiveChen choosing the interval,
 * bullet pool, animation and impact. Placing a unit makes the unit controller recount, and
 * ActiveChen and InActiveChen flip the mode. Group mode reads Att_Skill as a speed-up in percent
 * and Ability_Skill as a splash figure, so SetAtt refreshes both along with the attack.
 */
#include "battle/units/Tower_12.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Bullet.h"
#include "battle/board/Explosion_Splash.h"
#include "battle/board/Pool_Search.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "core/records/Tower_Info.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kPercent = 0.01f;
}  // namespace

void Tower_12::CreatePools() {
  Tower_Template::CreatePools();
  SkillBullet_List.clear();
  SkillExplosion_List.clear();
  Fill(SkillBullet_List, Pre_SkillBullet, Trans_Bullet.Get(), kPoolSize);
  for (auto& bullet : SkillBullet_List) {
    bullet->MyParents = this;
    bullet->Init();
  }
  Fill(SkillExplosion_List, Pre_SkillExplosion, Trans_Explosion.Get(), kPoolSize);
}

void Tower_12::SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos,
                       int star, int deckidx, bool change) {
  Tower_Template::SetType(info, tileidx, zoneindex, pos, star, deckidx, change);
  // The new unit is in the controller's list already, so it counts.
  if (Tower_Ctr* units = Hub().Tower_Ctr.Get()) units->CheckChenCount();
}

void Tower_12::SetAtt() {
  const float before = Att;
  HoldPanel([this] {
    Tower_Template::SetAtt();
    SetSkillAtt();
    SetSkillAbility();
  });
  // Panel refreshes from the steps above are held back, so a selected unit's panel is brought up
  // to date here, when the attack has changed.
  if (bSelect && before != Att) SetInfoPanel();
}

void Tower_12::SetSpeed() {
  if (!bActiveChen || Fixed_Speed_Timer > 0.0f || !Info) {
    Tower_Template::SetSpeed();
    return;
  }
  // Group mode shortens the interval before the star factor, beside the neighbour's factor.
  const float buff = Buff_Speed_Value;
  // With a buff of 1 and Att_Skill at 20 the factor is 1 * 80 * 0.01 = 0.8. The old buff is put
  // back afterwards, or repeated calls would compound the shortening.
  Buff_Speed_Value = buff * (100.0f - Att_Skill) * kPercent;
  Tower_Template::SetSpeed();
  Buff_Speed_Value = buff;
}

void Tower_12::SetInfoPanel() {
  if (!bSelect) return;
  HoldPanel([this] {
    SetAtt();
    SetSpeed();
    SetSkillAtt();
    SetSkillAbility();
  });
  ShowInfoPanel(Att, Att_Skill, Ability_Skill);
}

void Tower_12::ActiveChen() {
  // The flag is set before SetSpeed, which reads it to pick the interval.
  bActiveChen = true;
  PlayFigure("In");
  SetSpeed();
}

void Tower_12::InActiveChen() {
  // A unit outside group mode plays no "Out" and keeps its interval.
  if (!bActiveChen) return;
  bActiveChen = false;
  PlayFigure("Out");
  SetSpeed();
}

Bullet* Tower_12::TakeBullet() {
  return FirstFree(bActiveChen ? SkillBullet_List : Bullet_List);
}

void Tower_12::Animate_Shot() {
  if (bActiveChen)
    PlayFigure("Att");
  else
    Animate("Shot");
}

void Tower_12::PlayFigure(const char* state) {
  if (ChenAni) {
    ChenAni->Play(state, true);
    return;
  }
  // Without a figure animator the body swells into the group and settles out of it.
  Animate(state);
}

void Tower_12::ExplosionEffect_Play(glm::vec3 pos) {
  if (!bActiveChen) {
    PlayFrom(Explosion_List, pos, Att, false);
    return;
  }
  Effect_Explosion* effect = FirstFree(SkillExplosion_List);
  // With no group effect free the impact is dropped, its sound and splash included.
  if (!effect) return;
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Chen_Skill();
  if (auto* splash = dynamic_cast<Explosion_Splash*>(effect))
    splash->SetSplashAtt(Att, Ability_Skill, Target.Get());
  effect->StartEffect(pos);
}
