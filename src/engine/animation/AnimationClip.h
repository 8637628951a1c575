#pragma once
// An animation clip: keyframed tracks on the animated object and its children, and events that
// call game methods by name at set times. Clips are data, written in C++ or loaded from JSON
// (see AnimatorController.h for the file format).

#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {

// What a track animates. Values are held as four floats: x, y, z for position and scale, x for
// rotation (degrees), alpha, the active flag (above 0.5 is active) and the sprite frame index,
// and r, g, b, a for colour.
enum class TrackProperty : uint8_t {
  kPosition,     // local position
  kScale,        // local scale
  kRotation,     // local rotation
  kColor,        // the colour of the object's Tintable
  kAlpha,        // the alpha of the object's Tintable
  kActive,       // the object's own active flag; steps, never blends
  kSpriteFrame,  // the frame of the object's SpriteFrameTarget; steps, never blends
};

struct Keyframe {
  float time = 0.0f;
  glm::vec4 value{0.0f};
};

struct AnimationTrack {
  std::string path;  // child path from the animator's object, names joined by '/'; "" for itself
  TrackProperty property = TrackProperty::kPosition;
  std::vector<Keyframe> keys;  // in time order

  // The value at `time`: linear between keys (steps for the active flag and frames), held
  // before the first and after the last.
  glm::vec4 Sample(float time) const;
};

struct AnimationEvent {
  float time = 0.0f;
  std::string method;  // called by name on every component of the animator's object that has it
};

struct AnimationClip {
  float length = 0.0f;  // seconds
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // in time order

  // Puts tracks' keys and the events in time order (stable for equal times).
  void Sort();
};

}  // namespace engine
