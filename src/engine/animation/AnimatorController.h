#pragma once
// The states of an animator: each plays one clip, at its own speed, and may name the state that
// follows when a clip that does not loop has ended. One controller is shared by every animator
// made from the same template.
//
// The JSON form (files under assets/, e.g. assets/animation/box_gold.json):
//
//   { "default": "APPEAR",
//     "states": [
//       { "name": "APPEAR", "next": "Idle", "speed": 1.0,
//         "clip": { "length": 0.5, "loop": false,
//                   "tracks": [ { "path": "Body", "property": "scale",
//                                 "keys": [[0.0, 0, 0], [0.5, 1, 1]] } ],
//                   "events": [ { "time": 0.4, "method": "Touch_On" } ] } },
//       { "name": "Idle", "clip": { "length": 1.0, "loop": true } } ] }
//
// "default" is optional (the first state), as are "next", "speed" (1), "loop" (false), "tracks"
// and "events". A file may start from another's states, "base": "art/.../file.json": it then
// states only its difference, new states and states that replace the base's of the same name,
// and keeps the base's default unless it names its own. A key is [time, value...]: position and
// scale take 2 or 3 values (z defaults to 0 and 1), colour 3 or 4 (alpha 1), rotation, alpha,
// active and frame one each. Properties are "position", "scale", "rotation", "color", "alpha",
// "active" and "frame".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  std::string next;  // "" to hold the last pose
  float speed = 1.0f;
};

class AnimatorController {
 public:
  AnimatorController& AddState(std::string name, AnimationClip clip, std::string next = "",
                               float speed = 1.0f);
  void SetDefaultState(std::string name) { default_state_ = std::move(name); }

  const std::vector<AnimatorState>& States() const { return states_; }
  // Index of the state called `name`, or -1.
  int Find(std::string_view name) const;
  // The default state's index, or -1 for a controller with no states.
  int DefaultState() const;

  // Reads the JSON form, on top of the states of `base` when one is given (its "base" key is
  // for Load to follow). On failure returns null and says why in `error`.
  static std::shared_ptr<const AnimatorController> Parse(std::string_view json, std::string& error,
                                                         const AnimatorController* base = nullptr);
  // Reads a file below the asset folder, with the bases it names.
  static std::shared_ptr<const AnimatorController> Load(std::string_view asset_path,
                                                        std::string& error);
  // Load once for every caller: the same controller for the same file, null (logged once) for a
  // file that cannot be read.
  static std::shared_ptr<const AnimatorController> Shared(std::string_view asset_path);

 private:
  std::vector<AnimatorState> states_;
  std::string default_state_;
};

}  // namespace engine
