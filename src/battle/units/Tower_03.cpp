#include "battle/units/Tower_03.h"

#include "battle/Battle_Hub.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "battle/units/Tower_3_Skill.h"
#include "core/records/Tower_Info.h"
#include "data/Player_Manager.h"

void Tower_03::CreatePools() {
  Tower_Template::CreatePools();
  if (Skill_Bullet)
    if (auto* gust = Skill_Bullet->GetComponent<Tower_3_Skill>()) gust->MyParents = this;
}

void Tower_03::SetSkillAtt() {
  if (!Info) return;
  const Battle_Hub& hub = Hub();
  const Player_Manager* player = Player_Manager::inst.Get();
  const int level = player ? player->GetTowerLevel(Info->Type) : 1;
  float att = Info->Att_SkillBase + Info->Att_SkillLevel * static_cast<float>(level - 1) +
              Info->Att_SkillPower * static_cast<float>(hub.GetDeckPower(Deck_Index) - 1);
  if (TowerStar == 2 || TowerStar == 4) att *= hub.Buff_2_EvenAtt;
  if (TowerStar == 3 || TowerStar == 5) att *= hub.Buff_3_OddAtt;
  Att_Skill = att;
}

void Tower_03::SetSkillAbility() {
  SetRange();
  Ability_Skill = fRange;
}

void Tower_03::Start_Skill() {
  StartSkill();
  SetSkillAtt();
  SetSkillAbility();
  if (!Target || !Skill_Bullet) return;
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Feng_Skill();
  Animate("Shot");
  Skill_Bullet->SetActive(true);
  if (auto* gust = Skill_Bullet->GetComponent<Tower_3_Skill>())
    gust->KnockBack_Monster(Ability_Skill, Att_Skill);
}
