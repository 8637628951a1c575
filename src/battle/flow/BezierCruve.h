#pragma once
// A reward token: it pops out of a point in a random direction, then flies into its counter on
// a straight line or a curve through random via points, re-planned from where it is each frame
// so it lands even on a moving counter. Its arrival plays the sound of its reward kind.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}

class BezierCruve final : public engine::Component {
 public:
  static constexpr float kFlightTime = 0.35f;  // seconds of game time

  engine::Handle<engine::Object> StartPos;
  engine::Handle<engine::Object> EndPos;  // read again in every step of the flight
  glm::vec3 ViaPos_1{0.0f};
  glm::vec3 ViaPos_2{0.0f};
  float Rand_x_min = 0.0f;
  float Rand_x_max = 0.0f;
  float Rand_y_min = 0.0f;
  float Rand_y_max = 0.0f;
  float MoveTime = kFlightTime;
  int Index = 0;  // reward kind: 0 gold, 1 dia, 2 energy, 4 soul piece
  // How long a world unit is where the token flies: 1 in the world, 100 on a canvas, whose
  // positions are canvas pixels. The pop and the curves' swings are measured in world units.
  float Reach = 1.0f;

  void SetPoint(engine::Object* start, engine::Object* end);
  void SetIndex(int kind) { Index = kind; }
  void MovePop_One();
  void MovePop_Two();
  void MovePop_Three();
  void PopBezier(glm::vec3 pos, engine::Object* end);
  void MovePop(glm::vec3 pos, engine::Object* end);
  void Move_One();
  void Move_Two();
  void Move_Three();
  void DestroyBezier();

  // Degree 1, 2 and 3 curves in Bernstein form, t not clamped.
  static glm::vec3 CalculateCubicBezier_One_Point(float t, glm::vec3 p0, glm::vec3 p1);
  static glm::vec3 CalculateCubicBezier_Two_Point(float t, glm::vec3 p0, glm::vec3 p1,
                                                  glm::vec3 p3);
  static glm::vec3 CalculateCubicBezier_Three_Point(float t, glm::vec3 p0, glm::vec3 p1,
                                                    glm::vec3 p2, glm::vec3 p3);

  ENGINE_NAMED_METHODS(BezierCruve);  // "Move_One", "Move_Two", "Move_Three", "DestroyBezier"

 private:
  // The pop from `from`, then the named flight.
  void Pop(glm::vec3 from, std::string_view flight);
  void DrawViaPoints();
  engine::Routine Fly(int degree);
  glm::vec3 Dir{0.0f};
};
