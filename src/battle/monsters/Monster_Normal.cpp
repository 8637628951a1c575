/*
 * Runs one pooled monster from spawn to reuse. SetMovePath clears the last life, sets health and
 * speed and puts it on a route, and each physics step then walks it on while it is in State_Move.
 * SetMonsterState treats State_Dead as final and starts the death, which has two stages:
 * DeadMonster hides and rewards, and the delayed StartDeath frees the slot. Hp is the real health
 * and CheckHp what is left after announced hits, so the two are lowered separately. Routines,
 * tweens and delayed calls must end with a life, or they would act on the next one.
 */
#include "battle/monsters/Monster_Normal.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "battle/Battle_Hub.h"
#include "battle/board/Map_MonsterPath.h"
#include "battle/board/Map_PathCount.h"
#include "battle/flow/Sound_1_Manager.h"
#include "battle/monsters/MonsterBalance.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

void Show(const engine::Handle<engine::Object>& object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

// Invoke and OnComplete find these methods by their string, so a renamed method needs its entry
// and its callers changed together.
ENGINE_METHOD_TABLE(Monster_Normal, Monster, {"StartDeath", &Monster_Normal::StartDeath},
                    {"ReturnMove", &Monster_Normal::ReturnMove},
                    {"Active_Off", &Monster_Normal::Active_Off})

void Monster_Normal::OnCreated() {
  Show(Freeze, false);
  Show(Stun_Effect, false);
  // Only x is read and later used for all three axes, so the body is expected to have a uniform,
  // unmirrored scale at this point.
  if (BodyObject) Body_Scale = BodyObject->LocalScale().x;
}

void Monster_Normal::OnPhysicsStep() {
  // Walking uses the fixed physics step, so its pace does not depend on the frame rate.
  if (Live && State == Monster_State::State_Move) MoveMonster(engine::Time::kPhysicsStep);
}

float Monster_Normal::StageTerm() const {
  const Battle_Hub* hub = Hub();
  // Stage bonuses start at the second stage: stage 1 gives 0 and stage 3 gives 2.
  return static_cast<float>((hub ? hub->Rules().WaveStage() : 1) - 1);
}

// ---- Kind, health and the route ----

void Monster_Normal::SetType(Monster_Type type) {
  // Sets gold and attack, while health and speed wait for SetMonsterAbility. A base attack of 5
  // with 2 per stage gives 9 on stage 3. A kind not listed keeps the gold and attack it had.
  Type = type;
  const MonsterBalance& balance = MonsterBalance::Current();
  const int stage = static_cast<int>(StageTerm());
  switch (type) {
    case Monster_Type::Monster_Normal:
    case Monster_Type::Monster_Speed:
    case Monster_Type::Monster_Slow:
      HoldGold = 10;
      Att = balance.Normal_BaseAtt + balance.Normal_StageAtt * stage;
      break;
    case Monster_Type::Monster_MidBoss:
      HoldGold = 50;
      Att = balance.MidBoss_BaseAtt + balance.MidBoss_StageAtt * stage;
      break;
    case Monster_Type::Monster_Boss:
      HoldGold = 200;
      Att = balance.Boss_BaseAtt + balance.Boss_StageAtt * stage;
      break;
    default:
      break;
  }
}

void Monster_Normal::SetMonsterAbility(int hp) {
  const Battle_Hub* hub = Hub();
  const MonsterBalance& balance = MonsterBalance::Current();
  const float wave = static_cast<float>(hub ? hub->Wave_Count : 1);
  const float stage = StageTerm();
  // Without a hub the reduced form applies.
  const bool minus_one = !hub || hub->Rules().Hp_Wave_Term_Minus_One;
  if (Type == Monster_Type::Monster_Normal || Type == Monster_Type::Monster_Speed ||
      Type == Monster_Type::Monster_Slow) {
    const Kind_Balance& kind = balance.Of(Type);
    // The 1 comes off the product, not off the wave: wave 1 gives Base + Wave - 1.
    const float wave_term = hp != 0 ? kind.Wave_Value * static_cast<float>(hp)
                                    : kind.Wave_Value * wave - (minus_one ? 1.0f : 0.0f);
    // With BaseHp 20, Wave_Value 10 and stage 1, wave 3 gives 20 + 30 - 1 = 49 under the rule. An
    // `hp` of 3 gives 50, since a level passed in never loses the 1.
    Hp = kind.BaseHp + wave_term + kind.StageHp_Value * stage;
    Speed = kind.Speed;
  } else if (Type == Monster_Type::Monster_MidBoss) {
    const Kind_Balance& kind = balance.MidBoss;
    Hp = kind.BaseHp + (kind.Wave_Value * wave - 1.0f) + kind.StageHp_Value * stage;
    Speed = kind.Speed;
  }
  if (hub && hub->League) Speed *= kLeagueSpeed;
  SlowSpeed = 1.0f;
  // The three start equal: TotalHp is the cap for healing, Hp falls with damage, and CheckHp falls
  // when a hit is announced.
  TotalHp = CheckHp = Hp;
}

void Monster_Normal::SetMovePath(int idx, int hp) {
  // Marks the pool slot as taken until StartDeath or Init releases it.
  Use = true;
  // Ends the routines of the previous life before new values are set, since a late slow or stun
  // would change them.
  EndStatusEffects();
  // A new life starts clean: no rock hold or blizzard tint from the last one.
  ClearBlockers();
  bSwamp = false;
  SwampSpeed = 1.0f;
  OnMonsterBodyColor(kWhite);
  Path = idx;
  Show(BodyObject, true);
  ShowGauge(false);
  SetMonsterAbility(hp);
  // Refilled from the map for each life. On an unknown route it stays empty and the error is
  // reported, and CheckMonster_Dir then leaves the facing alone.
  MovePath.clear();
  const Map_PathCount* routes = Map_PathCount::inst.Get();
  if (routes && idx >= 0 && idx < static_cast<int>(routes->MonsterPath_List.size()) &&
      routes->MonsterPath_List[idx]) {
    for (const auto& point : routes->MonsterPath_List[idx]->MonsterPath_List)
      MovePath.push_back(point);
  } else {
    world().ReportError("a monster was sent on route " + std::to_string(idx) +
                        ", which this map does not have");
  }
  // Sets PathIdx to 1, which CheckMonster_Dir needs to face along the first stretch.
  FirstStart();
  CheckMonster_Dir();
}

void Monster_Normal::FirstStart() {
  // Waypoint 0 is where the route begins, so the first one to walk to is 1.
  PathIdx = 1;
  Live = true;
  Move = true;
  StunTimer = 0.0f;
  SwampSpeed = 1.0f;
  // Works only if the state is not State_Dead, which SetMonsterState never leaves. StartDeath and
  // Init both set State_None for that reason.
  SetMonsterState(Monster_State::State_Move);
  object().SetActive(true);
  if (engine::Object* start = Waypoint(StartIdx)) object().SetPosition(start->Position());
}

void Monster_Normal::MoveMonster(float seconds) {
  if (State == Monster_State::State_None || State == Monster_State::State_Dead) return;
  // Each of these holds the monster on its own, so it walks again only when all of them have
  // cleared.
  if (StunTimer > 0.0f || FreezeTimer > 0.0f || MoveRock || !CanWalk()) return;
  const engine::Object* target = Waypoint(PathIdx);
  if (!target) return;
  glm::vec3 position = object().Position();
  const glm::vec3 goal = target->Position();
  // The z difference is dropped, so the monster keeps its own depth while it walks.
  const glm::vec3 to_goal(goal.x - position.x, goal.y - position.y, 0.0f);
  const float left = glm::length(to_goal);
  // Exactly on the waypoint there is no direction to compute, and Dir keeps its last value for a
  // later push.
  if (left > 0.0f) Dir = to_goal / left;
  // However fast the monster or long the step, it stops on the waypoint, never beyond it.
  const float step = seconds * Speed * SlowSpeed * ZoneFactor();
  position += Dir * std::min(step, left);
  object().SetPosition(position);
  Distance = glm::length(glm::vec2(goal.x - position.x, goal.y - position.y));
  // Updated before MoveComplete, while PathIdx and Distance still speak of the same waypoint.
  SetTotalDistance();
  if (Distance <= kArriveDistance) MoveComplete();
}

void Monster_Normal::SetTotalDistance() {
  glm::vec2 to_last(0.0f);
  if (!MovePath.empty() && MovePath.back()) {
    const glm::vec3 last = MovePath.back()->Position();
    const glm::vec3 here = object().Position();
    to_last = glm::vec2(last.x - here.x, last.y - here.y);
  }
  // Smaller means further along the route. With 5 waypoints, PathIdx 3, 1 unit to the next and 4
  // to the last, the result is 2 + 4 + 200 = 206. Each waypoint passed takes off 100, which
  // outweighs the distances while those stay short.
  TotalDis = 2.0f * Distance + glm::length(to_last) +
             100.0f * static_cast<float>(static_cast<int>(MovePath.size()) - PathIdx);
}

void Monster_Normal::CheckMonster_Dir() {
  const int count = static_cast<int>(MovePath.size());
  // A stretch needs a waypoint at each end, so only 1 to count - 1 are accepted.
  if (PathIdx == count || PathIdx < 1 || PathIdx > count) return;
  const engine::Object* from = Waypoint(PathIdx - 1);
  const engine::Object* to = Waypoint(PathIdx);
  if (from && to) {
    const float dx = to->Position().x - from->Position().x;
    const float dy = to->Position().y - from->Position().y;
    // The longer axis decides the facing, and moving up shows the back. On an exact diagonal
    // neither test holds and the old facing stays.
    if (std::abs(dx) > std::abs(dy))
      Monster_Dir = dx > 0.0f ? Monster_Dir::Dir_Right : Monster_Dir::Dir_Left;
    else if (std::abs(dx) < std::abs(dy))
      Monster_Dir = dy > 0.0f ? Monster_Dir::Dir_Back : Monster_Dir::Dir_Front;
  }
  SetMonster_AniState();
}

void Monster_Normal::MoveCompleteBossAttack() {
  // The goal pays the attack value once, and the monster then goes through the same death as a
  // killed one.
  if (Battle_Hub* hub = Hub()) hub->SetGoalLife(-Att);
  SetMonsterState(Monster_State::State_Dead);
}

// ---- Animation ----

const std::vector<engine::Sprite>& Monster_Normal::FacingSprites() const {
  switch (Monster_Dir) {
    case Monster_Dir::Dir_Back:
      return Sp_Back;
    case Monster_Dir::Dir_Left:
    case Monster_Dir::Dir_Right:
      return Sp_Side;
    default:
      return Sp_Front;
  }
}

void Monster_Normal::ShowSprites(const std::vector<engine::Sprite>& sprites) {
  // Stops at the shorter list, so a facing with fewer sprites leaves the remaining body parts as
  // they were.
  for (size_t i = 0; i < Sp_Body.size() && i < sprites.size(); ++i)
    if (Sp_Body[i]) Sp_Body[i]->SetSprite(sprites[i]);
}

void Monster_Normal::PlayClip(const char* state) {
  if (Body_Ani) Body_Ani->Play(state, true);
}

void Monster_Normal::SetMonsterAni(Monster_Ani ani) {
  // Stored first because SetMonster_AniState picks its clip from it. That call is virtual, which
  // lets a subclass add clips of its own.
  Ani_State = ani;
  SetMonster_AniState();
}

void Monster_Normal::SetMonster_AniState() {
  // Takes back the mirroring of a right-facing monster before a new facing is applied.
  if (BodyObject) BodyObject->SetLocalScale(glm::vec3(Body_Scale));
  // Other animations have no clip at this level and are left to subclasses.
  if (Ani_State != Monster_Ani::Ani_Walk && Ani_State != Monster_Ani::Ani_Hit) return;
  const bool walk = Ani_State == Monster_Ani::Ani_Walk;
  ShowSprites(FacingSprites());
  switch (Monster_Dir) {
    case Monster_Dir::Dir_Front:
      PlayClip(walk ? "M_walk_front" : "M_hit_front");
      break;
    case Monster_Dir::Dir_Right:
      if (BodyObject) BodyObject->SetLocalScale({-Body_Scale, Body_Scale, Body_Scale});
      [[fallthrough]];
    case Monster_Dir::Dir_Left:
      PlayClip(walk ? "M_walk_side" : "M_hit_side");
      break;
    case Monster_Dir::Dir_Back:
      PlayClip(walk ? "M_walk_back" : "M_hit_back");
      break;
  }
}

// ---- Damage ----

void Monster_Normal::ShowGauge(bool show) {
  Show(Hp_Gage, show);
}

void Monster_Normal::ShowNumber(float damage, bool critical) {
  Battle_Hub* hub = Hub();
  if (!hub || (damage == 0.0f && !hub->Rules().Damage_Number_For_Zero)) return;
  // The number is cut to a whole one, so 7.9 shows as 7.
  hub->ShowDamage(object().Position(), static_cast<int>(damage), critical);
}

void Monster_Normal::GetCheckDamage(float damage) {
  // Announces a hit without touching Hp. GetDemage does not lower CheckHp, so a caller that wants
  // both to fall makes both calls.
  if (State != Monster_State::State_Dead) CheckHp -= damage;
}

void Monster_Normal::PercentCheckDamage(float percent) {
  // The percentage is of the present health, not the full one: 10 percent at 200 left is 20.
  GetCheckDamage(Hp * percent * 0.01f);
}

bool Monster_Normal::CheckDamage(float damage) {
  // Tells whether a hit would use up the health left after announced hits, and changes nothing: 30
  // against a CheckHp of 30 is true.
  return CheckHp - damage <= 0.0f;
}

void Monster_Normal::GetDemage(float damage, bool, bool, bool, bool, bool) {
  if (State == Monster_State::State_Dead) return;
  const Battle_Hub* hub = Hub();
  bool critical = false;
  // The roll runs over 0 to 100, so a chance of 25 turns about a quarter of the hits critical.
  // Damage is multiplied before the number is shown, which therefore includes it.
  if (hub && world().random().Range(0.0f, 100.0f) <= hub->Buff_League_Critical_Per) {
    critical = true;
    damage *= hub->Buff_League_Critical_Dmg;
  }
  ShowGauge(true);
  Hp -= damage;
  FlashBody();
  ShowNumber(damage, critical);
  Sum_Hp();
  if (Hp <= 0.0f) {
    SetMonsterState(Monster_State::State_Dead);
    InScreen = false;
  }
}

// Like GetDemage but without the critical roll, so the damage lands as given.
void Monster_Normal::GetDemagePass(bool, float damage, bool, bool, bool, bool, bool) {
  if (State == Monster_State::State_Dead) return;
  ShowGauge(true);
  Hp -= damage;
  FlashBody();
  ShowNumber(damage, false);
  Sum_Hp();
  if (Hp <= 0.0f) SetMonsterState(Monster_State::State_Dead);
}

void Monster_Normal::GetDemageInstantly(float damage, bool) {
  if (State == Monster_State::State_Dead) return;
  ShowGauge(true);
  ShowNumber(std::max(damage, Hp), false);  // the number shows the health taken
  Hp = 0.0f;
  Sum_Hp();
  SetMonsterState(Monster_State::State_Dead);
  InScreen = false;
}

void Monster_Normal::PercentDamage(float percent) {
  const float damage = Hp * percent * 0.01f;
  ShowNumber(damage, false);
  GetDemage(damage);
}

void Monster_Normal::MonsterHeal(float value) {
  // The rule can switch healing off; without a hub it stays on.
  if (const Battle_Hub* hub = Hub(); hub && !hub->Rules().Monster_Heal) return;
  if (Ps_MonsterHeal) Ps_MonsterHeal->Play();
  // Capped at full health: 20 added to 190 of 200 gives 200.
  Hp = std::min(TotalHp, Hp + value);
  Sum_Hp();
}

void Monster_Normal::KillMonster() {
  SetMonsterState(Monster_State::State_Dead);
}

void Monster_Normal::CheckKillMonster() {
  // Finishes off a monster at a tenth of its full health or less, so 20 of 200 is enough. The
  // first test avoids dividing by zero before health is set.
  if (TotalHp != 0.0f && Hp / TotalHp <= 0.1f) KillMonster();
}

// ---- State ----

void Monster_Normal::SetMonsterState(Monster_State state) {
  // Death is final here, which keeps a late effect from reviving the monster and DeadMonster from
  // running twice through this method.
  if (State == Monster_State::State_Dead) return;
  switch (state) {
    case Monster_State::State_Move:
      State = state;
      SetMonsterAni(Monster_Ani::Ani_Walk);
      break;
    case Monster_State::State_Stun:
      SetMonsterAni(Monster_Ani::Ani_Hit);
      // The zeros ask for the default time and no damage. StunMonster sets the state and starts
      // the countdown.
      StunMonster(0.0f, 0.0f);
      break;
    // These two change only the animation. A frozen monster is held by its FreezeTimer, and
    // KnockbackMonster writes its state itself.
    case Monster_State::State_Freeze:
    case Monster_State::State_KnockBack:
      SetMonsterAni(Monster_Ani::Ani_Hit);
      break;
    case Monster_State::State_Win:
      State = state;
      SetMonsterAni(Monster_Ani::Ani_Action1);
      break;
    case Monster_State::State_Dead:
      State = state;
      SetMonsterAni(Monster_Ani::Ani_Hit);
      // Stops a push or pull in flight, whose completion would call ReturnMove on a dying monster.
      engine::tween::Kill(object());
      DeadMonster();
      break;
    default:
      break;
  }
}

void Monster_Normal::ReturnMove() {
  // With a stun and a freeze overlapping, the one that ends first changes nothing and the later
  // one releases the monster.
  if (FreezeTimer > 0.0f || StunTimer > 0.0f) return;
  if (State == Monster_State::State_Dead || Hp <= 0.0f)
    SetMonsterState(Monster_State::State_Dead);
  else
    SetMonsterState(Monster_State::State_Move);
  Show(Stun_Effect, false);
}

int Monster_Normal::Reward() const {
  const Battle_Hub* hub = Hub();
  if (!hub) return HoldGold;
  // Integer division raises the gold every ten waves: at wave 25 the factor is 3, so HoldGold 10
  // with 2 added souls gives 32, and a League multiplier of 1.5 makes it 48.
  const int bracket = hub->Buff_10_AddSoul + HoldGold * (hub->Wave_Count / 10 + 1);
  return static_cast<int>(hub->Buff_League_AddSoul_Per * static_cast<float>(bracket));
}

void Monster_Normal::DeadMonster() {
  InScreen = false;
  EndStatusEffects();
  // Clears a StartDeath still pending, so that the kill is counted once.
  CancelInvoke("StartDeath");
  Show(BodyObject, false);
  Show(Stun_Effect, false);
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Monster_Dead();
  if (Soulless) Soulless->Play();
  engine::tween::Kill(object());
  ShowGauge(false);
  Show(Freeze, false);
  State = Monster_State::State_Dead;
  Move = true;
  PathIdx = 0;
  // Zeroing PoisonDamage also ends the loop in Start_PoisonDamage.
  Hp = CheckHp = TotalDis = PoisonDamage = StunTimer = FreezeTimer = 0.0f;
  Distance = 100.0f;
  Dir = glm::vec3(0.0f);
  object().SetAsLastSibling();
  if (Ps_Poison) Ps_Poison->Stop();
  Battle_Hub* hub = Hub();
  if (hub) hub->AddGoldMonster(Reward());
  // Lets go of the map's waypoints but keeps the length of the list; SetMovePath clears and
  // refills it.
  for (auto& point : MovePath) point.Reset();
  // The second stage waits so that the death effect can play. Use stays set meanwhile, which keeps
  // the slot from being handed out.
  Invoke("StartDeath", kDeathDelay);
  if (hub) hub->RemoveLiveMonster(*this);
}

void Monster_Normal::StartDeath() {
  Hp = 0.0f;
  // Written directly because SetMonsterState would refuse to leave State_Dead. Together with Use
  // it makes the slot ready for another spawn.
  State = Monster_State::State_None;
  Live = false;
  Use = false;
  if (Battle_Hub* hub = Hub()) {
    hub->KillMonster();
    hub->AddKillCount();
  }
  object().SetActive(false);
}

void Monster_Normal::WinMonster() {
  EndStatusEffects();
  // A dead monster refuses this state and finishes its death instead.
  SetMonsterState(Monster_State::State_Win);
}

void Monster_Normal::Init() {
  EndStatusEffects();
  // Without this, a death begun before the restart would still report its kill to the hub.
  CancelInvoke("StartDeath");
  Show(BodyObject, false);
  Show(Stun_Effect, false);
  ShowGauge(false);
  Show(Freeze, false);
  if (Soulless) Soulless->Play();
  engine::tween::Kill(object());
  Hp = CheckHp = StunTimer = SlowTimer = FreezeTimer = PoisonDamage = TotalDis = 0.0f;
  Distance = 100.0f;
  SwampSpeed = SlowSpeed = 1.0f;
  bSwamp = false;
  ClearBlockers();
  OnMonsterBodyColor(kWhite);
  PathIdx = StartIdx = 0;
  Dir = glm::vec3(0.0f);
  for (auto& point : MovePath) point.Reset();
  // Assigned past SetMonsterState, so that a monster caught in the middle of dying is reset too.
  State = Monster_State::State_None;
  Live = InScreen = false;
  // A restart frees the slot even when the last death had not played out yet.
  Use = false;
  if (Ps_Poison) Ps_Poison->Stop();
  // Left to a virtual call because kinds differ in how they hide: the mid-boss waits a moment
  // first.
  HideOnInit();
}

void Monster_Normal::Active_Off() {
  object().SetActive(false);
}

// ---- Status effects ----

void Monster_Normal::EndStatusEffects() {
  // Stopping a routine skips the lines after its wait, so the stops for stun, slow and freeze also
  // restore what the routine would have, timers included.
  Stop_Stun();
  Stop_Slow();
  Stop_Poison();
  Stop_Freeze();
}

void Monster_Normal::Stop_Stun() {
  StopRoutine(Cor_Stun);
  StunTimer = 0.0f;
}

void Monster_Normal::Stop_Slow() {
  StopRoutine(Cor_Slow);
  SlowSpeed = 1.0f;
  SlowTimer = 0.0f;
  if (Body_Ani) Body_Ani->SetSpeed(1.0f);
}

void Monster_Normal::Stop_Poison() {
  // PoisonDamage is kept, so that GetPoisonDamage can compare it with the new dose.
  StopRoutine(Cor_Poison);
}

void Monster_Normal::Stop_Freeze() {
  StopRoutine(Cor_Freeze);
  Show(Freeze, false);
  FreezeTimer = 0.0f;
}

void Monster_Normal::SlowMonster(float timer, float slowvalue, float) {
  // The newest slow replaces the old one, even if it is weaker.
  Stop_Slow();
  // A value above 1 would speed the monster up, so the call only ends the slow. Exactly 1 is
  // swapped for kSlowForOne below.
  if (slowvalue > 1.0f) return;
  SlowSpeed = slowvalue == 1.0f ? kSlowForOne : slowvalue;
  SlowTimer = timer == 0.0f ? kSlowDefaultTime : timer;
  if (State != Monster_State::State_Dead) Cor_Slow = StartRoutine(StartSlowTimer());
}

engine::Routine Monster_Normal::StartSlowTimer() {
  if (Body_Ani) Body_Ani->SetSpeed(kSlowedAnimSpeed);
  // Counts down by frame time, and the first frame is waited for before it is charged.
  while (SlowTimer > 0.0f) {
    co_await engine::NextFrame();
    SlowTimer -= world().time().delta;
  }
  SlowSpeed = 1.0f;
  if (Body_Ani) Body_Ani->SetSpeed(1.0f);
}

void Monster_Normal::StunMonster(float timer, float damage) {
  Stop_Stun();
  SetMonsterAni(Monster_Ani::Ani_Hit);
  StunTimer = timer == 0.0f ? kStunDefaultTime : timer;
  if (damage != 0.0f) {
    GetCheckDamage(damage);
    GetDemage(damage);
  }
  // The damage may have killed it, and DeadMonster has then cleared the timer set above, so no
  // countdown may start.
  if (State == Monster_State::State_Dead) return;
  State = Monster_State::State_Stun;
  Cor_Stun = StartRoutine(Cor_StunCountdown());
}

void Monster_Normal::FreezeMonster(float timer, float damage) {
  Stop_Freeze();
  FreezeTimer = timer == 0.0f ? kFreezeDefaultTime : timer;
  if (damage != 0.0f) {
    GetCheckDamage(damage);
    GetDemage(damage);
  }
  if (State == Monster_State::State_Dead) return;
  // Shown only after the death check, or the ice would reappear over a monster that DeadMonster
  // has just hidden.
  Show(Freeze, true);
  SetMonsterState(Monster_State::State_Freeze);
  Cor_Freeze = StartRoutine(Cor_FreezeCountdown());
}

void Monster_Normal::FreezeMonster() {
  // Only shows the ice and plays its clip; with no timer set, this overload does not hold the
  // monster.
  Show(Freeze, true);
  if (Freeze)
    if (auto* animator = Freeze->GetComponent<engine::Animator>()) animator->Play("Freeze");
}

void Monster_Normal::KnockbackMonster(float damage, float distance) {
  SetMonsterAni(Monster_Ani::Ani_Hit);
  if (damage != 0.0f) {
    GetCheckDamage(damage);
    GetDemage(damage);
  }
  // A push during a running push still deals its damage but does not start a second tween.
  if (State == Monster_State::State_KnockBack || State == Monster_State::State_Dead) return;
  State = Monster_State::State_KnockBack;
  StartKnockback(distance);
}

void Monster_Normal::StartKnockback(float distance) {
  if (State == Monster_State::State_Dead) return;
  // Moves against the walking direction. Dir is zero until the first step, so a monster that has
  // not walked yet stays in place.
  engine::tween::Move(object(), object().Position() - Dir * distance, kKnockbackTime)
      .SetEase(engine::tween::Ease::kOutExpo)
      .OnComplete(this, "ReturnMove");
}

void Monster_Normal::MagneticMove(glm::vec3 pos, float damage) {
  if (State == Monster_State::State_Magnetic || State == Monster_State::State_Dead) return;
  State = Monster_State::State_Magnetic;
  const glm::vec3 here = object().Position();
  const float length = glm::length(pos - here);
  if (length > 0.0f) {
    const glm::vec3 toward = (pos - here) / length;
    // Pulls it half of the way: from 4 units off it moves 2.
    engine::tween::Move(object(), here + toward * 0.5f * length, kMagneticTime)
        .SetEase(engine::tween::Ease::kOutExpo)
        .OnComplete(this, "ReturnMove");
  } else {
    ReturnMove();
  }
  // Damage comes after the tween has started; if it kills, SetMonsterState stops that tween.
  GetCheckDamage(damage);
  GetDemage(damage);
}

void Monster_Normal::GetPoisonDamage(float damage) {
  Stop_Poison();
  if (Ps_Poison) Ps_Poison->Play();
  // The stronger dose wins: 3 on top of 5 stays 5, and 8 replaces it. The restarted routine deals
  // its first hit at once.
  PoisonDamage = std::max(PoisonDamage, damage);
  if (State != Monster_State::State_Dead) Cor_Poison = StartRoutine(Start_PoisonDamage());
}

engine::Routine Monster_Normal::Start_PoisonDamage() {
  // Has no time limit of its own: it runs until PoisonDamage is zeroed by death or restart, or
  // Stop_Poison ends it.
  while (PoisonDamage != 0.0f) {
    GetDemage(PoisonDamage);
    co_await engine::Seconds(kPoisonPeriod);
  }
}
