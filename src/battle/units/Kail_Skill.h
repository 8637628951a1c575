#pragma once
// Kail's rock: falls from the top of the field onto a point of a route, stands there for its
// timer holding every monster that touches it, then fades out over a second and returns to the
// skill pool. Its collider is on from the start of the fall to the start of the fade.
#include "battle/board/Skill_Object.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class Kail_Skill final : public Skill_Object {
 public:
  static constexpr float kDropHeight = 10.0f;  // the fall starts at this height of the field
  static constexpr float kFallSeconds = 0.7f;

  float Timer = 0.0f;  // seconds the rock stands
  engine::Handle<engine::ParticleSystem> Ps_Smoke;
  engine::Handle<engine::SpriteRenderer> Rock_Image;
  engine::Handle<engine::BoxCollider> BoxCollider;

  void SetSkill(glm::vec3 goal, float timer);
  void MoveComplate();
  void LifeTime();
  void StartFade();
  void ActiveOff();

  void Place(glm::vec3 pos, float value) override { SetSkill(pos, value); }
  void OnCreated() override;

  ENGINE_NAMED_METHODS(Kail_Skill);  // "MoveComplate"

 private:
  engine::Routine Cor_LifeTime();
  engine::Routine Cor_FadeOut();
};
