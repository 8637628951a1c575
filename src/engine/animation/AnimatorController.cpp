/*
 * Builds animator controllers, either state by state in code or from JSON. Loading follows a
 * file's chain of bases down to the one that names none, then parses back up, each file starting
 * from a copy of its base's states and adding or replacing its own. Names are checked once the
 * states are all in place, so a parsed controller has no dangling next or default name. The
 * readers report failure by return value and an error text, and the shared cache keeps one result
 * per path.
 */
#include "engine/animation/AnimatorController.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

AnimatorController& AnimatorController::AddState(std::string name, AnimationClip clip,
                                                 std::string next, float speed) {
  // Sorting must come before the clip is stored, as it is const and shared from then on.
  clip.Sort();
  states_.push_back({std::move(name), std::make_shared<const AnimationClip>(std::move(clip)),
                     std::move(next), speed});
  return *this;
}

int AnimatorController::Find(std::string_view name) const {
  // The first match wins; AddState does not check for a name already taken.
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::DefaultState() const {
  if (states_.empty()) return -1;
  // Both an empty name and one that matches no state fall back to the first state.
  const int found = default_state_.empty() ? 0 : Find(default_state_);
  return found < 0 ? 0 : found;
}

namespace {
using nlohmann::json;

// One row per property name the JSON accepts, with how many values a key may carry after its time.
// A scale key [0.5, 1, 1] has two values, so its z keeps the default of 1.
struct PropertyInfo {
  const char* name;
  TrackProperty property;
  int min_values;
  int max_values;
  glm::vec4 defaults;  // for the values a key leaves out
};
constexpr PropertyInfo kProperties[] = {
    {"position", TrackProperty::kPosition, 2, 3, {0, 0, 0, 0}},
    {"scale", TrackProperty::kScale, 2, 3, {1, 1, 1, 0}},
    {"rotation", TrackProperty::kRotation, 1, 1, {0, 0, 0, 0}},
    {"color", TrackProperty::kColor, 3, 4, {1, 1, 1, 1}},
    {"alpha", TrackProperty::kAlpha, 1, 1, {1, 0, 0, 0}},
    {"active", TrackProperty::kActive, 1, 1, {1, 0, 0, 0}},
    {"frame", TrackProperty::kSpriteFrame, 1, 1, {0, 0, 0, 0}},
};

// Optional fields: absent leaves `out` alone; present with the wrong type is an error.
bool OptionalString(const json& j, const char* key, std::string& out) {
  const auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}
bool OptionalBool(const json& j, const char* key, bool& out) {
  const auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

bool ReadNumber(const json& value, float& out) {
  if (!value.is_number()) return false;
  out = value.get<float>();
  return true;
}

bool ReadTrack(const json& j, AnimationTrack& track, std::string& error) {
  // The failure returns here use the comma operator: they set the error, then yield false.
  if (!j.is_object()) return (error = "a track is not an object"), false;
  std::string property;
  // A missing path stays empty and means the animated object itself. A missing property also stays
  // empty, but then matches no row below and is rejected.
  if (!OptionalString(j, "path", track.path) || !OptionalString(j, "property", property))
    return (error = "a track's path and property must be text"), false;
  const PropertyInfo* info = nullptr;
  for (const auto& p : kProperties)
    if (property == p.name) info = &p;
  if (!info) return (error = "unknown track property \"" + property + "\""), false;
  track.property = info->property;
  const auto keys = j.find("keys");
  if (keys == j.end() || !keys->is_array() || keys->empty())
    return (error = "track \"" + track.path + "\" " + property + " has no keys"), false;
  for (const auto& k : *keys) {
    // The time is not counted, so [0.5, 1, 1] gives 2. A non-array gives -1 and so does an empty
    // array; both fall below every minimum, which keeps k[0] valid further down.
    const int values = k.is_array() ? static_cast<int>(k.size()) - 1 : -1;
    if (values < info->min_values || values > info->max_values)
      return (error = "a key of track \"" + track.path + "\" " + property + " needs a time and " +
                      std::to_string(info->min_values) + " to " + std::to_string(info->max_values) +
                      " values"),
             false;
    Keyframe key;
    key.value = info->defaults;
    bool ok = ReadNumber(k[0], key.time);
    for (int i = 0; i < values; ++i) ok = ok && ReadNumber(k[i + 1], key.value[i]);
    if (!ok) return (error = "a key of track \"" + track.path + "\" is not numbers"), false;
    track.keys.push_back(key);
  }
  return true;
}

// Only the length is required. Keys and events are taken in file order here and sorted when the
// state is stored.
bool ReadClip(const json& j, AnimationClip& clip, std::string& error) {
  if (!j.is_object()) return (error = "the clip is not an object"), false;
  if (!j.contains("length") || !ReadNumber(j["length"], clip.length) || clip.length < 0.0f)
    return (error = "the clip needs a length of 0 or more seconds"), false;
  if (!OptionalBool(j, "loop", clip.loop)) return (error = "\"loop\" is not true or false"), false;
  if (const auto tracks = j.find("tracks"); tracks != j.end()) {
    if (!tracks->is_array()) return (error = "\"tracks\" is not a list"), false;
    for (const auto& t : *tracks)
      if (!ReadTrack(t, clip.tracks.emplace_back(), error)) return false;
  }
  if (const auto events = j.find("events"); events != j.end()) {
    if (!events->is_array()) return (error = "\"events\" is not a list"), false;
    for (const auto& e : *events) {
      AnimationEvent event;
      if (!e.is_object() || !e.contains("time") || !ReadNumber(e["time"], event.time) ||
          !e.contains("method") || !e["method"].is_string())
        return (error = "an event needs a time and a method name"), false;
      event.method = e["method"].get<std::string>();
      if (event.method.empty()) return (error = "an event has an empty method name"), false;
      clip.events.push_back(std::move(event));
    }
  }
  return true;
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(
    std::string_view text, std::string& error, const AnimatorController* base) {
  // With exceptions off, malformed text yields a discarded value to test for instead of a throw.
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) return (error = "not valid JSON"), nullptr;
  if (!root.is_object() || !root.contains("states") || !root["states"].is_array())
    return (error = "no \"states\" list"), nullptr;
  // The copy leaves the base controller untouched, while clips that are not replaced stay shared
  // between the two through their pointers.
  auto controller =
      base ? std::make_shared<AnimatorController>(*base) : std::make_shared<AnimatorController>();
  // A base's state may be replaced once; a state named twice in this file is a mistake.
  std::vector<bool> replaced(controller->states_.size(), false);
  for (const auto& s : root["states"]) {
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
      return (error = "a state has no name"), nullptr;
    const std::string name = s["name"].get<std::string>();
    const int existing = controller->Find(name);
    // With two base states, indices 0 and 1 may each be replaced once. A new state lands at index
    // 2, beyond this list, so naming it again is caught as a duplicate.
    const bool from_base = existing >= 0 && static_cast<size_t>(existing) < replaced.size() &&
                           !replaced[static_cast<size_t>(existing)];
    if (existing >= 0 && !from_base) return (error = "state \"" + name + "\" twice"), nullptr;
    AnimationClip clip;
    if (!s.contains("clip") || !ReadClip(s["clip"], clip, error)) {
      error = "state \"" + name + "\": " + (error.empty() ? "no clip" : error);
      return nullptr;
    }
    float speed = 1.0f;
    if (s.contains("speed") && !ReadNumber(s["speed"], speed))
      return (error = "state \"" + name + "\": the speed is not a number"), nullptr;
    std::string next;
    if (!OptionalString(s, "next", next))
      return (error = "state \"" + name + "\": \"next\" is not text"), nullptr;
    if (from_base) {
      // This path bypasses AddState, so it has to sort for itself.
      clip.Sort();
      // The replacement is whole: a next or speed left out takes the usual default, not the base's
      // value. It keeps the old index, so a base state that is first, and thereby the default when
      // none is named, remains so.
      controller->states_[static_cast<size_t>(existing)] = {
          name, std::make_shared<const AnimationClip>(std::move(clip)), std::move(next), speed};
      replaced[static_cast<size_t>(existing)] = true;
    } else {
      controller->AddState(name, std::move(clip), std::move(next), speed);
    }
  }
  // Checked after the loop so that a state may name one listed later. The base's states are
  // checked too.
  for (const auto& state : controller->states_)
    if (!state.next.empty() && controller->Find(state.next) < 0)
      return (error = "state \"" + state.name + "\" goes on to unknown \"" + state.next + "\""),
             nullptr;
  // Starts from the base's default, which stays in force when the file has no "default" key.
  std::string default_state = controller->default_state_;
  if (!OptionalString(root, "default", default_state) ||
      (!default_state.empty() && controller->Find(default_state) < 0))
    return (error = "unknown default state \"" + default_state + "\""), nullptr;
  controller->default_state_ = default_state;
  return controller;
}

namespace {
// Bases of bases are fine; a longer chain is a loop.
constexpr int kMaxBaseDepth = 8;

// Loads the base first, recursively, then parses the file on top of it. The first file is at depth
// 0, so up to eight bases are followed; a file at depth 8 that names another ends the load.
std::shared_ptr<const AnimatorController> LoadChain(std::string_view asset_path, std::string& error,
                                                    int depth) {
  const auto text = Assets::ReadFile(asset_path);
  if (!text) return (error = "cannot read " + std::string(asset_path)), nullptr;
  std::shared_ptr<const AnimatorController> base;
  // This first parse only looks for "base". Malformed text passes through to Parse, which reports
  // it.
  const json root = json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (root.is_object() && root.contains("base")) {
    if (!root["base"].is_string())
      return (error = std::string(asset_path) + ": \"base\" is not a path"), nullptr;
    if (depth >= kMaxBaseDepth)
      return (error = std::string(asset_path) + ": its bases go round in a loop"), nullptr;
    base = LoadChain(root["base"].get<std::string>(), error, depth + 1);
    // The error already carries the base file's path, so none is added here.
    if (!base) return nullptr;
  }
  auto controller = AnimatorController::Parse(*text, error, base.get());
  if (!controller) error = std::string(asset_path) + ": " + error;
  return controller;
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view asset_path,
                                                                   std::string& error) {
  return LoadChain(asset_path, error, 0);
}

std::shared_ptr<const AnimatorController> AnimatorController::Shared(std::string_view asset_path) {
  // One copy per file for every animator that asks, read again when the asset folder moves (as
  // tests move it to a scratch folder of their own).
  static std::string cached_root;
  // The transparent comparison lets a string_view be looked up without building a string.
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
  const std::string root = Assets::Root().string();
  if (root != cached_root) {
    // Animators that hold a controller from the old folder keep it alive through their own
    // pointers.
    cache.clear();
    cached_root = root;
  }
  if (const auto found = cache.find(asset_path); found != cache.end()) return found->second;
  std::string error;
  auto controller = Load(asset_path, error);
  if (!controller) log::error("{}", error);
  // A null result is stored as well, so a file that failed is neither read nor logged again until
  // the asset folder changes.
  cache.emplace(std::string(asset_path), controller);
  return controller;
}

}  // namespace engine
