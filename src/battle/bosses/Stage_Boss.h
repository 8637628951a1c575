#pragma once
// The skeleton every stage boss is built on: it walks its route, strikes the goal every 5 s once
// it stands there, shrugs off most of a unit's crowd control (Boss_CC of its strength), and runs
// a skill countdown whose end plays its skill clip; the clip's skill moment does the boss's own
// skill (CastSkill). The small ways in which the bosses differ are traits, not copies.
#include "battle/monsters/Monster_Normal.h"

class Tower;

// How a spawn starts the skill countdown: from the full delay, from what the last life left, or
// not at all (the splitting boss has no timed skill).
enum class Countdown_Start { kReset, kContinue, kNone };

struct Boss_Traits {
  Countdown_Start countdown = Countdown_Start::kReset;
  // The skill start and the skill moment leave a running goal-attack wait alone.
  bool skill_keeps_wait = false;
  // A freeze or a push holds the skill countdown until it is over.
  bool freeze_holds_countdown = true;
  bool knockback_holds_countdown = true;
  // Stopping the goal attack keeps the wait's time, so every later arrival waits first.
  bool keeps_att_timer = false;
  // Percentage hits show a number of their own besides the hit's, and bookings show one too.
  bool percent_hit_number = false;
  bool percent_booking_number = false;
  // The share of a freeze's time the boss takes; below 0: Boss_CC.
  float freeze_share = -1.0f;
};

class Stage_Boss : public Monster_Normal {
 public:
  static constexpr float kAttackWait = 5.0f;
  static constexpr float kHideDelay = 1.3f;

  explicit Stage_Boss(const Boss_Traits& traits) : traits_(traits) {}

  float Boss_Skill_Delay = 12.0f;  // template value: seconds from one skill to the next
  float SkillTimer = 0.0f;
  float AttTimer = 0.0f;  // the goal-attack wait; 0 when none is pending
  engine::RoutineHandle Cor_AttGoal;
  engine::RoutineHandle Cor_SkillTimer;

  void Init() override;
  void DeadMonster() override;
  void SetMovePath(int idx, int hp) override;
  void DivideHp(int value) override;
  void GetDemageInstantly(float /*damage*/, bool /*instantly*/) override {}
  void GetPoisonDamage(float damage) override;
  void SetMonsterState(Monster_State state) override;
  void StunMonster(float timer, float damage) override;
  void KnockbackMonster(float damage, float distance) override;
  void PercentDamage(float percent) override;
  void PercentCheckDamage(float percent) override;
  void SlowMonster(float timer, float slowvalue, float damage) override;
  void MagneticMove(glm::vec3 pos, float damage) override;
  void FreezeMonster(float timer, float damage) override;
  void AttGoal() override;
  void ReturnMove() override;
  void ContinueMove() override;
  void AfterHold() override { ContinueMove(); }
  void UseSkill_1() override;
  void WinMonster() override;
  void StartAttTimer() override;
  void StartDeath() override;
  void MoveCompleteBossAttack() override;
  void SetMonster_AniState() override;
  void SetMonsterAbility(int hp) override;

  // The countdown from the full delay, and from where it stood.
  void StartSkillTimer();
  void Return_SkillTimer();
  void Stop_Skill();
  void Stop_Att();
  // The countdown ran out (or a pending skill is taken up by a walk or attack request).
  virtual void Start_Skill();
  void CheckGoalDistance();

  const Boss_Traits& Traits() const { return traits_; }

  ENGINE_NAMED_METHODS(Stage_Boss);  // "ContinueMove"

  void OnCreated() override;
  void OnPhysicsStep() override;

 protected:
  // The boss's own skill at the skill moment.
  virtual void CastSkill() {}
  virtual void PlaySkillSound() {}
  // What a new life forgets of the last one beyond the skeleton's own state.
  virtual void OnNewLife() {}
  // The states in which the physics step walks the boss.
  virtual bool WalksIn(Monster_State state) const { return state == Monster_State::State_Move; }
  // The skill clip of the facing for Ani_Skill_1 and Ani_Skill_2.
  virtual const char* SkillClip(Monster_Ani ani) const;

  // The entry rule of stun, freeze, push and pull: false when the boss is in its skill clip or
  // dead (or already pulled), or when the damage it carries killed it or a skill is pending.
  bool TakesHold(float damage, bool pull = false);
  // Stops the goal-attack wait but keeps its handle, so a later Stop_Att still clears its time.
  void PauseAttackWait();
  // Back on the route after a hold or a skill clip; `reset` restarts the countdown in full.
  void BackOnRoute(bool reset);
  // The skill countdown as a spawn starts it.
  void StartCountdownOnSpawn();
  void Play(const char* clip, bool restart);
  bool BattleEnded() const;
  // A restart hides the boss after its puff has played.
  void HideOnInit() override { Invoke("Active_Off", kHideDelay); }

  engine::Routine Skill_Timer();
  engine::Routine Cor_StartAttTimer();
  engine::Routine Start_BossPoison();

 private:
  Boss_Traits traits_;
};
