#pragma once
// The fifth boss of part 3, a lantern-carrying shaman: once a second it heals every monster
// within 2.5 of it by 20 (never itself), and its skill rolls its spiked ball down its route.
#include <vector>

#include "battle/board/Object_Template.h"
#include "battle/bosses/Stage_Boss.h"

class SkillBall;

class Boss_3_5 final : public Stage_Boss {
 public:
  static constexpr float kAuraRadius = 2.5f;
  static constexpr float kAuraHeal = 20.0f;
  static constexpr float kAuraPeriod = 1.0f;
  static constexpr uint32_t kMonsterMask = 1u << 8;

  Boss_3_5();

  float fSkillRange = kAuraRadius;
  engine::RoutineHandle Cor_Passive;
  Object_Template Pre_SkillBall;
  std::vector<engine::Handle<SkillBall>> SkillBall_List;

  void SetType(Monster_Type type) override;
  void SetMovePath(int idx, int hp) override;
  void SetMonsterState(Monster_State state) override;
  void UseSkill_1() override;
  void Init() override;
  void MonsterHeal(float /*value*/) override {}

  void CreateSkillBall();
  void PassiveSkill();
  void HealNearMonster();
  void SkillBall_Off();

  void OnCreated() override;

 protected:
  void PlaySkillSound() override;
  engine::Routine Cor_PassiveSkill();
};
