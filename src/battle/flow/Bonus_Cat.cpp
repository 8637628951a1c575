/*
 * Walks an object across the canvas while its body bobs. OnStart measures the canvas,
 * SetRandomStartPos places the object and starts Cor_Walk, and the walk sets Arrive once it is
 * past EndPos, which makes the next frame reset the state and end the routine.
 */
#include "battle/flow/Bonus_Cat.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

glm::vec2 ScreenSize(const engine::Object& object) {
  const engine::Canvas* canvas = engine::Canvas::Of(object);
  return canvas ? canvas->Size() : engine::Canvas::kReferenceSize;
}

}  // namespace

void Bonus_Cat::OnStart() {
  Arrive = false;
  CatTime = 1.0f;
  const glm::vec2 screen = ScreenSize(object());
  sWidth = screen.x;
  sHeight = screen.y;
}

void Bonus_Cat::Init() {
  Arrive = false;
  CatTime = 1.0f;
  Create = false;
}

int Bonus_Cat::RandomReward() {
  return world().random().Range(1, 10);
}

void Bonus_Cat::SetRandomStartPos() {
  Create = true;
  StartPos = {-sWidth * 0.5f - kEdgeMargin, world().random().Range(0.0f, kHeightShare * sHeight),
              0.0f};
  // Mirrors the start: on a canvas 1000 wide the walk goes from x -600 to x 600, about 6 seconds
  // at 200 pixels per second.
  EndPos = {-StartPos.x, StartPos.y, 0.0f};
  if (auto* rect = object().GetComponent<engine::RectTransform>())
    rect->anchored_position = glm::vec2(StartPos);
  object().SetActive(true);
  StartRoutine(Cor_Walk());
}

engine::Routine Bonus_Cat::Cor_Walk() {
  auto* rect = object().GetComponent<engine::RectTransform>();
  while (true) {
    if (Arrive) {
      Init();
      co_return;
    }
    const float dt = world().time().delta;
    if (Cat) {
      float bob = 0.0f;
      // CatTime starts at 1, halfway through the rise, so the body first climbs about 100 pixels,
      // then sinks 200 and climbs 200 in turn, swinging evenly around its starting height.
      if (CatTime <= kBobHalf) {
        CatTime += dt;
        bob = dt * kBobSpeed;
      } else if (CatTime <= 2.0f * kBobHalf) {
        CatTime += dt;
        bob = -dt * kBobSpeed;
      } else {
        CatTime = 0.0f;
      }
      glm::vec3 at = Cat->LocalPosition();
      at.y += bob;
      Cat->SetLocalPosition(at);
    }
    if (rect) {
      rect->anchored_position.x += dt * kWalkSpeed;
      Arrive = rect->anchored_position.x > EndPos.x;
    }
    co_await engine::NextFrame();
  }
}
