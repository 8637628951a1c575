/*
 * The skill sets the Hide flag and fades the body while a per-frame routine counts the time down,
 * then undoes both and restarts the skill countdown. Death and a new life undo the hiding too.
 */
#include "battle/bosses/Boss_2_5.h"

#include "battle/flow/Sound_1_Manager.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr engine::Color kHidden{1.0f, 1.0f, 1.0f, 0.5f};
constexpr engine::Color kShown{1.0f, 1.0f, 1.0f, 1.0f};
Boss_Traits Traits_2_5() {
  Boss_Traits traits;
  traits.countdown = Countdown_Start::kContinue;
  return traits;
}
}  // namespace

Boss_2_5::Boss_2_5() : Stage_Boss(Traits_2_5()) {}

void Boss_2_5::UseSkill_1() {
  PauseAttackWait();
  HideSKill();
  Arrive = false;
  bSkill = false;
}

void Boss_2_5::HideSKill() {
  Cor_HideTime = StartRoutine(Cor_HideTimer());
  Hide_On();
}

engine::Routine Boss_2_5::Cor_HideTimer() {
  float left = kHideTime;
  while (left > 0.0f) {
    co_await engine::NextFrame();
    // Time comes off after the wait, so the hiding ends on the first frame at or past the limit.
    left -= world().time().delta;
  }
  Hide_Off();
  StartSkillTimer();
}

void Boss_2_5::Hide_On() {
  Hide = true;
  for (auto& sprite : Sp_Body)
    if (sprite) sprite->SetColor(kHidden);
}

void Boss_2_5::Hide_Off() {
  for (auto& sprite : Sp_Body)
    if (sprite) sprite->SetColor(kShown);
  Hide = false;
}

void Boss_2_5::DeadMonster() {
  // Stopping the timer keeps its last step, which restarts the skill countdown, from running after
  // death.
  StopRoutine(Cor_HideTime);
  Hide_Off();
  Stage_Boss::DeadMonster();
}

void Boss_2_5::PlaySkillSound() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Boss_2_5_Skill();
}
