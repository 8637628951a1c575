#pragma once
// What a particle effect does: how long it runs, what it emits, from where, and how each
// particle moves, grows and fades. Effects are data: a designer writes them as JSON files in
// assets/effects/ (loaded by name, e.g. "hit_spark"), and code may build them as well.
//
// The JSON format, every key optional (defaults below), unknown keys rejected:
//   {
//     "duration": 1.0,              seconds of one emission cycle
//     "looping": false,             start the next cycle when one ends
//     "play_on_awake": true,        play each time the object becomes active
//     "unscaled_time": false,       run on real time, ignoring the game speed
//     "simulation_space": "local",  "local": particles move with the object; "world": they stay
//     "max_particles": 100,         further particles are not emitted (1 to 10000)
//     "start_lifetime": 1.0,        seconds; a number, or [min, max] for a random pick
//     "start_speed": 1.0,           world units per second, number or [min, max]
//     "start_size": 0.2,            world units, number or [min, max]
//     "start_rotation": 0.0,        degrees, number or [min, max]
//     "start_color": "#ffffff",     "#rrggbb", "#rrggbbaa" or [r, g, b, a] from 0 to 1; two of
//                                   them in a list pick a random blend between the two
//     "gravity": 0.0,               world units per second squared, pulling down
//     "emission": {"rate": 10.0, "bursts": [{"time": 0.0, "count": 10}]},
//     "shape": {"kind": "point", "radius": 0.0, "angle": 25.0, "size": [1, 1],
//               "offset": [0, 0], "rotation": 0.0},
//     "size_over_lifetime": [[0, 1], [1, 0]],            multiplier keyed by age 0 to 1
//     "color_over_lifetime": [[0, "#ffffff"], [1, "#ffffff00"]],  multiplier keyed by age
//     "blend": "alpha",             or "additive"
//     "sprite": "battle/shots/spark"  the art each particle is drawn with; none draws squares,
//                                   which only suits small sparks
//   }
// Shapes: "point" emits all around from one point; "circle" from inside a disc of `radius`,
// outwards; "cone" from a base `radius` wide along +y turned by `rotation`, spreading up to
// `angle` degrees either side; "box" from inside a box of `size`, along +y.

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
};

struct ColorRange {
  Color min{1.0f};
  Color max{1.0f};
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into the cycle
  int count = 0;
};

struct ParticleShape {
  enum class Kind { kPoint, kCircle, kCone, kBox };
  Kind kind = Kind::kPoint;
  float radius = 0.0f;
  float angle = 25.0f;  // degrees either side of the cone's axis
  glm::vec2 size{1.0f};
  glm::vec2 offset{0.0f};
  float rotation = 0.0f;  // degrees, counter-clockwise
};

struct SizeKey {
  float time = 0.0f;  // age, 0 at birth to 1 at death
  float value = 1.0f;
};

struct ColorKey {
  float time = 0.0f;
  Color color{1.0f};
};

enum class SimulationSpace { kLocal, kWorld };

struct ParticleSettings {
  static constexpr int kMaxParticlesLimit = 10000;

  float duration = 1.0f;
  bool looping = false;
  bool play_on_awake = true;
  bool unscaled_time = false;
  SimulationSpace space = SimulationSpace::kLocal;
  int max_particles = 100;
  FloatRange start_lifetime{1.0f, 1.0f};
  FloatRange start_speed{1.0f, 1.0f};
  FloatRange start_size{0.2f, 0.2f};
  FloatRange start_rotation{0.0f, 0.0f};
  ColorRange start_color;
  float gravity = 0.0f;
  float rate = 10.0f;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  ParticleShape shape;
  std::vector<SizeKey> size_over_lifetime;    // empty: 1 throughout
  std::vector<ColorKey> color_over_lifetime;  // empty: white throughout
  Blend blend = Blend::kAlpha;
  std::string sprite;  // art path below assets/art; empty for plain squares

  // The multipliers at age t (0 to 1), linear between keys.
  float SizeAt(float t) const;
  Color ColorAt(float t) const;

  // Reads the JSON format above; on failure gives nothing and says why in `error`.
  static std::optional<ParticleSettings> Parse(std::string_view json, std::string& error);
  // Reads assets/effects/<name>.json; failures are logged.
  static std::optional<ParticleSettings> Load(std::string_view name);
};

}  // namespace engine
