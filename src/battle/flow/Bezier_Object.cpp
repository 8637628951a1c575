/*
 * Moves an object along a quadratic or cubic curve between two anchors. StartBezier draws the via
 * points once and starts Glide, which reads both anchors again in each frame and can remove the
 * object some time after it arrives.
 */
#include "battle/flow/Bezier_Object.h"

#include <algorithm>

#include "battle/flow/BezierCruve.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

ENGINE_METHOD_TABLE(Bezier_Object, Component, {"DestroyBezier", &Bezier_Object::DestroyBezier})

namespace {
float Between(engine::Random& random, float a, float b) {
  // Orders the bounds, as a piece may travel left or down, where the start is the larger value.
  return random.Range(std::min(a, b), std::max(a, b));
}
}  // namespace

void Bezier_Object::SetPoint(engine::Object* start, engine::Object* end) {
  StartPos = start;
  EndPos = end;
}

void Bezier_Object::StartBezier(engine::Object* start, engine::Object* end, int path,
                                float arrive_time, bool destroy) {
  SetPoint(start, end);
  MoveTime = arrive_time;
  const glm::vec3 s = start ? start->Position() : object().Position();
  const glm::vec3 e = end ? end->Position() : s;
  engine::Random& random = world().random();
  Rand_x_min = s.x;
  Rand_x_max = e.x;
  Rand_y_min = s.y;
  Rand_y_max = e.y;
  ViaPos_1.x = Between(random, s.x, e.x);
  ViaPos_1.y = Between(random, s.y, e.y);
  ViaPos_2.x = Between(random, Rand_x_min - kSwingX, Rand_x_max + kSwingX);
  ViaPos_2.y = Between(random, s.y, e.y);
  StartRoutine(Glide(path, arrive_time, destroy));
}

engine::Routine Bezier_Object::Glide(int path, float arrive_time, bool destroy) {
  float elapsed = 0.0f;
  while (true) {
    co_await engine::NextFrame();
    elapsed += world().time().delta;
    // The parameter stops at 1, so the piece rests on its end anchor rather than overshooting.
    const float t = MoveTime > 0.0f ? std::min(elapsed / MoveTime, 1.0f) : 1.0f;
    // Measured from the start anchor in each frame, so the steps do not compound as they do in
    // BezierCruve::Fly. Only without that anchor does the piece's own position take its place.
    const glm::vec3 p0 = StartPos ? StartPos->Position() : object().Position();
    const glm::vec3 p3 = EndPos ? EndPos->Position() : p0;
    object().SetPosition(
        path == 0 ? BezierCruve::CalculateCubicBezier_Two_Point(t, p0, ViaPos_1, p3)
                  : BezierCruve::CalculateCubicBezier_Three_Point(t, p0, ViaPos_1, ViaPos_2, p3));
    if (t >= 1.0f) break;
  }
  // The same time serves as flight and as rest: with 0.5 the piece arrives after about 0.5 seconds
  // and is removed about 0.5 seconds later.
  if (destroy) Invoke("DestroyBezier", arrive_time);
}

void Bezier_Object::DestroyBezier() {
  world().Destroy(object());
}
