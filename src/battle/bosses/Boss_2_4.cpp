/*
 * The skill moves one reusable effect object to the goal, plays it, then changes the goal's life
 * through the battle manager and restarts the skill countdown.
 */
#include "battle/bosses/Boss_2_4.h"

#include "battle/flow/Goal.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Sound_1_Manager.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

namespace {
constexpr float kHitEffectDrop = 1.0f;  // the effect lands just below the goal's point
Boss_Traits Traits_2_4() {
  Boss_Traits traits;
  traits.countdown = Countdown_Start::kContinue;
  traits.freeze_share = 0.5f;
  return traits;
}
}  // namespace

Boss_2_4::Boss_2_4() : Stage_Boss(Traits_2_4()) {}

void Boss_2_4::CastSkill() {
  Ingame_Manager* hub = Ingame_Manager::inst.Get();
  if (Tr_HitEffect && hub && hub->Goal) {
    const glm::vec3 goal = hub->Goal->object().Position();
    Tr_HitEffect->SetPosition({goal.x, goal.y - kHitEffectDrop, goal.z});
    Tr_HitEffect->SetActive(true);
    if (auto* particles = Tr_HitEffect->GetComponent<engine::ParticleSystem>()) particles->Play();
  }
  // Kept outside the check above, so a boss with no effect object still strikes and only the
  // picture is lost.
  HitGoal();
}

void Boss_2_4::HitGoal() {
  if (Ingame_Manager* hub = Ingame_Manager::inst.Get()) hub->SetGoalLifePercent(kGoalStrikePercent);
  // The countdown restarts whether or not a manager was there to take the strike.
  StartSkillTimer();
}

void Boss_2_4::PlaySkillSound() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Boss_2_4_Skill();
}
