/*
 * Runs a boss's skill cycle on top of the mid-boss behaviour. A spawn starts the countdown; when
 * it ends, bSkill marks the skill as due and SetMonsterState turns the next walk or strike into
 * the skill state. The skill clip then leads to UseSkill_1, which stuns the units, clears bSkill,
 * restarts the countdown and sends the boss walking. Dying, winning and hiding stop the countdown
 * before the mid-boss part runs, so no new cast comes due afterwards.
 */
#include "battle/monsters/Monster_Boss.h"

#include "battle/Battle_Hub.h"
#include "battle/monsters/MonsterBalance.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

void Monster_Boss::SetType(Monster_Type type) {
  Type = type;
  const MonsterBalance& balance = MonsterBalance::Current();
  switch (type) {
    case Monster_Type::Monster_Normal:
    case Monster_Type::Monster_Speed:
    case Monster_Type::Monster_Slow:
      HoldGold = 5;
      Att = balance.Normal_BaseAtt;
      break;
    case Monster_Type::Monster_MidBoss:
      HoldGold = 20;
      Att = balance.MidBoss_BaseAtt;
      break;
    case Monster_Type::Monster_Boss:
      HoldGold = 100;
      Att = balance.Boss_BaseAtt;
      break;
    default:
      break;
  }
}

void Monster_Boss::SetMonsterAbility(int) {
  // A boss always grows with the wave; the level it is sent with does not count.
  const Battle_Hub* hub = Hub();
  Monster_MidBoss::SetMonsterAbility(hub ? hub->Wave_Count : 1);
}

void Monster_Boss::SetMovePath(int idx, int hp) {
  Monster_MidBoss::SetMovePath(idx, hp);
  StartSkillTimer();
}

void Monster_Boss::StartSkillTimer() {
  // Stopping first keeps a single countdown alive however often this is called.
  Stop_Skill();
  Cor_SkillTimer = StartRoutine(Skill_Timer());
}

void Monster_Boss::Stop_Skill() {
  StopRoutine(Cor_SkillTimer);
  SkillTimer = kSkillCountdown;
}

engine::Routine Monster_Boss::Skill_Timer() {
  SkillTimer = kSkillCountdown;
  while (SkillTimer > 0.0f) {
    co_await engine::EndOfFrame();
    // The loop does not look at State, so time spent stunned or frozen counts too. The last frame
    // may overshoot: 0.01 s left minus a frame of 0.02 s ends at -0.01.
    SkillTimer -= world().time().delta;
  }
  Start_Skill();
}

void Monster_Boss::Start_Skill() {
  bSkill = true;
  // In other states, such as a knockback, only the flag is set, and SetMonsterState picks it up
  // later.
  if (State == Monster_State::State_Att || State == Monster_State::State_Move)
    SetMonsterState(Monster_State::State_Skill_1);
}

void Monster_Boss::UseSkill_1() {
  Tower_Stun();
}

void Monster_Boss::Tower_Stun() {
  if (Battle_Hub* hub = Hub()) hub->Stun_AllTower(kSkillStun);
  // Must be cleared before the walk below, or State_Move would turn straight back into the skill.
  bSkill = false;
  StartSkillTimer();
  SetMonsterState(Monster_State::State_Move);
}

void Monster_Boss::AttGoal() {
  if (Battle_Hub* hub = Hub()) hub->SetGoalLife(-Att);
  CheckGoalDistance();
}

void Monster_Boss::SetMonsterState(Monster_State state) {
  // Death is final here: a late clip event or the end of a knockback cannot get a dead boss
  // walking through this method.
  if (State == Monster_State::State_Dead) return;
  switch (state) {
    case Monster_State::State_Move:
      StopAtt();
      State = state;
      if (bSkill)
        SetMonsterState(Monster_State::State_Skill_1);
      else
        SetMonsterAni(Monster_Ani::Ani_Walk);
      break;
    case Monster_State::State_Att:
      State = state;
      if (bSkill)
        SetMonsterState(Monster_State::State_Skill_1);
      else
        SetMonsterAni(Monster_Ani::Ani_Att);
      break;
    case Monster_State::State_Skill_1:
      State = state;
      SetMonsterAni(Monster_Ani::Ani_Skill_1);
      break;
    case Monster_State::State_Skill_2:
      State = state;
      SetMonsterAni(Monster_Ani::Ani_Skill_2);
      break;
    case Monster_State::State_Win:
      // Plays the clip only; State keeps its old value.
      SetMonsterAni(Monster_Ani::Ani_Action1);
      break;
    case Monster_State::State_None:
    case Monster_State::State_Magnetic:
      break;
    default:
      Monster_MidBoss::SetMonsterState(state);
      break;
  }
}

void Monster_Boss::SetMonster_AniState() {
  Monster_MidBoss::SetMonster_AniState();
  const bool skill = Ani_State == Monster_Ani::Ani_Skill_1 || Ani_State == Monster_Ani::Ani_Skill_2;
  if (skill) {
    ShowSprites(Monster_Dir == Monster_Dir::Dir_Back ? Sp_Back : Sp_Side);
    switch (Monster_Dir) {
      case Monster_Dir::Dir_Front:
        PlayClip("M_skill_front");
        break;
      case Monster_Dir::Dir_Right:
        // The right view is the side clip mirrored by a negative x scale: Body_Scale 1.2 gives x
        // -1.2.
        if (BodyObject) BodyObject->SetLocalScale({-Body_Scale, Body_Scale, Body_Scale});
        [[fallthrough]];
      case Monster_Dir::Dir_Left:
        PlayClip("M_skill_side");
        break;
      case Monster_Dir::Dir_Back:
        PlayClip("M_skill_back");
        break;
    }
  }
  if (!Tr_Weapon) return;
  // Undoes the flip of an earlier back view, which would otherwise stay on in the right hand.
  Tr_Weapon->SetLocalScale(glm::vec3(1.0f));
  if (Ani_State != Monster_Ani::Ani_Action1) {
    // Walking away, the weapon is in the left hand and shows its back.
    const bool back = Monster_Dir == Monster_Dir::Dir_Back;
    if (engine::Object* hand = back ? Tr_L_Wp.Get() : Tr_R_Wp.Get()) {
      Tr_Weapon->SetParent(hand, false);
      if (back) Tr_Weapon->SetLocalScale({1.0f, -1.0f, 1.0f});
    }
  }
  Tr_Weapon->SetLocalPosition(glm::vec3(0.0f));
  Tr_Weapon->SetLocalRotation(0.0f);
}

void Monster_Boss::StunMonster(float timer, float damage) {
  StopAtt();
  Monster_Normal::StunMonster(timer, damage);
}

void Monster_Boss::FreezeMonster(float timer, float damage) {
  Monster_Normal::FreezeMonster(timer, damage);
}

void Monster_Boss::KnockbackMonster(float damage, float distance) {
  StopAtt();
  SetMonsterAni(Monster_Ani::Ani_Hit);
  if (damage != 0.0f) {
    GetCheckDamage(damage);
    GetDemage(damage);
  }
  // The damage may have killed the boss, and a push already running is not restarted, though the
  // damage of the second hit still counts.
  if (State == Monster_State::State_KnockBack || State == Monster_State::State_Dead) return;
  SetMonsterState(Monster_State::State_KnockBack);
  // Pushes against the last step: from x 3 with Dir x 1 and distance 0.5 it ends at x 2.5, then
  // ReturnMove is called.
  engine::tween::Move(object(), object().Position() - Dir * distance, kKnockbackTime)
      .SetEase(engine::tween::Ease::kOutExpo)
      .OnComplete(this, "ReturnMove");
}

void Monster_Boss::MagneticMove(glm::vec3 pos, float damage) {
  Monster_Normal::MagneticMove(pos, damage);
}

void Monster_Boss::DeadMonster() {
  Stop_Skill();
  Monster_MidBoss::DeadMonster();
}

void Monster_Boss::StartDeath() {
  // Takes away the hub's entry that LoadBossMonster set under the same DVIdx.
  if (Battle_Hub* hub = Hub()) hub->RemoveBossInfo(DVIdx);
  Monster_MidBoss::StartDeath();
}

void Monster_Boss::WinMonster() {
  Stop_Skill();
  Monster_MidBoss::WinMonster();
}

void Monster_Boss::HideOnInit() {
  Stop_Skill();
  Monster_MidBoss::HideOnInit();
}
