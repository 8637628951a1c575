#pragma once
// Makes the steps of Tour_Visit.h on a running game, as a finger and a keyboard make them: a
// tap lands in the middle of the object named and only when nothing covers it, a swipe
// travels in even steps, a wait runs the game's frames. A step that cannot be made is told to
// the fault handler, and the runner says so; the tour and the economy run share it.

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Tour_Visit.h"

namespace engine {
class Object;
class World;
}  // namespace engine

class Game_Session;

class Step_Runner {
 public:
  using Fault = std::function<void(const std::string& fault)>;

  Step_Runner(Game_Session& session, Fault fault) : session_(session), fault_(std::move(fault)) {}

  // Makes the steps in order; false at the first that cannot be made.
  bool Steps(const std::vector<Tour_Step>& steps);
  bool Make(const Tour_Step& step);

  // A tap in the middle of `target`, which must be the first thing there (or hold it); `what`
  // names it in the fault.
  bool TapObject(engine::Object& target, const std::string& what);
  // Lists the buttons on screen that a finger reaches, under `title`.
  void Dump(const std::string& title);

  // One frame, after the network has had its moment of real time.
  void Frame();
  // Frames for `seconds` of game time.
  void Run(double seconds);

  // The object that a tap path (see Tour_Step::text) names, or null.
  static engine::Object* Find(engine::World& world, const std::string& path);
  // The object's names from its root down, joined by '/'.
  static std::string PathOf(const engine::Object& object);
  // The middle of a control in window pixels; empty when it is not on a canvas.
  static std::optional<glm::vec2> CentreOf(const engine::Object& object);

 private:
  bool TapAt(const std::string& path);
  bool Reachable(engine::Object& target);
  bool ScrollTo(const std::string& path);
  glm::vec2 ScreenPoint(glm::vec2 fraction);

  Game_Session& session_;
  Fault fault_;
};
