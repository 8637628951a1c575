#pragma once
// Baron's falling sword: it drops from high above the monster it was given onto the spot where
// that monster stood, and strikes that monster a quarter second later wherever it has walked:
// with a chance of `Instantly` percent an outright kill, else its damage. It lingers half a
// second stuck in the ground and removes itself.
#include <array>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"
#include "engine/render/Sprite.h"

namespace engine {
class Object;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
class Monster;

class Baron_Skill final : public engine::Component {
 public:
  static constexpr float kFallSeconds = 0.25f;
  static constexpr float kLinger = 0.5f;

  std::array<engine::Sprite, 2> Sp_Sord;  // falling, then stuck after the strike
  engine::Handle<engine::Object> Sword;
  engine::Handle<engine::SpriteRenderer> Sword_Image;
  engine::Handle<engine::ParticleSystem> Ps_Hit;
  engine::Handle<Monster> Target;
  float Damage = 0.0f;
  float Instantly = 0.0f;                 // chance in percent, a whole number
  glm::vec3 ReadyPos{0.0f, 20.0f, 0.0f};  // start, above the target
  glm::vec3 GoalPos{0.0f, 5.0f, 0.0f};    // end, above where the target stood

  void ReadySword(Monster& target, float damage, int instantly);
  void MoveComplete();
  void DestroySkill();

  void OnCreated() override;

  ENGINE_NAMED_METHODS(Baron_Skill);  // "MoveComplete", "DestroySkill"
};
