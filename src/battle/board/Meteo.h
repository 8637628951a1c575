#pragma once
// One falling meteor of a shower: launched from above and to the right, it falls for 1.5 s,
// bursts where it lands, strikes every monster on the field and rests again a second later.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

class Meteo final : public engine::Component {
 public:
  static constexpr float kFallTime = 1.5f;                 // seconds of game time
  static constexpr float kImpactTime = 1.0f;               // the burst shows this long
  static constexpr glm::vec3 kFall{-14.0f, -13.0f, 0.0f};  // from launch to landing
  static constexpr float kTilt = -45.0f;                   // degrees: the art points down its path
  static constexpr float kShowerMeteors = 20.0f;  // a shower's damage is split this many ways

  engine::Handle<engine::Object> Explotion;  // the impact picture with its particles
  engine::Handle<engine::SpriteRenderer> Sprite;
  glm::vec3 Dir{0.0f};
  glm::vec3 Goal{0.0f};      // where the fall ends; z is the template's
  glm::vec3 StartPos{0.0f};  // the rest position
  float Att = 0.0f;          // damage to every monster on the field at the landing
  bool Use = false;          // falling or landed; the pool's busy flag
  int Index = 0;             // number in its shower; even ones play the impact sound

  // Falls with a twentieth of `damage`.
  void Set_Meteo(float damage);
  void MoveComplete();
  void ActiveOff();

  void OnCreated() override;
  void OnStart() override;

  ENGINE_NAMED_METHODS(Meteo);  // "MoveComplete", "ActiveOff"
};
