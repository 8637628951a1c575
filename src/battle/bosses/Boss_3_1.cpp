/*
 * Turns death into a split for generations 1 and 2 and into a plain death for generation 3. For a
 * split, State_Dead only starts the clip; UseSkill_1, the skill moment, then asks the spawner for
 * the copies and pays this boss's own death. bDeathDone blocks a second split or payment until
 * OnNewLife clears it.
 */
#include "battle/bosses/Boss_3_1.h"

#include <algorithm>

#include "battle/Battle_Hub.h"
#include "battle/flow/Sound_1_Manager.h"
#include "battle/monsters/Monster_Ctr.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "online/OnlineSettings.h"

namespace {
Boss_Traits Traits_3_1() {
  Boss_Traits traits;
  traits.countdown = Countdown_Start::kNone;
  return traits;
}
}  // namespace

Boss_3_1::Boss_3_1() : Stage_Boss(Traits_3_1()) {}

void Boss_3_1::OnCreated() {
  Stage_Boss::OnCreated();
  Stun_Key = OnlineSettings().developer_keys;
}

void Boss_3_1::OnPhysicsStep() {
  Stage_Boss::OnPhysicsStep();
  if (!Stun_Key || BattleEnded() || !Live || Arrive) return;
  const auto* input = world().GetSystem<engine::Input>();
  if (input && input->KeyWentDown(engine::Key::kB)) StunMonster(1.0f, 100.0f);
}

void Boss_3_1::SetType(Monster_Type type) {
  Stage_Boss::SetType(type);
  // A reused boss that was once a copy starts again as generation 1, so SetLifeIndex has to come
  // after SetType.
  LifeIndex = 1;
}

void Boss_3_1::SetMonsterState(Monster_State state) {
  switch (state) {
    case Monster_State::State_Dead:
      // Carried out also on a boss already dead: a split in progress replays its clip.
      State = state;
      // Only the last generation dies at once; the others leave DeadMonster to CopyMonster.
      if (LifeIndex >= kLastGeneration) {
        SetMonsterAni(Monster_Ani::Ani_Hit);
        DeadMonster();
      } else {
        SetMonsterAni(Monster_Ani::Ani_Skill_1);
        if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Boss_3_1_Skill();
      }
      engine::tween::Kill(object());
      break;
    case Monster_State::State_Skill_2:
      // A dead boss keeps its state, so a late arrival or stun request cannot replace the split
      // clip.
      if (State == Monster_State::State_Dead) return;
      State = state;
      SetMonsterAni(Monster_Ani::Ani_Skill_2);
      if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Boss_3_1_2_Skill();
      break;
    case Monster_State::State_Stun:
      if (State == Monster_State::State_Dead) return;
      Stop_Att();
      StunMonster(0.0f, 0.0f);
      break;
    default:
      Stage_Boss::SetMonsterState(state);
      break;
  }
}

void Boss_3_1::StunMonster(float timer, float damage) {
  if (Hp <= 0.0f) return;
  Stage_Boss::StunMonster(timer, damage);
}

void Boss_3_1::KillMonster() {
  if (Ps_Skill1) Ps_Skill1->Play();
  SetMonsterState(Monster_State::State_Dead);
}

void Boss_3_1::Resume(bool on_field) {
  // While a freeze or stun has time left, the end of a clip must not set the boss walking.
  if (FreezeTimer > 0.0f || StunTimer > 0.0f) return;
  bSkill = false;
  if (on_field) InScreen = true;
  Arrive = false;
  // A split interrupted before its copies came replays its clip here; otherwise the boss would
  // walk on with no health.
  if (State == Monster_State::State_Dead || Hp <= 0.0f)
    SetMonsterState(Monster_State::State_Dead);
  else
    SetMonsterState(Monster_State::State_Move);
  if (Stun_Effect) Stun_Effect->SetActive(false);
}

// The end of a copy's appearance clip puts it on the field.
void Boss_3_1::ReturnMove() {
  Resume(true);
}

void Boss_3_1::ContinueMove() {
  Resume(false);
}

void Boss_3_1::UseSkill_1() {
  CopyMonster();
}

void Boss_3_1::CopyMonster() {
  // A repeated skill moment in the same life must not send more copies.
  if (bDeathDone) return;
  Battle_Hub* hub = Hub();
  // TotalHp is passed rather than Hp, which has normally run out by now.
  if (hub && hub->Monster_Ctr)
    hub->Monster_Ctr->CopyBoss(LifeIndex, Path, PathIdx, object().Position(), Dir, TotalHp, Speed,
                               Att);
  DeadMonster();
}

void Boss_3_1::DeadMonster() {
  if (bDeathDone) return;
  bDeathDone = true;
  Stage_Boss::DeadMonster();
}

void Boss_3_1::StartDeath() {
  // Only the last generation takes the boss's icon away.
  if (LifeIndex == kLastGeneration)
    if (Battle_Hub* hub = Hub()) hub->RemoveBossInfo(DVIdx);
  // Calls Monster_Normal directly and so skips Stage_Boss's own version.
  Monster_Normal::StartDeath();
}

void Boss_3_1::SetLifeIndex(int value) {
  if (Ps_Skill2) Ps_Skill2->Play();
  LifeIndex = value;
}

void Boss_3_1::SetCopyInfo(float hp, float speed, int att) {
  // From 1000 health, speed 0.5 and strike 20 a copy gets 400, 0.65 and 15; a strike under 5 ends
  // at 0. Only Hp changes here, not TotalHp.
  Att = std::max(0, att - kCopyAttDown);
  Speed = speed + kCopySpeedUp;
  Hp = hp * kCopyHealth;
}

void Boss_3_1::SetPos(glm::vec3 pos, glm::vec3 dir, int count) {
  // With a unit dir along x and pos at x = 2, count 0 stands at 1.7 and any other count at 2.3.
  object().SetPosition(count == 0 ? pos - kCopyGap * dir : pos + kCopyGap * dir);
}

const char* Boss_3_1::SkillClip(Monster_Ani ani) const {
  const bool split = ani == Monster_Ani::Ani_Skill_1;
  switch (Monster_Dir) {
    case Monster_Dir::Dir_Front:
      return split ? "M_skill_1_front" : "M_skill_2_front";
    case Monster_Dir::Dir_Back:
      return split ? "M_skill_1_back" : "M_skill_2_back";
    default:
      return split ? "M_skill_1_side" : "M_skill_2_side";
  }
}
