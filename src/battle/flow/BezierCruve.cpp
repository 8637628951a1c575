/*
 * Flies one reward token: a pop outwards, then a flight into the end anchor, then a sound and the
 * token's removal. The MovePop calls and PopBezier lead to Pop, whose tween calls the chosen Move
 * method by name when it completes. That method draws the via points and starts Fly, which steps
 * the token frame by frame and ends in DestroyBezier. Reach has to be set before the pop, and
 * Index before the landing, where it picks the sound.
 */
#include "battle/flow/BezierCruve.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/Sound_2_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

// The tween in Pop finds the flights by these strings, so a name changed here must change in the
// MovePop methods and PopBezier too.
ENGINE_METHOD_TABLE(BezierCruve, Component, {"Move_One", &BezierCruve::Move_One},
                    {"Move_Two", &BezierCruve::Move_Two}, {"Move_Three", &BezierCruve::Move_Three},
                    {"DestroyBezier", &BezierCruve::DestroyBezier})

namespace {
constexpr float kPopDistanceMin = 1.5f;
constexpr float kPopDistanceMax = 2.5f;
constexpr float kPopTimeMin = 0.6f;
constexpr float kPopTimeMax = 0.7f;
constexpr float kViaSpreadX = 2.5f;  // first via point, either side of the midpoint
constexpr float kViaSwingX = 10.0f;  // second via point, beyond either end
constexpr float kTwoPi = 6.28318531f;
}  // namespace

void BezierCruve::SetPoint(engine::Object* start, engine::Object* end) {
  StartPos = start;
  EndPos = end;
}

void BezierCruve::MovePop_One() {
  Pop(StartPos ? StartPos->Position() : object().Position(), "Move_One");
}
void BezierCruve::MovePop_Two() {
  Pop(StartPos ? StartPos->Position() : object().Position(), "Move_Two");
}
void BezierCruve::MovePop_Three() {
  Pop(StartPos ? StartPos->Position() : object().Position(), "Move_Three");
}

void BezierCruve::PopBezier(glm::vec3 pos, engine::Object* end) {
  EndPos = end;
  Pop(pos, "Move_One");
}

void BezierCruve::MovePop(glm::vec3 pos, engine::Object* end) {
  PopBezier(pos, end);
}

void BezierCruve::Pop(glm::vec3 from, std::string_view flight) {
  engine::Random& random = world().random();
  const float angle = random.Range(0.0f, kTwoPi);
  Dir = {std::cos(angle), std::sin(angle), 0.0f};
  object().SetPosition(from);
  // With Reach 1 the pop covers 1.5 to 2.5 units, with Reach 100 it covers 150 to 250 canvas
  // pixels.
  const float distance = random.Range(kPopDistanceMin, kPopDistanceMax) * Reach;
  const float duration = random.Range(kPopTimeMin, kPopTimeMax);
  engine::tween::Move(object(), from + Dir * distance, duration)
      .SetEase(engine::tween::Ease::kOutQuart)
      .OnComplete(this, flight);
}

// Runs once the pop is over, so the via points are planned from where the token came to rest and
// not from the start anchor.
void BezierCruve::DrawViaPoints() {
  engine::Random& random = world().random();
  const glm::vec3 s = object().Position();
  const glm::vec3 e = EndPos ? EndPos->Position() : s;
  Rand_x_min = s.x;
  Rand_x_max = e.x;
  Rand_y_min = s.y;
  Rand_y_max = e.y;
  const float mid = (s.x + e.x) / 2.0f;
  const float spread = kViaSpreadX * Reach;
  const float swing = kViaSwingX * Reach;
  ViaPos_1.x = random.Range(mid - spread, mid + spread);
  ViaPos_1.y = (s.y + e.y) / 2.0f;
  // Going left can swap the two bounds: from x 30 to x 0 at Reach 1 they are 20 and 10, so min and
  // max put them in order for Range.
  ViaPos_2.x = random.Range(std::min(Rand_x_min - swing, Rand_x_max + swing),
                            std::max(Rand_x_min - swing, Rand_x_max + swing));
  ViaPos_2.y = random.Range(std::min(s.y, e.y), std::max(s.y, e.y));
  MoveTime = kFlightTime;
}

void BezierCruve::Move_One() {
  DrawViaPoints();
  StartRoutine(Fly(1));
}
void BezierCruve::Move_Two() {
  DrawViaPoints();
  StartRoutine(Fly(2));
}
void BezierCruve::Move_Three() {
  DrawViaPoints();
  StartRoutine(Fly(3));
}

engine::Routine BezierCruve::Fly(int degree) {
  float elapsed = 0.0f;
  while (true) {
    co_await engine::NextFrame();
    elapsed += world().time().delta;
    // The parameter stops at 1: past it the curves run on beyond the counter.
    const float t = MoveTime > 0.0f ? std::min(elapsed / MoveTime, 1.0f) : 1.0f;
    // The curve starts at the current position, not where the flight began, so the steps compound.
    // On a straight line to a still end, steps at t 0.25, 0.5, 0.75 and 1 leave 0.75, 0.375, 0.094
    // and 0 of the first distance. At t 1 each degree gives exactly the end.
    const glm::vec3 p0 = object().Position();
    // If the end anchor is gone the token aims at its own position, and the timer still runs out
    // and removes it.
    const glm::vec3 end = EndPos ? EndPos->Position() : p0;
    glm::vec3 at = end;
    if (degree == 1) at = CalculateCubicBezier_One_Point(t, p0, end);
    if (degree == 2) at = CalculateCubicBezier_Two_Point(t, p0, ViaPos_1, end);
    if (degree == 3) at = CalculateCubicBezier_Three_Point(t, p0, ViaPos_1, ViaPos_2, end);
    object().SetPosition(at);
    if (t >= 1.0f) {
      DestroyBezier();
      co_return;
    }
  }
}

void BezierCruve::DestroyBezier() {
  if (Sound_2_Manager* sound = Sound_2_Manager::inst.Get()) {
    // A kind without a case, such as 3, lands silently.
    switch (Index) {
      case 0:
        sound->S2_Bezier_GoldGet();
        break;
      case 1:
        sound->S2_Bezier_DiaGet();
        break;
      case 2:
        sound->S2_Bezier_EnergyGet();
        break;
      case 4:
        sound->S2_Bezier_SoulPiece();
        break;
      default:
        break;
    }
  }
  world().Destroy(object());
}

glm::vec3 BezierCruve::CalculateCubicBezier_One_Point(float t, glm::vec3 p0, glm::vec3 p1) {
  return p0 + (p1 - p0) * t;
}

glm::vec3 BezierCruve::CalculateCubicBezier_Two_Point(float t, glm::vec3 p0, glm::vec3 p1,
                                                      glm::vec3 p3) {
  const float u = 1.0f - t;
  return u * u * p0 + 2.0f * u * t * p1 + t * t * p3;
}

glm::vec3 BezierCruve::CalculateCubicBezier_Three_Point(float t, glm::vec3 p0, glm::vec3 p1,
                                                        glm::vec3 p2, glm::vec3 p3) {
  const float u = 1.0f - t;
  return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}
