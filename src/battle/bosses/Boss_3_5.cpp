/*
 * Runs a healing aura beside a skill that sends out one prebuilt ball. The aura starts when a
 * route is set and loops until the battle ends, finding its monsters by a physics query. The ball
 * is created hidden with the boss, reused from cast to cast, and turned off on death and in Init.
 */
#include "battle/bosses/Boss_3_5.h"

#include "battle/bosses/SkillBall.h"
#include "battle/flow/Sound_1_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

Boss_3_5::Boss_3_5() : Stage_Boss(Boss_Traits{}) {}

void Boss_3_5::OnCreated() {
  Stage_Boss::OnCreated();
  CreateSkillBall();
}

void Boss_3_5::CreateSkillBall() {
  SkillBall_List.clear();
  if (!Pre_SkillBall) return;
  engine::Object& ball = world().Instantiate(Pre_SkillBall);
  ball.SetPosition(object().Position());
  ball.SetActive(false);
  if (auto* skill = ball.GetComponent<SkillBall>()) SkillBall_List.emplace_back(skill);
}

void Boss_3_5::SetType(Monster_Type type) {
  Stage_Boss::SetType(type);
  fSkillRange = kAuraRadius;
}

void Boss_3_5::SetMovePath(int idx, int hp) {
  Stage_Boss::SetMovePath(idx, hp);
  PassiveSkill();
}

void Boss_3_5::PassiveSkill() {
  // Without this, a boss given a second route would run two healing loops at once.
  StopRoutine(Cor_Passive);
  Cor_Passive = StartRoutine(Cor_PassiveSkill());
}

engine::Routine Boss_3_5::Cor_PassiveSkill() {
  while (!BattleEnded()) {
    HealNearMonster();
    co_await engine::Seconds(kAuraPeriod);
  }
}

void Boss_3_5::HealNearMonster() {
  std::vector<engine::Collider*> found;
  engine::Physics::Of(world()).OverlapCircle(glm::vec2(object().Position()), fSkillRange,
                                             kMonsterMask, found);
  // Handles are gathered first and tested again before use, so a monster destroyed during the loop
  // is skipped. The boss may find itself here, but its own MonsterHeal is empty.
  std::vector<engine::Handle<Monster>> monsters;
  for (engine::Collider* collider : found)
    if (auto* monster = collider->object().GetComponent<Monster>()) monsters.emplace_back(monster);
  for (auto& monster : monsters)
    if (monster) monster->MonsterHeal(kAuraHeal);
}

void Boss_3_5::UseSkill_1() {
  for (auto& ball : SkillBall_List) {
    // A ball in use is not sent again, and the countdown restarts here only when one goes out.
    if (!ball || ball->Use) continue;
    ball->object().SetActive(true);
    ball->SetPathInfo(MovePath);
    StartSkillTimer();
    return;
  }
}

void Boss_3_5::SetMonsterState(Monster_State state) {
  // Tested before the base call, while State still holds the old value, so only the step into
  // death turns the ball off.
  if (state == Monster_State::State_Dead && State != Monster_State::State_Dead) SkillBall_Off();
  Stage_Boss::SetMonsterState(state);
}

void Boss_3_5::SkillBall_Off() {
  for (auto& ball : SkillBall_List)
    if (ball) ball->Active_Off();
}

void Boss_3_5::Init() {
  Stage_Boss::Init();
  SkillBall_Off();
}

void Boss_3_5::PlaySkillSound() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Boss_3_5_Skill();
}
