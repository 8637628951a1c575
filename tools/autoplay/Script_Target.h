#pragma once
// The objects that a play script names, found as a player sees them. A target is a name of an
// object, the class name of a component it carries ("Tile_Broken", "Tower_05", and "Tower" or
// "Monster" for any unit or monster) or "@Text" for the control whose label reads Text in the
// language shown, optionally below another ("Random_Buff/Button"), and optionally "#K" for the
// K-th match on screen, counted from 1 in reading order: by rows from the top, each row from
// the left. Controls are placed by the part of them that lies in the window, board objects by
// the battle camera; a match is on screen when it is active and that point lies in the window.
// An effect ("Ps_Buff_Speed") is on screen only while it plays. The state an object's animator
// plays (a unit's "Shot" or "Idle_2") reads as a text of that object, beside its label.

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Component;
class Object;
}  // namespace engine
class Game_Session;

struct Script_Match {
  engine::Object* object = nullptr;
  glm::vec2 at{0.0f};  // its centre in window pixels
};

class Script_Target {
 public:
  // Every match on screen of `target` (a trailing "#K" is ignored), in reading order.
  static std::vector<Script_Match> All(Game_Session& session, const std::string& target);
  // The one match that `target` picks: the first, or the K-th; empty with `why` set.
  static std::optional<Script_Match> One(Game_Session& session, const std::string& target,
                                         std::string& why);
  // The name a component's class goes by.
  static std::string ClassName(const engine::Component& component);
  // Whether `object` goes by `name`, as its own name or a class name of its components.
  static bool Named(const engine::Object& object, const std::string& name);
  // The texts `object` itself shows: its label's, and the state its animator plays.
  static std::vector<std::string> TextsOf(const engine::Object& object);
};
