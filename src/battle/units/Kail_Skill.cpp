/*
 * Runs the rock's stay as a chain: SetSkill starts the fall, the tween's end calls MoveComplate,
 * and two routines in turn wait out the timer and fade the picture before ActiveOff. Use stays
 * true from SetSkill until the fade is over.
 */
#include "battle/units/Kail_Skill.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

// The tween calls MoveComplate by this string, so the name here and in SetSkill must change
// together.
ENGINE_METHOD_TABLE(Kail_Skill, Skill_Object, {"MoveComplate", &Kail_Skill::MoveComplate})

void Kail_Skill::OnCreated() {
  if (!Rock_Image) Rock_Image = object().GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!BoxCollider) BoxCollider = object().GetComponent<engine::BoxCollider>();
}

void Kail_Skill::SetSkill(glm::vec3 goal, float timer) {
  Use = true;
  if (Rock_Image) Rock_Image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  Timer = timer;
  if (BoxCollider) BoxCollider->SetEnabled(true);
  // A wait or fade left from an earlier use would otherwise run on and switch off the collider or
  // the whole object during the new stay.
  StopAllRoutines();
  object().SetPosition({goal.x, kDropHeight, goal.z});
  engine::tween::Kill(object());
  engine::tween::Move(object(), goal, kFallSeconds)
      .SetEase(engine::tween::Ease::kInQuart)
      .OnComplete(this, "MoveComplate");
}

void Kail_Skill::MoveComplate() {
  if (Ps_Smoke) Ps_Smoke->Play();
  LifeTime();
}

void Kail_Skill::LifeTime() {
  StartRoutine(Cor_LifeTime());
}

engine::Routine Kail_Skill::Cor_LifeTime() {
  float left = Timer;
  // A timer of 0 or less skips the wait, so the rock fades as soon as it lands.
  while (left > 0.0f) {
    left -= world().time().delta;
    co_await engine::NextFrame();
  }
  StartFade();
}

void Kail_Skill::StartFade() {
  // Off at once, so every monster it held walks on.
  if (BoxCollider) BoxCollider->SetEnabled(false);
  StartRoutine(Cor_FadeOut());
}

engine::Routine Kail_Skill::Cor_FadeOut() {
  float alpha = 1.0f;
  while (alpha > 0.0f) {
    alpha -= world().time().delta;
    // The last step can pass zero: 0.01 less a frame of 0.02 is -0.01, drawn as 0.
    if (Rock_Image) Rock_Image->SetColor({1.0f, 1.0f, 1.0f, std::max(alpha, 0.0f)});
    co_await engine::NextFrame();
  }
  ActiveOff();
}

void Kail_Skill::ActiveOff() {
  Use = false;
  Timer = 0.0f;
  object().SetActive(false);
}
