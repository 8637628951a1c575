#pragma once
// The mid-boss: a tougher monster that does not die at the goal but stands there and strikes it
// once per attack clip plus a pause, for as long as it stays. Stun, freeze, push and pull work
// on it at Boss_CC strength, and slowing zones only tint it.
#include "battle/monsters/Monster_Normal.h"

class Monster_MidBoss : public Monster_Normal {
 public:
  static constexpr float kReattackPause = 2.0f;
  static constexpr float kAttTimerReturn = 3.0f;
  static constexpr float kHideDelay = 1.3f;

  engine::RoutineHandle Cor_AttGoal;

  void SetMonsterAbility(int hp) override;
  void MoveCompleteBossAttack() override;
  void AttGoal() override;
  void StartAttTimer() override;
  void SetMonsterState(Monster_State state) override;
  void SetMonster_AniState() override;
  void GetDemageInstantly(float damage, bool instantly) override;
  void StunMonster(float timer, float damage) override;
  void FreezeMonster(float timer, float damage) override;
  void KnockbackMonster(float damage, float distance) override;
  void MagneticMove(glm::vec3 pos, float damage) override;
  void DeadMonster() override;
  void WinMonster() override;

  // At the goal point: strike again after the pause; else walk back onto it.
  void CheckGoalDistance();
  void StopAtt();

 protected:
  float ZoneFactor() const override { return 1.0f; }
  void HideOnInit() override;
  // The share of stun, freeze, push and pull this kind takes.
  virtual float CrowdControl() const;
  // Plays the attack clip of the facing.
  void PlayAttack();
  engine::Routine Att_Goal();
  engine::Routine Cor_StartAttTimer();
};
