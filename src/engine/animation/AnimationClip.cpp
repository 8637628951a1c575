/*
 * Reads a track's value at a given time, and sorts keys and events into the time order that this
 * lookup and the animator's event scan depend on.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

glm::vec4 AnimationTrack::Sample(float time) const {
  if (keys.empty()) return glm::vec4(0.0f);
  if (time <= keys.front().time) return keys.front().value;
  // Past this return the time lies strictly between the first and last key, so the scan below
  // stops inside the list.
  if (time >= keys.back().time) return keys.back().value;
  // The first key after `time`; clips hold a handful of keys, so a search would not pay.
  size_t next = 1;
  while (keys[next].time <= time) ++next;
  const Keyframe& a = keys[next - 1];
  const Keyframe& b = keys[next];
  if (property == TrackProperty::kActive || property == TrackProperty::kSpriteFrame) return a.value;
  const float span = b.time - a.time;
  // Keys at 1 and 3 read at 1.5 give 0.25.
  const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
  return a.value + (b.value - a.value) * t;
}

void AnimationClip::Sort() {
  for (auto& track : tracks)
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  std::stable_sort(
      events.begin(), events.end(),
      [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace engine
