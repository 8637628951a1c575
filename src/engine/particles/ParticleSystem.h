#pragma once
// A particle effect on an object: hit sparks, explosions, poison bubbles, buff glows, the soul
// leaving a monster. It runs the same with or without a display, so game code can ask whether
// an effect has played out (IsAlive) to return it to its pool. Effects advance once a frame
// (see Particles) by game time, or by real time when their settings say so.
//
// Each effect draws its randomness from a generator of its own, seeded from the world's when
// it is created: effects replay exactly with the world's seed, and tuning an effect never
// shifts the random draws of the battle. An effect added to a scene only for its look can take
// a seed of its own instead (UseOwnSeed), so that adding it does not shift them either.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleSystem final : public Drawable {
 public:
  explicit ParticleSystem(ParticleSettings settings = {});

  const ParticleSettings& Settings() const { return settings_; }
  // Replaces the settings; live particles are cleared and emission stops.
  void SetSettings(ParticleSettings settings);
  // Settings from assets/effects/<name>.json; false (settings unchanged) when it cannot be read.
  bool LoadSettings(std::string_view name);
  // Seeds the effect with `seed` when it is created instead of drawing from the world's source.
  // Set it while the effect's scene or template is being built.
  void UseOwnSeed(uint32_t seed) { own_seed_ = seed; }
  // The picture of each particle; none draws plain squares of the particle colour.
  void SetSprite(const Sprite& sprite) { sprite_ = sprite; }

  // Starts emitting from the cycle's beginning; does nothing while already emitting.
  // Particles left from an earlier run live on.
  void Play();
  enum class StopMode { kKeepParticles, kClear };
  // Ends emission; the particles out live their lives unless cleared.
  void Stop(StopMode mode = StopMode::kKeepParticles);
  // Removes every particle; emission goes on if it was running.
  void Clear();
  bool IsEmitting() const { return emitting_; }
  // Emitting, or particles still alive.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current emission cycle.
  float CycleTime() const { return cycle_time_; }

  // Runs the effect forward; the world's particle system calls it once a frame.
  void Advance(float seconds);

  void Draw(DrawContext& context) override;
  void OnCreated() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    glm::vec2 position;  // in the simulation space
    glm::vec2 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;  // degrees
    Color color;
  };
  friend class Particles;
  // Emits what falls due between two cycle times; `age_after` is the part of the frame after
  // `to`, which the new particles have lived through already.
  void EmitBetween(float from, float to, float age_after);
  void EmitOne(float age);

  ParticleSettings settings_;
  Sprite sprite_;
  Random random_;
  std::optional<uint32_t> own_seed_;
  std::vector<Particle> particles_;
  float cycle_time_ = 0.0f;
  float rate_debt_ = 0.0f;  // fraction of the next rate-emitted particle already due
  bool emitting_ = false;
  int registry_index_ = -1;  // place in the world's list of running effects
};

}  // namespace engine
