#pragma once
// The first boss of part 3, a jelly blob with no timed skill: when its health runs out it plays
// a split clip and leaves two copies of itself on its route (40 % of a full boss's health, a
// little faster, a weaker strike), and each copy splits once more. Seven deaths in all, each
// paid and counted once.
#include "battle/bosses/Stage_Boss.h"

class Boss_3_1 final : public Stage_Boss {
 public:
  static constexpr float kCopyHealth = 0.4f;
  static constexpr float kCopySpeedUp = 0.15f;
  static constexpr int kCopyAttDown = 5;
  static constexpr float kCopyGap = 0.3f;  // each copy stands this far behind or ahead
  static constexpr int kLastGeneration = 3;

  Boss_3_1();

  engine::Handle<engine::ParticleSystem> Ps_Skill1;  // the split
  engine::Handle<engine::ParticleSystem> Ps_Skill2;  // a copy's arrival
  int LifeIndex = 1;                                 // 1 sent by a wave, 2 its copies, 3 theirs
  bool Stun_Key = false;  // B stuns it: only with the developer-keys setting

  void OnCreated() override;
  void SetType(Monster_Type type) override;
  void SetMonsterState(Monster_State state) override;
  void StunMonster(float timer, float damage) override;
  void KillMonster() override;
  void ReturnMove() override;
  void ContinueMove() override;
  void UseSkill_1() override;
  void DeadMonster() override;
  void StartDeath() override;

  void SetLifeIndex(int value);
  void SetCopyInfo(float hp, float speed, int att);
  void SetPos(glm::vec3 pos, glm::vec3 dir, int count);
  void CopyMonster();

 protected:
  // With the developer keys on, B stuns the walking boss for a second to try the split.
  void OnPhysicsStep() override;
  void OnNewLife() override { bDeathDone = false; }
  const char* SkillClip(Monster_Ani ani) const override;

 private:
  void Resume(bool on_field);
  bool bDeathDone = false;  // this life's death (split or not) has been paid
};
