#pragma once
// The normal, fast and slow monsters of every wave: one class, given its kind by the spawner's
// pool. It is the standard monster: it walks its route, takes damage and status effects, dies
// with a pop and pays its souls, and at the goal takes its attack off the goal's life and dies.
// The mid-boss and the generic boss build on it and state only their differences.
#include <vector>

#include "battle/monsters/Monster.h"
#include "engine/render/Sprite.h"

class Monster_Normal : public Monster {
 public:
  // Standard kind fields.
  engine::Handle<engine::ParticleSystem> Soulless;  // the pop and the soul leaving the body
  float Body_Scale = 1.0f;
  engine::Handle<engine::Animator> Body_Ani;
  std::vector<engine::Handle<engine::SpriteRenderer>> Sp_Body;
  std::vector<engine::Sprite> Sp_Front, Sp_Back, Sp_Side;  // parallel to Sp_Body

  static constexpr float kLeagueSpeed = 1.3f;
  static constexpr float kSlowDefaultTime = 2.0f;
  static constexpr float kSlowForOne = 0.9f;  // the factor when a caller passes exactly 1
  static constexpr float kSlowedAnimSpeed = 0.5f;
  static constexpr float kStunDefaultTime = 1.0f;
  static constexpr float kFreezeDefaultTime = 1.0f;
  static constexpr float kPoisonPeriod = 1.0f;
  static constexpr float kKnockbackTime = 0.8f;
  static constexpr float kMagneticTime = 1.5f;

  void Init() override;
  void DeadMonster() override;
  void SetType(Monster_Type type) override;
  void SetMovePath(int idx, int hp) override;
  void FirstStart() override;
  void GetDemageInstantly(float damage, bool instantly) override;
  void GetPoisonDamage(float damage) override;
  void GetDemagePass(bool Pass, float damage, bool slow, bool stun, bool knockback, bool tick,
                     bool panic) override;
  void GetDemage(float damage, bool slow = false, bool stun = false, bool knockback = false,
                 bool tick = false, bool panic = false) override;
  void GetCheckDamage(float damage) override;
  void SetMonsterState(Monster_State state) override;
  void MonsterHeal(float value) override;
  bool CheckDamage(float damage) override;
  void StunMonster(float timer, float damage) override;
  void KnockbackMonster(float damage, float distance) override;
  void PercentDamage(float percent) override;
  void PercentCheckDamage(float percent) override;
  void SlowMonster(float timer, float slowvalue, float damage) override;
  void MagneticMove(glm::vec3 pos, float damage) override;
  void FreezeMonster(float timer, float damage) override;
  void KillMonster() override;
  void CheckKillMonster() override;
  void ReturnMove() override;
  void WinMonster() override;
  void CheckMonster_Dir() override;
  void StartDeath() override;
  void MoveCompleteBossAttack() override;

  void Active_Off();
  void SetMonsterAni(Monster_Ani ani);
  // Plays the clip of Ani_State for the facing.
  virtual void SetMonster_AniState();
  // Health and speed of a new life at health level `hp` (0: the battle's wave).
  virtual void SetMonsterAbility(int hp);
  // One movement step of `seconds` of game time. Never passes the waypoint it walks to.
  void MoveMonster(float seconds);
  void SetTotalDistance();
  void Stop_Stun();
  void Stop_Slow();
  void Stop_Poison();
  void Stop_Freeze();
  void StartKnockback(float distance);
  void FreezeMonster();  // the ice overlay's own clip, for an animation event

  // The soul reward of a death now, before the hub's league factor.
  int Reward() const;

  ENGINE_NAMED_METHODS(Monster_Normal);  // "StartDeath", "ReturnMove", "Active_Off"

  void OnCreated() override;
  void OnPhysicsStep() override;

 protected:
  // The slowing-zone factor in the walk; the mid-boss and the boss walk without it.
  virtual float ZoneFactor() const { return SwampSpeed; }
  // False while the kind stands still for a reason of its own (the boss's skill).
  virtual bool CanWalk() const { return true; }
  // The body sprites of a facing.
  const std::vector<engine::Sprite>& FacingSprites() const;
  void ShowSprites(const std::vector<engine::Sprite>& sprites);
  void PlayClip(const char* state);
  // Ends stun, slow, poison ticks and freeze, as every new life, death, win and restart do.
  void EndStatusEffects();
  void ShowGauge(bool show);
  void ShowNumber(float damage, bool critical);
  // Hides the object on restart: at once, or later for the kinds with a longer exit.
  virtual void HideOnInit() { Active_Off(); }
  float StageTerm() const;  // the selected stage number minus 1

  engine::Routine StartSlowTimer();
  engine::Routine Start_PoisonDamage();
};
