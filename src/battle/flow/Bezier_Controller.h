#pragma once
// Sends reward tokens into their counters in the lobby: gold, dia, energy and soul pieces burst
// out of a screen anchor and fly into the counter of their kind, each arrival with its sound.
// The shop, daily missions, achievements and part rewards call it.
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "battle/board/Object_Template.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}
class BezierCruve;

class Bezier_Controller final : public engine::Component {
 public:
  static constexpr int kBurstTokens = 20;
  static engine::Handle<Bezier_Controller> inst;

  std::vector<Object_Template> Pre_Bezier;  // token template by reward kind, at least 5
  int BezierIdx = 0;
  int StartIdx = 0;
  int EndIdx = 0;
  std::vector<engine::Handle<engine::Object>> Start_Pos;  // anchors (scene data)
  std::vector<engine::Handle<engine::Object>> End_Pos;    // by kind: the counters
  // Told of each valid request as it is made: `handed_out` for the bursts a popup on screen
  // hands out there and then, false for the tokens sent after a delay.
  std::function<void(bool handed_out)> on_request;

  // Pop sound, then 20 tokens of `kind` that arrive with the sound of that kind.
  void StartBezier_One(int kind, int start, int end);
  // Pop sound, then 20 tokens (or one, when `single`) that keep their template's kind.
  void StartBezier(int kind, int start, int end, bool single);
  // After `delay` seconds of game time and without a pop sound, `count` tokens of `kind`.
  void Start_PopBezier(int kind, int start, int end, int count, float delay);
  // Pop sound, then 20 tokens from a world point into the counter of `kind`.
  void StartBezier_SelectPos(int kind, glm::vec3 pos);

  void OnCreated() override;

 private:
  // A token of the current kind and anchors, placed under the controller; null after
  // reporting a kind or anchor out of range.
  BezierCruve* MakeToken();
  bool ValidRequest(int kind, int start, int end);
  void PopSound(int kind);
  engine::Routine Cor_PopBezier(int kind, int start, int end, int count, float delay);
};
