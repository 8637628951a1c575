#pragma once
// A cat that walks across the battle screen from the left edge, bobbing as it goes. It is a
// decoration: nothing in the game sends it and it grants nothing, so it waits off screen until
// SetRandomStartPos starts a walk.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Bonus_Cat final : public engine::Component {
 public:
  static constexpr float kEdgeMargin = 100.0f;  // canvas pixels beyond the screen's edge
  static constexpr float kHeightShare = 0.4f;   // of the screen, the highest start
  static constexpr float kBobSpeed = 100.0f;    // canvas pixels per second (one world unit)
  static constexpr float kWalkSpeed = 200.0f;   // canvas pixels per second (two world units)
  static constexpr float kBobHalf = 2.0f;       // seconds up, then as long down

  engine::Handle<engine::Object> Cat;  // the body that bobs
  glm::vec3 StartPos{0.0f};
  glm::vec3 EndPos{0.0f};
  bool Create = false;
  float sWidth = 0.0f;  // the screen, in canvas pixels, when the cat starts
  float sHeight = 0.0f;
  bool Arrive = false;
  float CatTime = 1.0f;

  // Starts a walk from beyond the left edge at a random height to beyond the right edge.
  void SetRandomStartPos();
  void Init();
  // A number from 1 to 9, drawn and not used: the cat has no reward.
  int RandomReward();

 protected:
  void OnStart() override;

 private:
  engine::Routine Cor_Walk();
};
