#pragma once
// The world's particle effects: every active and enabled ParticleSystem that is emitting or has
// particles out, advanced once a frame with the systems' frame work (after the components' frame
// hooks and routines).

#include <vector>

#include "engine/core/World.h"

namespace engine {

class ParticleSystem;

class Particles final : public System {
 public:
  // The world's particles, added on first use.
  static Particles& Of(World& world);

  void OnFrame(World& world) override;
  // Effects that are active and enabled and still playing.
  size_t Count() const { return running_.size(); }

 private:
  friend class ParticleSystem;
  void Add(ParticleSystem& system);
  void Remove(ParticleSystem& system);

  std::vector<ParticleSystem*> running_;
};

}  // namespace engine
