/*
 * Builds damage from a streak of shots at one monster. Before_Shot updates PowerValue, SetAtt
 * turns it into a new Att_Skill, and Fire adds that to Att.
 */
#include "battle/units/Tower_07.h"

#include "battle/board/Bullet.h"
#include "battle/monsters/Monster.h"
#include "core/records/Tower_Info.h"
#include "engine/core/Object.h"

float Tower_07::ShareBase() const {
  if (!Info) return 0.0f;
  // Card level 3, power level 2 and 4 stars give 2 * Att_SkillLevel + 1 * Att_SkillPower + 4 *
  // Att_SkillBase.
  return Info->Att_SkillLevel * static_cast<float>(CardLevel() - 1) +
         Info->Att_SkillPower * static_cast<float>(PowerLevel() - 1) +
         Info->Att_SkillBase * static_cast<float>(TowerStar);
}

void Tower_07::SetAtt() {
  // The panel is refreshed by the skill attack's step, which shows both figures.
  HoldPanel([this] { Tower_Template::SetAtt(); });
  SetSkillAtt();
}

void Tower_07::SetSkillAtt() {
  const float before = Att_Skill;
  Att_Skill = ShareBase() * StarFactor() * PowerValue;
  if (bSelect && before != Att_Skill) SetInfoPanel();
}

void Tower_07::SetInfoPanel() {
  if (!bSelect) return;
  HoldPanel([this] { SetAtt(); });
  ShowInfoPanel(Att + Att_Skill, ShareBase(), Ability_Skill);
}

void Tower_07::Before_Shot() {
  Monster* target = Target.Get();
  // Three shots in a row at a new monster set 0, 1 and 2; the null test keeps cycles without a
  // target from counting as repeats.
  if (target && target == BeforeTarget.Get())
    PowerValue += 1.0f;
  else
    PowerValue = 0.0f;
  SetAtt();
  BeforeTarget = target;
}

void Tower_07::Fire(Bullet& bullet) {
  bullet.SetTarget(object().Position(), *Target, Att + Att_Skill);
}

void Tower_07::After_Shot() {
  // Shots are counted although nothing reads the count: no skill follows it.
  if (!bLockSkill) ++SkillActCount;
}

void Tower_07::ExplosionEffect_Play(glm::vec3 pos) {
  PlayFrom(Explosion_List, pos, Att, true);
}
