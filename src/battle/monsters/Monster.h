#pragma once
// Every enemy of a battle carries a Monster: the normal, fast and slow monsters, the mid-boss,
// the generic and the stage bosses, in the story battle and in the lesson alike. The spawner,
// units, projectiles, area effects and the goal reach a monster only through these fields and
// virtual operations. The base walks the route and keeps the health bar; each kind overrides
// the rest. Where the lesson differs (no critical hits, numbers for zero damage, no healing)
// the kinds read the hub's Battle_Rules, so there are no lesson copies of the monster kinds.
#include <glm/vec3.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"
#include "engine/core/Routine.h"
#include "engine/render/Tintable.h"

namespace engine {
class Object;
class ParticleSystem;
class Animator;
class SpriteRenderer;
}  // namespace engine

class Battle_Hub;

enum class Monster_Dir : int32_t { Dir_Front = 0, Dir_Left = 1, Dir_Right = 2, Dir_Back = 3 };
enum class Monster_Ani : int32_t {
  Ani_Walk = 0,
  Ani_Hit = 1,
  Ani_Att = 2,
  Ani_Action1 = 3,
  Ani_Skill_1 = 4,
  Ani_Skill_2 = 5,
};
// What a monster does past its last waypoint: attack the goal, or walk the route again.
enum class Monster_MoveEnd_State : int32_t { State_BossAtk = 0, State_LoopMove = 1 };

class Monster : public engine::Component {
 public:
  // A waypoint counts as reached within this distance.
  static constexpr float kArriveDistance = 0.1f;
  // From the killing blow to StartDeath (game time).
  static constexpr float kDeathDelay = 1.5f;
  static constexpr float kFlashTime = 0.12f;

  Monster_MoveEnd_State MoveEnd_State = Monster_MoveEnd_State::State_BossAtk;
  int DVIdx = 0;  // picture in the boss icon column (template value)
  Monster_Type Type = Monster_Type::Monster_Normal;
  Monster_State State = Monster_State::State_None;
  Monster_Ani Ani_State = Monster_Ani::Ani_Walk;
  std::vector<engine::Handle<engine::Object>> MovePath;  // entry point first, goal point last
  ::Monster_Dir Monster_Dir = Monster_Dir::Dir_Front;
  engine::Handle<engine::Object> BodyObject;  // projectiles home on its position
  glm::vec3 Dir{0.0f};                        // unit vector of the last step
  bool Arrive = false;
  int BossIndex = 0;  // boss template 0 to 4, or 100 and 101 for the split copies
  bool Use = false;   // pool flag: from SetMovePath until StartDeath
  bool MoveRock = false;
  int Rock_Contacts = 0;  // rocks touched now; held while any is
  std::vector<std::pair<engine::Handle<engine::Object>, float>> Slow_Clouds;  // inside, factors
  bool Hide = false;  // never chosen as a unit's target
  int Att = 0;        // goal life taken per arrival or hit
  float TotalDis = 0.0f;
  float Distance = 100.0f;
  float PoisonDamage = 0.0f;
  float TotalHp = 0.0f;
  float Hp = 0.0f;
  float CheckHp = 0.0f;  // health minus the damage booked by projectiles in flight
  float Speed = 0.0f;    // world units per second of game time
  float SwampSpeed = 1.0f;
  float SlowSpeed = 1.0f;
  float SlowTimer = 0.0f;
  float StunTimer = 0.0f;
  float FreezeTimer = 0.0f;
  int HoldGold = 0;  // base of the kill reward
  bool Live = false;
  bool Move = false;
  bool InScreen = false;  // targetable: from the first waypoint reached until death
  bool bSwamp = false;
  int PathIdx = 0;   // waypoint walked toward
  int Path = 0;      // route, from 0
  int StartIdx = 0;  // waypoint FirstStart places the monster at
  engine::Handle<engine::Object> Freeze;
  engine::Handle<engine::Object> Stun_Effect;
  engine::Handle<engine::ParticleSystem> Ps_Poison;
  engine::Handle<engine::ParticleSystem> Ps_Gravity;
  engine::Handle<engine::ParticleSystem> Ps_HitCommon;
  engine::Handle<engine::ParticleSystem> Ps_MonsterHeal;
  engine::Handle<engine::ParticleSystem> Ps_FireHit;
  engine::RoutineHandle Cor_Slow;
  engine::RoutineHandle Cor_Stun;
  engine::RoutineHandle Cor_Poison;
  engine::RoutineHandle Cor_Freeze;
  engine::RoutineHandle Cor_WiatAtt;
  engine::Handle<engine::Object> Hp_Gage;
  engine::Handle<engine::Object> Hp_Bar;
  glm::vec3 SumHp{1.0f};
  glm::vec3 OriginScale{1.0f};
  float Boss_CC = 0.3f;  // crowd-control factor of bosses
  bool bSkill = false;

  // Slots, in order. Empty bodies are the base's; the kinds fill them.
  virtual void Init() {}
  virtual void DeadMonster() {}
  virtual void SetType(Monster_Type /*type*/) {}
  virtual void SetMoveEndState(Monster_MoveEnd_State state) { MoveEnd_State = state; }
  // Spawn on route `idx` (from 0) with health level `hp` (0: the battle's wave).
  virtual void SetMovePath(int /*idx*/, int /*hp*/) {}
  virtual void DivideHp(int /*value*/) {}
  virtual void FirstStart() {}
  virtual void GetDemageInstantly(float /*damage*/, bool /*instantly*/) {}
  virtual void GetPoisonDamage(float /*damage*/) {}
  virtual void GetDemagePass(bool /*Pass*/, float /*damage*/, bool /*slow*/, bool /*stun*/,
                             bool /*knockback*/, bool /*tick*/, bool /*panic*/) {}
  // The damage entry of every projectile, skill and area effect.
  virtual void GetDemage(float /*damage*/, bool /*slow*/ = false, bool /*stun*/ = false,
                         bool /*knockback*/ = false, bool /*tick*/ = false,
                         bool /*panic*/ = false) {}
  // Books damage that is on its way; nothing gives a booking back.
  virtual void GetCheckDamage(float /*damage*/) {}
  virtual void SetMonsterState(Monster_State /*state*/) {}
  virtual void MonsterHeal(float /*value*/) {}
  virtual bool CheckDamage(float /*damage*/) { return true; }
  virtual void StunMonster(float /*timer*/, float /*damage*/) {}
  virtual void KnockbackMonster(float /*damage*/, float /*distance*/) {}
  virtual void PercentDamage(float /*percent*/) {}
  virtual void PercentCheckDamage(float /*percent*/) {}
  virtual void SlowMonster(float /*timer*/, float /*slowvalue*/, float /*damage*/) {}
  virtual void Start_PoisonTick(float /*damage*/) {}
  virtual void MagneticMove(glm::vec3 /*pos*/, float /*damage*/) {}
  virtual void FreezeMonster(float /*timer*/, float /*damage*/) {}
  virtual void SetMonsterStyle(int /*style*/) {}
  virtual void KillMonster() {}
  virtual void CheckKillMonster() {}
  virtual void AttGoal() {}
  virtual void ReturnMove() {}
  virtual void ContinueMove() {}
  virtual void UseSkill_1() {}
  virtual void WinMonster() {}
  virtual void CheckMonster_Dir() {}
  virtual void StartAttTimer() {}
  virtual void StartDeath() {}
  virtual void MoveComplete();
  virtual void MoveCompleteAction();
  virtual void MoveCompleteBossAttack() {}
  virtual void MoveCompleteLoopMove();
  virtual void OnMonsterBodyColor(engine::Color color);

  float GetCheckHp() const { return CheckHp; }
  // Places the monster mid-route, walking toward waypoint `pathidx` (1 or more).
  void SetPath(int path, int pathidx);
  void Gravity_Effect_On();
  void Grabity_Effect_Off();
  void FireHit_Effect_On();
  void HitCommon_On();
  void Sum_Hp();
  static void ChiledColorChange(engine::Object& node, engine::Color color);

  // The body blinks white for a moment: every hit shows.
  void FlashBody();
  // The hub of the battle this monster walks in; null outside one.
  static Battle_Hub* Hub();
  // Waypoint `index` of MovePath, or null when it is missing or gone.
  engine::Object* Waypoint(int index) const;

  ENGINE_NAMED_METHODS(Monster);  // "Grabity_Effect_Off"

  void OnStart() override;
  // Slowing zones ("Swamp", "Blizzard", "SaelSkill") and blockers ("Rock").
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  // A slowing cloud that the monster entered sets its walking factor while it is inside; of
  // overlapping clouds the slowest counts, and it walks free once it has left them all.
  void EnterSlowCloud(engine::Object& cloud, float factor);
  // A new life starts outside every rock and cloud.
  void ClearBlockers();

 protected:
  // The stun and the freeze run the same way on every kind: the stun effect plays, or the ice
  // stays, while StunTimer or FreezeTimer runs down by game time (a second hit may raise it
  // meanwhile); then the monster gets going again through AfterHold.
  engine::Routine Cor_StunCountdown();
  engine::Routine Cor_FreezeCountdown();
  // A monster walks on after a stun or a freeze; a stage boss resumes what it was doing.
  virtual void AfterHold() { ReturnMove(); }
};
