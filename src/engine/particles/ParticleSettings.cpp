/*
 * Turns JSON effect text into checked settings and evaluates their curves over a particle's age.
 * Load looks in a cache keyed by file path and, on a miss, reads the file and hands its text to
 * Parse. Parse walks the JSON through a Reader, which gathers the first fault in the caller's
 * error string, then checks ranges and sorts the timed lists. Sampling relies on that sorting, so
 * settings built in code must supply their curve keys in time order.
 */
#include "engine/particles/ParticleSettings.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Reads one effect file; the first fault found stops it and is kept in `error`.
class Reader {
 public:
  explicit Reader(std::string& error) : error_(error) {}
  bool Ok() const { return error_.empty(); }
  // Later messages are dropped, so the one reported is the first met. Failing does not unwind: the
  // readers return a fallback value and the walk goes on until Parse tests Ok(). The message must
  // not be empty, or the fault would go unnoticed.
  void Fail(std::string message) {
    if (Ok()) error_ = std::move(message);
  }

  float Number(const Json& j, std::string_view what) {
    if (!j.is_number()) {
      Fail(fmt::format("{}: expected a number", what));
      return 0.0f;
    }
    const auto value = j.get<double>();
    if (!std::isfinite(value)) Fail(fmt::format("{}: not a finite number", what));
    return static_cast<float>(value);
  }

  // A whole number from `min` to `max`.
  int Integer(const Json& j, std::string_view what, int min, int max) {
    const float v = Number(j, what);
    // Ok() is also false after a fault elsewhere in the file, so the result is then `min` even for
    // a good number. That is harmless because Parse discards the settings.
    if (!Ok()) return min;
    // 3.0 passes and 2.5 fails, since its floor is 2. The test runs in float, which holds whole
    // numbers exactly up to 16777216, far above the limits used here.
    if (v != std::floor(v) || v < static_cast<float>(min) || v > static_cast<float>(max)) {
      Fail(fmt::format("{}: expected a whole number from {} to {}", what, min, max));
      return min;
    }
    return static_cast<int>(v);
  }

  bool Bool(const Json& j, std::string_view what) {
    if (!j.is_boolean()) {
      Fail(fmt::format("{}: expected true or false", what));
      return false;
    }
    return j.get<bool>();
  }

  std::string Text(const Json& j, std::string_view what) {
    if (!j.is_string()) {
      Fail(fmt::format("{}: expected a text", what));
      return {};
    }
    return j.get<std::string>();
  }

  // A single number becomes a range with equal ends. A list of any length but two falls through to
  // Number, which reports it.
  FloatRange Range(const Json& j, std::string_view what) {
    if (j.is_array() && j.size() == 2) {
      FloatRange r{Number(j[0], what), Number(j[1], what)};
      // [3, 1] is taken as 1 to 3. Parse relies on this order when it checks only the lower end of
      // a lifetime.
      if (r.max < r.min) std::swap(r.min, r.max);
      return r;
    }
    const float v = Number(j, what);
    return {v, v};
  }

  glm::vec2 Vec2(const Json& j, std::string_view what) {
    if (!j.is_array() || j.size() != 2) {
      Fail(fmt::format("{}: expected [x, y]", what));
      return glm::vec2(0.0f);
    }
    return {Number(j[0], what), Number(j[1], what)};
  }

  Color Colour(const Json& j, std::string_view what) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
      // Starts at 1 in all channels, so a list of three numbers leaves alpha opaque.
      Color c{1.0f};
      for (size_t i = 0; i < j.size(); ++i) c[static_cast<int>(i)] = Number(j[i], what);
      return glm::clamp(c, Color(0.0f), Color(1.0f));
    }
    // Anything but a string becomes an empty text here, which fails the hex test below and gets
    // the same message as a badly written colour.
    const std::string text = j.is_string() ? j.get<std::string>() : std::string();
    const bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                     std::all_of(text.begin() + 1, text.end(), [](char ch) {
                       // The cast matters: isxdigit is undefined for negative values, which a
                       // plain char can hold for non-ASCII bytes.
                       return std::isxdigit(static_cast<unsigned char>(ch));
                     });
    if (!hex) {
      Fail(fmt::format("{}: expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]", what));
      return Color(1.0f);
    }
    Color c{1.0f};
    // `i` steps over digit pairs and `i + 1` skips the '#'. For "#ff8000" the pairs at 1, 3 and 5
    // give 1, 128/255 (about 0.5) and 0; alpha keeps its 1 because there is no fourth pair.
    for (size_t i = 0; i + 1 < text.size(); i += 2)
      c[static_cast<int>(i / 2)] =
          static_cast<float>(std::stoi(text.substr(i + 1, 2), nullptr, 16)) / 255.0f;
    return c;
  }

  // Calls `read(key, value)` for each member of an object, failing on any key not in `known`.
  template <class Read>
  void Members(const Json& j, std::string_view what, std::initializer_list<std::string_view> known,
               Read&& read) {
    if (!j.is_object()) {
      Fail(fmt::format("{}: expected an object", what));
      return;
    }
    // The JSON library keeps object members sorted by key, so `read` sees them alphabetically, not
    // in file order. Handlers must not depend on one key coming before another.
    for (const auto& [key, value] : j.items()) {
      // An unknown key ends this object at once, while a bad value inside `read` lets the
      // remaining members be visited.
      if (std::find(known.begin(), known.end(), key) == known.end()) {
        Fail(fmt::format("{}: unknown key \"{}\"", what, key));
        return;
      }
      read(key, value);
    }
  }

 private:
  std::string& error_;
};

template <class Key>
float KeyTime(const Key& key) {
  return key.time;
}

// Linear interpolation over keys sorted by time; the ends hold outside the keys.
template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, float t, Value Key::*value, Value fallback) {
  // The fallback is a neutral multiplier from the callers, so an effect without a curve keeps its
  // starting size or colour.
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return keys.front().*value;
  for (size_t i = 1; i < keys.size(); ++i) {
    // The first key at or after t closes the segment. With keys [0, 1] and [1, 0], t = 0.25 gives
    // 1 + (0 - 1) * 0.25 = 0.75. Two keys at the same time make a hard step: that exact time takes
    // the first one's value, and anything later starts from the second.
    if (t <= keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      const float span = b.time - a.time;
      const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
      return a.*value + (b.*value - a.*value) * f;
    }
  }
  return keys.back().*value;
}

}  // namespace

float ParticleSettings::SizeAt(float t) const {
  return Sample(size_over_lifetime, t, &SizeKey::value, 1.0f);
}

Color ParticleSettings::ColorAt(float t) const {
  return Sample(color_over_lifetime, t, &ColorKey::color, Color(1.0f));
}

std::optional<ParticleSettings> ParticleSettings::Parse(std::string_view text, std::string& error) {
  // Reader treats any text in `error` as a failure, so a message left from an earlier call would
  // reject a good file.
  error.clear();
  // With exceptions off, a syntax error comes back as a discarded value instead of a throw.
  const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  Reader r(error);
  // Keys missing from the file leave the defaults of the struct untouched.
  ParticleSettings s;
  // A new setting needs its key both in this list and in the handler below. Missing from the list,
  // it is rejected as unknown; missing from the handler, it is accepted and ignored.
  r.Members(
      root, "effect",
      {"duration", "looping", "play_on_awake", "unscaled_time", "simulation_space", "max_particles",
       "start_lifetime", "start_speed", "start_size", "start_rotation", "start_color", "gravity",
       "emission", "shape", "size_over_lifetime", "color_over_lifetime", "blend", "sprite"},
      [&](const std::string& key, const Json& v) {
        if (key == "duration") s.duration = r.Number(v, key);
        if (key == "looping") s.looping = r.Bool(v, key);
        if (key == "play_on_awake") s.play_on_awake = r.Bool(v, key);
        if (key == "unscaled_time") s.unscaled_time = r.Bool(v, key);
        if (key == "simulation_space") {
          const std::string space = r.Text(v, key);
          if (space == "local") {
            s.space = SimulationSpace::kLocal;
          } else if (space == "world") {
            s.space = SimulationSpace::kWorld;
          } else {
            // A value that is not a string also lands here, but Text has already recorded its own
            // message and this one is dropped.
            r.Fail("simulation_space: expected \"local\" or \"world\"");
          }
        }
        if (key == "max_particles") s.max_particles = r.Integer(v, key, 1, kMaxParticlesLimit);
        if (key == "start_lifetime") s.start_lifetime = r.Range(v, key);
        if (key == "start_speed") s.start_speed = r.Range(v, key);
        if (key == "start_size") s.start_size = r.Range(v, key);
        if (key == "start_rotation") s.start_rotation = r.Range(v, key);
        if (key == "start_color") {
          // A pair counts as two colours only if its first item is not a number. [0.5, 0.5] is
          // therefore read as one colour and rejected for its length.
          const bool two = v.is_array() && v.size() == 2 && !v[0].is_number();
          s.start_color.min = r.Colour(two ? v[0] : v, key);
          s.start_color.max = two ? r.Colour(v[1], key) : s.start_color.min;
        }
        if (key == "gravity") s.gravity = r.Number(v, key);
        if (key == "emission") {
          r.Members(v, key, {"rate", "bursts"}, [&](const std::string& k, const Json& e) {
            if (k == "rate") s.rate = r.Number(e, k);
            if (k == "bursts") {
              if (!e.is_array()) r.Fail("bursts: expected a list");
              // A value that is not a list is replaced by an empty one, so the loop is skipped
              // after the failure. The choice yields a temporary list that the range-for keeps
              // alive.
              for (const Json& b : e.is_array() ? e : Json::array()) {
                // A burst without "time" fires at the start of the cycle; one without "count"
                // emits nothing.
                ParticleBurst burst;
                r.Members(b, "burst", {"time", "count"},
                          [&](const std::string& bk, const Json& bv) {
                            if (bk == "time") burst.time = r.Number(bv, bk);
                            if (bk == "count")
                              burst.count = r.Integer(bv, bk, 0, kMaxParticlesLimit);
                          });
                s.bursts.push_back(burst);
              }
            }
          });
        }
        if (key == "shape") {
          r.Members(v, key, {"kind", "radius", "angle", "size", "offset", "rotation"},
                    [&](const std::string& k, const Json& e) {
                      if (k == "kind") {
                        const std::string kind = r.Text(e, k);
                        if (kind == "point") {
                          s.shape.kind = ParticleShape::Kind::kPoint;
                        } else if (kind == "circle") {
                          s.shape.kind = ParticleShape::Kind::kCircle;
                        } else if (kind == "cone") {
                          s.shape.kind = ParticleShape::Kind::kCone;
                        } else if (kind == "box") {
                          s.shape.kind = ParticleShape::Kind::kBox;
                        } else {
                          r.Fail("shape kind: expected point, circle, cone or box");
                        }
                      }
                      if (k == "radius") s.shape.radius = r.Number(e, k);
                      if (k == "angle") s.shape.angle = r.Number(e, k);
                      if (k == "size") s.shape.size = r.Vec2(e, k);
                      if (k == "offset") s.shape.offset = r.Vec2(e, k);
                      if (k == "rotation") s.shape.rotation = r.Number(e, k);
                    });
        }
        if (key == "size_over_lifetime" || key == "color_over_lifetime") {
          if (!v.is_array()) r.Fail(fmt::format("{}: expected a list of [age, value]", key));
          for (const Json& k : v.is_array() ? v : Json::array()) {
            if (!k.is_array() || k.size() != 2) {
              r.Fail(fmt::format("{}: expected [age, value]", key));
              break;
            }
            // Both curves share this loop and differ only in how the second item is read. Keys may
            // be written in any order, as they are sorted below.
            const float t = r.Number(k[0], key);
            if (key == "size_over_lifetime") {
              s.size_over_lifetime.push_back({t, r.Number(k[1], key)});
            } else {
              s.color_over_lifetime.push_back({t, r.Colour(k[1], key)});
            }
          }
        }
        if (key == "sprite") s.sprite = r.Text(v, key);
        if (key == "blend") {
          const std::string blend = r.Text(v, key);
          if (blend == "alpha") {
            s.blend = Blend::kAlpha;
          } else if (blend == "additive") {
            s.blend = Blend::kAdditive;
          } else {
            r.Fail("blend: expected \"alpha\" or \"additive\"");
          }
        }
      });
  if (!r.Ok()) return std::nullopt;

  // Values that would make no sense, or ask for absurd amounts of memory.
  if (s.duration <= 0.0f) r.Fail("duration: must be above 0");
  // Checking the lower end is enough because Range has ordered the two. Zero passes: EmitOne drops
  // such a particle before its age is divided by its lifetime.
  if (s.start_lifetime.min < 0.0f) r.Fail("start_lifetime: must not be negative");
  if (s.rate < 0.0f) r.Fail("emission rate: must not be negative");
  for (const ParticleBurst& b : s.bursts)
    if (b.time < 0.0f) r.Fail("burst time: must not be negative");
  if (!r.Ok()) return std::nullopt;
  auto by_time = [](const auto& a, const auto& b) { return KeyTime(a) < KeyTime(b); };
  // Sample needs ascending times. The stable sort keeps keys with equal times in file order, which
  // decides the direction of a hard step.
  std::stable_sort(s.size_over_lifetime.begin(), s.size_over_lifetime.end(), by_time);
  std::stable_sort(s.color_over_lifetime.begin(), s.color_over_lifetime.end(), by_time);
  // Burst timing does not depend on this order, but within one emitted span the earlier bursts get
  // the remaining room under max_particles first.
  std::stable_sort(s.bursts.begin(), s.bursts.end(), by_time);
  return s;
}

std::optional<ParticleSettings> ParticleSettings::Load(std::string_view name) {
  const std::string path = fmt::format("effects/{}.json", name);
  // Effects read once are kept by their full path: pooled objects are made all through a
  // battle (a long one lays thousands of traps, each with its effects), and reading and parsing
  // the same file for each was a good part of making one. The asset folder may change (tests,
  // tools), so the key is the file's place, not the effect's name.
  static std::mutex read_lock;
  // Entries stay until the program ends, so a file edited after its first successful load is not
  // read again under the same path.
  static std::unordered_map<std::string, ParticleSettings> read;
  const std::string key = Assets::Path(path).string();
  if (!key.empty()) {
    const std::lock_guard lock(read_lock);
    // Returns a copy made while the lock is held; callers can change it without altering the
    // cached one.
    if (const auto it = read.find(key); it != read.end()) return it->second;
  }
  const std::optional<std::string> text = Assets::ReadFile(path);
  if (!text) {
    // Failures are not cached, so each further Load of this effect tries the file again and logs
    // again.
    log::error("particle effect {}: file not found", path);
    return std::nullopt;
  }
  std::string error;
  auto settings = Parse(*text, error);
  if (!settings) {
    log::error("particle effect {}: {}", path, error);
    return settings;
  }
  if (!key.empty()) {
    // The lock is not held while reading and parsing. Two threads may both miss and parse the same
    // file; emplace then keeps the entry that came first.
    const std::lock_guard lock(read_lock);
    read.emplace(key, *settings);
  }
  return settings;
}

}  // namespace engine
