/*
 * Replaces the death at the goal with an attack loop: MoveCompleteBossAttack enters State_Att,
 * AttGoal takes life from the goal, and CheckGoalDistance then waits for another strike or walks
 * the monster back. Control effects deal their damage first, stop if it killed, and scale time or
 * distance by CrowdControl. The pending strike lives in Cor_AttGoal, which StopAtt ends before a
 * move, freeze, push, death, win or restart. Pushes and pulls hand control back through the
 * inherited ReturnMove.
 */
#include "battle/monsters/Monster_MidBoss.h"

#include <glm/geometric.hpp>

#include "battle/Battle_Hub.h"
#include "battle/monsters/MonsterBalance.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

// With the scaling rule off the factor is 1 and effects work at full strength; without a hub,
// Boss_CC applies.
float Monster_MidBoss::CrowdControl() const {
  const Battle_Hub* hub = Hub();
  return !hub || hub->Rules().Boss_CC_Scaling ? Boss_CC : 1.0f;
}

// A nonzero `hp` is a level that stands in for the wave. With BaseHp 100, Wave_Value 20, level 3,
// StageHp_Value 50 and stage 2 the health is 100 + 60 + 50 = 210.
void Monster_MidBoss::SetMonsterAbility(int hp) {
  const Battle_Hub* hub = Hub();
  const Kind_Balance& kind = MonsterBalance::Current().Of(Type);
  const int level = hp != 0 ? hp : (hub ? hub->Wave_Count : 1);
  Hp = kind.BaseHp + kind.Wave_Value * static_cast<float>(level) + kind.StageHp_Value * StageTerm();
  Speed = kind.Speed;
  SlowSpeed = 1.0f;
  TotalHp = CheckHp = Hp;
}

void Monster_MidBoss::MoveCompleteBossAttack() {
  // Points at the last waypoint, so that CheckGoalDistance measures from the goal.
  PathIdx = static_cast<int>(MovePath.size()) - 1;
  SetMonsterState(Monster_State::State_Att);
}

void Monster_MidBoss::AttGoal() {
  if (State == Monster_State::State_Skill_1) return;
  if (Battle_Hub* hub = Hub()) hub->SetGoalLife(-Att);
  CheckGoalDistance();
}

void Monster_MidBoss::CheckGoalDistance() {
  if (const engine::Object* goal = Waypoint(PathIdx)) {
    const glm::vec3 d = goal->Position() - object().Position();
    Distance = glm::length(glm::vec2(d.x, d.y));
  }
  // A push or pull may have moved the monster off the goal. The index then goes back one before
  // MoveComplete, so that the walk heads for the goal point again.
  if (Distance > kArriveDistance) {
    --PathIdx;
    MoveComplete();
  } else {
    // Ends a pause still running, so that two strikes are never pending at once.
    StopAtt();
    Cor_AttGoal = StartRoutine(Att_Goal());
  }
}

void Monster_MidBoss::StopAtt() {
  StopRoutine(Cor_AttGoal);
}

engine::Routine Monster_MidBoss::Att_Goal() {
  co_await engine::Seconds(kReattackPause);
  SetMonsterState(Monster_State::State_Att);
}

void Monster_MidBoss::StartAttTimer() {
  StartRoutine(Cor_StartAttTimer());
}

engine::Routine Monster_MidBoss::Cor_StartAttTimer() {
  // This wait is not held in Cor_AttGoal, so StopAtt does not end it. ReturnMove does nothing if a
  // stun or freeze is still running by then.
  co_await engine::Seconds(kAttTimerReturn);
  ReturnMove();
}

void Monster_MidBoss::SetMonsterState(Monster_State state) {
  if (State == Monster_State::State_Dead) return;
  switch (state) {
    case Monster_State::State_Move:
    case Monster_State::State_Stun:
    case Monster_State::State_Freeze:
    case Monster_State::State_KnockBack:
      // Cancels the pending strike, which would otherwise pull the monster back into its attack in
      // the middle of the effect.
      StopAtt();
      Monster_Normal::SetMonsterState(state);
      break;
    case Monster_State::State_Att:
      // Set here because the base class ignores State_Att.
      State = state;
      SetMonsterAni(Monster_Ani::Ani_Att);
      break;
    default:
      Monster_Normal::SetMonsterState(state);
      break;
  }
}

void Monster_MidBoss::PlayAttack() {
  // Every facing has an attack clip, so a mid-boss that arrives walking down strikes too.
  ShowSprites(FacingSprites());
  switch (Monster_Dir) {
    case Monster_Dir::Dir_Front:
      PlayClip("M_att_front");
      break;
    case Monster_Dir::Dir_Right:
      // The side clip is shared, and a negative x scale mirrors it for the right.
      if (BodyObject) BodyObject->SetLocalScale({-Body_Scale, Body_Scale, Body_Scale});
      [[fallthrough]];
    case Monster_Dir::Dir_Left:
      PlayClip("M_att_side");
      break;
    case Monster_Dir::Dir_Back:
      PlayClip("M_att_back");
      break;
  }
}

void Monster_MidBoss::SetMonster_AniState() {
  // Has to run first: it resets the body scale, which would undo the mirroring done by PlayAttack.
  Monster_Normal::SetMonster_AniState();
  if (Ani_State == Monster_Ani::Ani_Att) PlayAttack();
}

// Here an instant kill is only plain damage, without a critical roll: 50 against 300 health leaves
// 250.
void Monster_MidBoss::GetDemageInstantly(float damage, bool) {
  if (State == Monster_State::State_Dead) return;
  ShowGauge(true);
  Hp -= damage;
  FlashBody();
  ShowNumber(damage, false);
  Sum_Hp();
  if (Hp <= 0.0f) {
    SetMonsterState(Monster_State::State_Dead);
    InScreen = false;
  }
}

void Monster_MidBoss::StunMonster(float timer, float damage) {
  if (Hp <= 0.0f || State == Monster_State::State_Skill_1 || State == Monster_State::State_Dead)
    return;
  if (damage != 0.0f) {
    GetCheckDamage(damage);
    GetDemage(damage);
    if (State == Monster_State::State_Dead) return;
  }
  Stop_Stun();
  SetMonsterAni(Monster_Ani::Ani_Hit);
  // A timer of 0 means the default time, unscaled. Otherwise 4 seconds at a factor of 0.5 become
  // 2.
  StunTimer = timer == 0.0f ? kStunDefaultTime : CrowdControl() * timer;
  // Written directly, since SetMonsterState with State_Stun would call StunMonster again with the
  // default time.
  State = Monster_State::State_Stun;
  Cor_Stun = StartRoutine(Cor_StunCountdown());
}

void Monster_MidBoss::FreezeMonster(float timer, float damage) {
  if (State == Monster_State::State_Dead) return;
  if (damage != 0.0f) {
    GetCheckDamage(damage);
    GetDemage(damage);
    if (State == Monster_State::State_Dead) return;
  }
  Stop_Freeze();
  FreezeTimer = timer == 0.0f ? kFreezeDefaultTime : CrowdControl() * timer;
  if (Freeze) Freeze->SetActive(true);
  SetMonsterState(Monster_State::State_Freeze);
  Cor_Freeze = StartRoutine(Cor_FreezeCountdown());
}

void Monster_MidBoss::KnockbackMonster(float damage, float distance) {
  if (State == Monster_State::State_KnockBack || State == Monster_State::State_Dead) return;
  if (damage != 0.0f) {
    GetCheckDamage(damage);
    GetDemage(damage);
    // Checked again because the damage may have killed the monster, and a dead one must not be
    // moved.
    if (State == Monster_State::State_KnockBack || State == Monster_State::State_Dead) return;
  }
  StopAtt();
  SetMonsterAni(Monster_Ani::Ani_Hit);
  SetMonsterState(Monster_State::State_KnockBack);
  engine::tween::Move(object(), object().Position() - Dir * distance * CrowdControl(),
                      kKnockbackTime)
      .SetEase(engine::tween::Ease::kOutExpo)
      .OnComplete(this, "ReturnMove");
}

void Monster_MidBoss::MagneticMove(glm::vec3 pos, float damage) {
  if (State == Monster_State::State_Magnetic || State == Monster_State::State_Dead) return;
  if (damage != 0.0f) {
    GetCheckDamage(damage);
    GetDemage(damage);
    if (State == Monster_State::State_Magnetic || State == Monster_State::State_Dead) return;
  }
  State = Monster_State::State_Magnetic;
  const glm::vec3 here = object().Position();
  const float length = glm::length(pos - here);
  // Standing exactly on the centre gives no direction and would divide by zero, so the monster
  // just walks on.
  if (length <= 0.0f) {
    ReturnMove();
    return;
  }
  // Covers the CrowdControl share of the way: from 4 units off, a factor of 0.5 moves it 2, and a
  // factor of 1 brings it onto the centre.
  engine::tween::Move(object(), here + (pos - here) / length * CrowdControl() * length,
                      kMagneticTime)
      .SetEase(engine::tween::Ease::kOutExpo)
      .OnComplete(this, "ReturnMove");
}

void Monster_MidBoss::DeadMonster() {
  // StartDeath later sets State_None, which no longer blocks State_Att, so a strike left pending
  // could wake a monster whose slot is already free.
  StopAtt();
  Monster_Normal::DeadMonster();
}

void Monster_MidBoss::WinMonster() {
  StopAtt();
  Monster_Normal::WinMonster();
}

void Monster_MidBoss::HideOnInit() {
  StopAtt();
  // Called by name; Active_Off is registered in the method table of Monster_Normal.
  Invoke("Active_Off", kHideDelay);
}
