#pragma once
// A piece of the box-opening screen that glides from one anchor to another on a random curve,
// arriving exactly on the end anchor when its time is up, even if the anchors move.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}

class Bezier_Object final : public engine::Component {
 public:
  static constexpr float kSwingX = 10.0f;  // the second via point may swing this far beyond

  engine::Handle<engine::Object> StartPos;
  engine::Handle<engine::Object> EndPos;
  glm::vec3 ViaPos_1{0.0f};
  glm::vec3 ViaPos_2{0.0f};
  float Rand_x_min = 0.0f;
  float Rand_x_max = 0.0f;
  float Rand_y_min = 0.0f;
  float Rand_y_max = 0.0f;
  float MoveTime = 0.0f;  // seconds of game time

  // Path 0 is the quadratic curve, any other the cubic one. With `destroy`, the piece goes
  // `arrive_time` seconds after it arrives.
  void StartBezier(engine::Object* start, engine::Object* end, int path, float arrive_time,
                   bool destroy);
  void SetPoint(engine::Object* start, engine::Object* end);
  void DestroyBezier();

  ENGINE_NAMED_METHODS(Bezier_Object);  // "DestroyBezier"

 private:
  engine::Routine Glide(int path, float arrive_time, bool destroy);
};
