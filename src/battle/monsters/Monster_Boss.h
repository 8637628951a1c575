#pragma once
// The generic boss: a mid-boss with a skill. Every 10 s of game time it stops and stuns every
// unit on the board for 5 s (a shielded unit loses its shield instead); a skill that comes due
// while it is hindered waits for its next walk or strike. It carries a weapon that changes hands
// with its facing, and takes crowd control at full strength.
#include "battle/monsters/Monster_MidBoss.h"

class Monster_Boss final : public Monster_MidBoss {
 public:
  static constexpr float kSkillCountdown = 10.0f;
  static constexpr float kSkillStun = 5.0f;

  float SkillTimer = kSkillCountdown;
  engine::RoutineHandle Cor_SkillTimer;
  engine::Handle<engine::Object> Tr_R_Wp, Tr_L_Wp, Tr_Weapon;

  void SetType(Monster_Type type) override;
  void SetMonsterAbility(int hp) override;
  void SetMovePath(int idx, int hp) override;
  void SetMonsterState(Monster_State state) override;
  void SetMonster_AniState() override;
  void UseSkill_1() override;
  void AttGoal() override;
  void MonsterHeal(float /*value*/) override {}
  void StunMonster(float timer, float damage) override;
  void FreezeMonster(float timer, float damage) override;
  void KnockbackMonster(float damage, float distance) override;
  void MagneticMove(glm::vec3 pos, float damage) override;
  void DeadMonster() override;
  void StartDeath() override;
  void WinMonster() override;

  void Start_Skill();
  void Stop_Skill();
  void StartSkillTimer();
  void Tower_Stun();

 protected:
  float CrowdControl() const override { return 1.0f; }
  bool CanWalk() const override { return State != Monster_State::State_Skill_1; }
  void HideOnInit() override;
  engine::Routine Skill_Timer();

 private:
  bool bSkill = false;  // the skill is due and waits for a walk or a strike
};
