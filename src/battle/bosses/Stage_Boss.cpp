/*
 * Drives a stage boss through walking, striking the goal, casting and being held. Skill_Timer
 * counts down to Start_Skill, which shows the skill clip; UseSkill_1 then casts and starts the
 * next countdown, and ReturnMove sends the boss walking again. At the goal, a wait in AttTimer
 * leads to State_Att, and AttGoal takes the goal's life and starts the next wait. Stuns, freezes,
 * knockbacks and pulls pass through TakesHold first. bSkill marks a skill that is due or under
 * way, and traits_ holds the differences between bosses.
 */
#include "battle/bosses/Stage_Boss.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "battle/Battle_Hub.h"
#include "battle/bosses/Boss_Fall.h"
#include "battle/monsters/MonsterBalance.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace {

void Show(const engine::Handle<engine::Object>& object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

// The knockback and pull tweens call ContinueMove by this name when they complete.
ENGINE_METHOD_TABLE(Stage_Boss, Monster_Normal, {"ContinueMove", &Stage_Boss::ContinueMove})

void Stage_Boss::OnCreated() {
  Monster_Normal::OnCreated();
  SwampSpeed = 1.0f;
  SkillTimer = Boss_Skill_Delay;
}

bool Stage_Boss::BattleEnded() const {
  const Battle_Hub* hub = Hub();
  // Without a hub the battle counts as still running.
  return hub && hub->EndGame;
}

void Stage_Boss::OnPhysicsStep() {
  if (BattleEnded() || !Live || Arrive || !WalksIn(State)) return;
  MoveMonster(engine::Time::kPhysicsStep);
}

// ---- Spawn ----

void Stage_Boss::SetMonsterAbility(int hp) {
  // Another Type keeps the Hp it already has and gets just the lines below.
  if (Type == Monster_Type::Monster_Boss) {
    const Battle_Hub* hub = Hub();
    const Kind_Balance& boss = MonsterBalance::Current().Boss;
    // A nonzero hp replaces the wave number. With Wave_Value 20, wave 10 gives 20 * 10 - 1 = 199,
    // while hp 3 gives 60 with nothing taken off.
    const float wave = static_cast<float>(hub ? hub->Wave_Count : 1);
    // The 1 comes off the product, not off the wave.
    const float wave_term =
        hp != 0 ? boss.Wave_Value * static_cast<float>(hp) : boss.Wave_Value * wave - 1.0f;
    Hp = boss.BaseHp + wave_term + boss.StageHp_Value * StageTerm();
  }
  // CheckHp, the count that booked damage is taken from, starts level with Hp.
  TotalHp = CheckHp = Hp;
  SlowSpeed = 1.0f;
}

void Stage_Boss::SetMovePath(int idx, int hp) {
  // A new life carries nothing of the last: no arrival, no pending skill.
  Arrive = false;
  bSkill = false;
  OnNewLife();
  Monster_Normal::SetMovePath(idx, hp);
  StartCountdownOnSpawn();
}

void Stage_Boss::StartCountdownOnSpawn() {
  switch (traits_.countdown) {
    case Countdown_Start::kReset:
      StartSkillTimer();
      break;
    case Countdown_Start::kContinue:
      // From what the last life left; a league lap replaces the running countdown.
      Stop_Skill();
      // A SkillTimer already at or below 0 leads straight to the skill.
      Cor_SkillTimer = StartRoutine(Skill_Timer());
      break;
    case Countdown_Start::kNone:
      break;
  }
}

// ---- Skill cycle ----

void Stage_Boss::StartSkillTimer() {
  if (BattleEnded()) return;
  Stop_Skill();
  SkillTimer = Boss_Skill_Delay;
  Cor_SkillTimer = StartRoutine(Skill_Timer());
}

void Stage_Boss::Return_SkillTimer() {
  if (BattleEnded()) return;
  Stop_Skill();
  Cor_SkillTimer = StartRoutine(Skill_Timer());
}

void Stage_Boss::Stop_Skill() {
  StopRoutine(Cor_SkillTimer);
}

engine::Routine Stage_Boss::Skill_Timer() {
  while (SkillTimer > 0.0f) {
    co_await engine::NextFrame();
    SkillTimer -= world().time().delta;
  }
  Start_Skill();
}

void Stage_Boss::PauseAttackWait() {
  // StopRoutine gets a copy, so Cor_WiatAtt itself is not written here. Stop_Att tests that handle
  // before it clears AttTimer.
  engine::RoutineHandle running = Cor_WiatAtt;
  StopRoutine(running);
}

void Stage_Boss::Start_Skill() {
  if (!traits_.skill_keeps_wait) PauseAttackWait();
  // Set before the state check, so a skill that falls due in another state stays pending.
  // SetMonsterState then starts it in place of the next walk or attack, unless BackOnRoute clears
  // it first and resumes the countdown.
  bSkill = true;
  if (State != Monster_State::State_Move && State != Monster_State::State_Att) return;
  Stop_Freeze();
  Stop_Stun();
  SetMonsterState(Monster_State::State_Skill_1);
  PlaySkillSound();
}

void Stage_Boss::UseSkill_1() {
  if (!traits_.skill_keeps_wait) PauseAttackWait();
  CastSkill();
  // Lets a boss that cast at the goal walk and arrive anew, as OnPhysicsStep does not move it
  // while Arrive is set.
  Arrive = false;
  bSkill = false;
  StartSkillTimer();
}

// ---- Goal attack ----

void Stage_Boss::MoveCompleteBossAttack() {
  Arrive = true;
  // CheckGoalDistance measures to this waypoint, so the index must stay on the last one.
  PathIdx = static_cast<int>(MovePath.size()) - 1;
  // A wait left over starts again in full, because Cor_StartAttTimer refills AttTimer. At 0 the
  // boss strikes on arrival.
  if (AttTimer > 0.0f)
    StartAttTimer();
  else
    SetMonsterState(Monster_State::State_Att);
}

void Stage_Boss::StartAttTimer() {
  if (BattleEnded()) return;
  StopRoutine(Cor_WiatAtt);
  Cor_WiatAtt = StartRoutine(Cor_StartAttTimer());
}

engine::Routine Stage_Boss::Cor_StartAttTimer() {
  AttTimer = kAttackWait;
  while (AttTimer > 0.0f) {
    co_await engine::NextFrame();
    AttTimer -= world().time().delta;
  }
  // Refilled so that a later arrival waits first, unless Stop_Att has cleared it by then.
  AttTimer = kAttackWait;
  SetMonsterState(Monster_State::State_Att);
}

void Stage_Boss::AttGoal() {
  // A strike event that comes once the skill has begun costs the goal nothing.
  if (State == Monster_State::State_Skill_1) return;
  // SetGoalLife takes a change, so the damage goes in negative.
  if (Battle_Hub* hub = Hub()) hub->SetGoalLife(-Att);
  CheckGoalDistance();
}

void Stage_Boss::CheckGoalDistance() {
  if (BattleEnded()) return;
  Stop_Att();
  if (const engine::Object* goal = Waypoint(PathIdx)) {
    const glm::vec3 d = goal->Position() - object().Position();
    Distance = glm::length(d);
  }
  if (Distance > kArriveDistance) {
    // Something moved the boss off the goal point: walk back there first.
    Arrive = false;
    --PathIdx;
    MoveComplete();
  } else {
    StartAttTimer();
  }
}

void Stage_Boss::Stop_Att() {
  StopRoutine(Cor_AttGoal);
  if (Cor_WiatAtt) {
    StopRoutine(Cor_WiatAtt);
    // Clearing the timer makes the next arrival strike at once; a boss with keeps_att_timer waits
    // again instead.
    if (!traits_.keeps_att_timer) AttTimer = 0.0f;
  }
}

// ---- State ----

void Stage_Boss::SetMonsterState(Monster_State state) {
  // Death is final here, which also keeps DeadMonster from running twice through the State_Dead
  // case.
  if (State == Monster_State::State_Dead) return;
  switch (state) {
    case Monster_State::State_Move:
      Stop_Att();
      // Must come before Start_Skill, which goes ahead just in State_Move or State_Att.
      State = state;
      if (bSkill)
        Start_Skill();
      else
        SetMonsterAni(Monster_Ani::Ani_Walk);
      break;
    case Monster_State::State_Stun:
      Stop_Att();
      SetMonsterAni(Monster_Ani::Ani_Hit);
      // Zero time asks for the default stun, and StunMonster sets State itself.
      StunMonster(0.0f, 0.0f);
      break;
    case Monster_State::State_Freeze:
    case Monster_State::State_KnockBack:
      // State keeps its old value in these two cases. A countdown that ends during a freeze can
      // therefore still start the skill from State_Move or State_Att, and Start_Skill ends the
      // freeze first.
      Stop_Att();
      SetMonsterAni(Monster_Ani::Ani_Hit);
      break;
    case Monster_State::State_Att:
      State = state;
      if (bSkill)
        Start_Skill();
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
      SetMonsterAni(Monster_Ani::Ani_Action1);
      break;
    case Monster_State::State_Dead:
      State = state;
      SetMonsterAni(Monster_Ani::Ani_Hit);
      // A knockback or pull still under way must not go on moving a dead boss.
      engine::tween::Kill(object());
      DeadMonster();
      break;
    default:
      break;
  }
}

// The common way back to walking. ContinueMove comes here after a hold and keeps the rest of the
// countdown; ReturnMove, the clip event, starts it in full.
void Stage_Boss::BackOnRoute(bool reset) {
  // A knockback that ends while freeze or stun time is left changes nothing yet.
  if (FreezeTimer > 0.0f || StunTimer > 0.0f) return;
  Arrive = false;
  bSkill = false;
  // Hp can have run out without the state having changed, so the boss dies here instead of walking
  // on.
  if (State == Monster_State::State_Dead || Hp <= 0.0f) {
    SetMonsterState(Monster_State::State_Dead);
  } else {
    // If the countdown ran out during the hold, SkillTimer is at or below 0 and the resumed one
    // leads straight to the skill.
    if (reset)
      StartSkillTimer();
    else
      Return_SkillTimer();
    SetMonsterState(Monster_State::State_Move);
  }
  Show(Stun_Effect, false);
}

void Stage_Boss::ContinueMove() {
  BackOnRoute(false);
}

void Stage_Boss::ReturnMove() {
  BackOnRoute(true);
}

// ---- Animation ----

void Stage_Boss::Play(const char* clip, bool restart) {
  if (Body_Ani) Body_Ani->Play(clip, restart);
}

const char* Stage_Boss::SkillClip(Monster_Ani) const {
  switch (Monster_Dir) {
    case Monster_Dir::Dir_Front:
      return "M_skill_front";
    case Monster_Dir::Dir_Back:
      return "M_skill_back";
    default:
      return "M_skill_side";
  }
}

void Stage_Boss::SetMonster_AniState() {
  // Reset on each change, so a figure mirrored for the right turns back for the other directions.
  // Left and right share the side art.
  if (BodyObject) BodyObject->SetLocalScale(glm::vec3(Body_Scale));
  const bool right = Monster_Dir == Monster_Dir::Dir_Right;
  const auto mirror = [&] {
    if (right && BodyObject) BodyObject->SetLocalScale({-Body_Scale, Body_Scale, Body_Scale});
  };
  switch (Ani_State) {
    case Monster_Ani::Ani_Walk:
    case Monster_Ani::Ani_Hit: {
      const bool walk = Ani_State == Monster_Ani::Ani_Walk;
      mirror();
      ShowSprites(FacingSprites());
      const char* clip = nullptr;
      switch (Monster_Dir) {
        case Monster_Dir::Dir_Front:
          clip = walk ? "M_walk_front" : "M_hit_front";
          break;
        case Monster_Dir::Dir_Back:
          clip = walk ? "M_walk_back" : "M_hit_back";
          break;
        default:
          clip = walk ? "M_walk_side" : "M_hit_side";
          break;
      }
      // A new hit starts its clip over, while a walk already playing is asked to run on.
      Play(clip, !walk);
      break;
    }
    case Monster_Ani::Ani_Att:
      // A boss that reaches the goal walking down strikes from the front too.
      mirror();
      ShowSprites(FacingSprites());
      Play(Monster_Dir == Monster_Dir::Dir_Front  ? "M_att_front"
           : Monster_Dir == Monster_Dir::Dir_Back ? "M_att_back"
                                                  : "M_att_side",
           true);
      break;
    case Monster_Ani::Ani_Action1:
      ShowSprites(Sp_Front);
      Play("M_action1", false);
      break;
    case Monster_Ani::Ani_Skill_1:
    case Monster_Ani::Ani_Skill_2:
      mirror();
      ShowSprites(Monster_Dir == Monster_Dir::Dir_Back ? Sp_Back : Sp_Side);
      Play(SkillClip(Ani_State), false);
      break;
  }
}

// ---- Damage ----

void Stage_Boss::PercentDamage(float percent) {
  // A share of the Hp left, not of TotalHp: 25 percent is 200 at Hp 800 and 150 at Hp 600.
  const float damage = Hp * percent * 0.01f;
  if (traits_.percent_hit_number) ShowNumber(damage, false);
  GetDemage(damage);
}

void Stage_Boss::PercentCheckDamage(float percent) {
  // Taken from Hp, not CheckHp, so the booking matches the hit from PercentDamage as long as Hp
  // does not change in between.
  const float damage = Hp * percent * 0.01f;
  if (traits_.percent_booking_number) ShowNumber(damage, false);
  GetCheckDamage(damage);
}

void Stage_Boss::DivideHp(int value) {
  // A value of 4 turns 1000 into 250, and 0 leaves Hp as it is. TotalHp stays.
  if (value != 0) Hp /= static_cast<float>(value);
}

void Stage_Boss::GetPoisonDamage(float damage) {
  Stop_Poison();
  if (Ps_Poison) Ps_Poison->Play();
  // The larger dose counts, not the sum: with PoisonDamage at 30 here, a new 20 leaves it at 30.
  PoisonDamage = std::max(PoisonDamage, damage);
  if (State != Monster_State::State_Dead) Cor_Poison = StartRoutine(Start_BossPoison());
}

engine::Routine Stage_Boss::Start_BossPoison() {
  // There is no time limit: it ticks at once and then each period until PoisonDamage is 0 or the
  // routine is stopped.
  while (PoisonDamage != 0.0f) {
    GetCheckDamage(PoisonDamage);
    GetDemage(PoisonDamage);
    co_await engine::Seconds(kPoisonPeriod);
  }
}

// ---- Crowd control ----

bool Stage_Boss::TakesHold(float damage, bool pull) {
  if (State == Monster_State::State_Skill_1 || State == Monster_State::State_Dead) return false;
  if (pull && State == Monster_State::State_Magnetic) return false;
  if (damage != 0.0f) {
    GetCheckDamage(damage);
    GetDemage(damage);
  }
  // State is read again because the damage above may have killed the boss.
  return State != Monster_State::State_Dead && !bSkill;
}

void Stage_Boss::StunMonster(float timer, float damage) {
  if (!TakesHold(damage)) return;
  Stop_Stun();
  SetMonsterAni(Monster_Ani::Ani_Hit);
  // Set directly, since SetMonsterState(State_Stun) would call back into StunMonster without end.
  State = Monster_State::State_Stun;
  // The default time is not shortened. With Boss_CC 0.5, a stun of 2 seconds lasts 1.
  StunTimer = timer == 0.0f ? kStunDefaultTime : Boss_CC * timer;
  Cor_Stun = StartRoutine(Cor_StunCountdown());
}

void Stage_Boss::FreezeMonster(float timer, float damage) {
  if (!TakesHold(damage)) return;
  if (traits_.freeze_holds_countdown) Stop_Skill();
  Stop_Att();
  Stop_Freeze();
  // A negative freeze_share means Boss_CC applies; 0 is a real share and gives no freeze time.
  const float share = traits_.freeze_share >= 0.0f ? traits_.freeze_share : Boss_CC;
  FreezeTimer = timer == 0.0f ? kFreezeDefaultTime : share * timer;
  Show(Freeze, true);
  SetMonsterState(Monster_State::State_Freeze);
  Cor_Freeze = StartRoutine(Cor_FreezeCountdown());
}

void Stage_Boss::KnockbackMonster(float damage, float distance) {
  if (!TakesHold(damage)) return;
  if (traits_.knockback_holds_countdown) Stop_Skill();
  Stop_Att();
  SetMonsterAni(Monster_Ani::Ani_Hit);
  SetMonsterState(Monster_State::State_KnockBack);
  // Pushes against the walking direction: with Boss_CC 0.5, a distance of 2 moves the boss 1 unit.
  engine::tween::Move(object(), object().Position() - Dir * distance * Boss_CC, kKnockbackTime)
      .SetEase(engine::tween::Ease::kOutExpo)
      .OnComplete(this, "ContinueMove");
}

void Stage_Boss::MagneticMove(glm::vec3 pos, float damage) {
  if (!TakesHold(damage, true)) return;
  // Set directly, because SetMonsterState has no case for it. TakesHold refuses a second pull
  // while it lasts.
  State = Monster_State::State_Magnetic;
  const glm::vec3 here = object().Position();
  const float length = glm::length(pos - here);
  // Already on the spot: there is no direction to divide out and no tween to call ContinueMove
  // later, so it is called now.
  if (length <= 0.0f) {
    ContinueMove();
    return;
  }
  // Covers the Boss_CC share of the way: 2 of 4 units at 0.5.
  engine::tween::Move(object(), here + (pos - here) / length * length * Boss_CC, kMagneticTime)
      .SetEase(engine::tween::Ease::kOutExpo)
      .OnComplete(this, "ContinueMove");
}

void Stage_Boss::SlowMonster(float timer, float slowvalue, float) {
  Stop_Slow();
  if (slowvalue > 1.0f) return;
  // With Boss_CC 0.5, a factor of 0.6 becomes 0.9, and 0.8 would become 1.2 and is held at 1. A
  // factor of exactly 1 leaves SlowSpeed alone but still starts the timer.
  SlowTimer = timer == 0.0f ? kSlowDefaultTime : Boss_CC * timer;
  // The factor is weakened by Boss_CC, but a slow never makes the boss faster.
  if (slowvalue != 1.0f) SlowSpeed = std::min(1.0f, slowvalue * (1.0f + Boss_CC));
  if (State != Monster_State::State_Dead) Cor_Slow = StartRoutine(StartSlowTimer());
}

// ---- Death, battle end and restart ----

void Stage_Boss::DeadMonster() {
  // Its figure falls where it stood, while the boss itself leaves the field at once.
  if (Boss_Fall* fall = Boss_Fall::inst.Get())
    for (const auto& body : Sp_Body)
      if (body && body->object().ActiveInHierarchy()) {
        // One visible body is enough, as a further Play would take up another figure. The fall
        // runs as a routine of Boss_Fall, so the StopAllRoutines below does not end it.
        fall->Play(*body);
        break;
      }
  InScreen = false;
  EndStatusEffects();
  Stop_Skill();
  Stop_Att();
  // Comes before the base call, so it cannot cut short a routine started there.
  StopAllRoutines();
  Monster_Normal::DeadMonster();
}

void Stage_Boss::StartDeath() {
  if (Battle_Hub* hub = Hub()) hub->RemoveBossInfo(DVIdx);
  Monster_Normal::StartDeath();
}

void Stage_Boss::WinMonster() {
  EndStatusEffects();
  Stop_Att();
  Stop_Skill();
  StopAllRoutines();
  // Comes last, after the routines that could change the clip have stopped. A dead boss ignores
  // it.
  SetMonsterState(Monster_State::State_Win);
}

void Stage_Boss::Init() {
  // Ends the goal wait and the skill countdown before the base resets, so neither can fire into
  // the next run.
  Stop_Att();
  Stop_Skill();
  // Frees the pool slot too, so a restart leaves every boss and copy free to be sent again.
  Monster_Normal::Init();
}
