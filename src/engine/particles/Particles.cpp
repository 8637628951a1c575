#include "engine/particles/Particles.h"

#include "engine/particles/ParticleSystem.h"

namespace engine {

Particles& Particles::Of(World& world) {
  if (auto* particles = world.GetSystem<Particles>()) return *particles;
  return world.AddSystem<Particles>();
}

void Particles::OnFrame(World& world) {
  const Time& time = world.time();
  // An effect that has played out leaves the list until it plays again: a long battle keeps
  // thousands of idle effects on pooled objects that are shown, and advancing them does nothing.
  // Effects are independent, so the order they are advanced in does not matter.
  for (size_t i = 0; i < running_.size();) {
    ParticleSystem* system = running_[i];
    system->Advance(system->Settings().unscaled_time ? time.unscaled_delta : time.delta);
    if (system->IsAlive()) {
      ++i;
    } else {
      Remove(*system);  // the last one takes its place
    }
  }
}

void Particles::Add(ParticleSystem& system) {
  if (system.registry_index_ >= 0) return;
  system.registry_index_ = static_cast<int>(running_.size());
  running_.push_back(&system);
}

void Particles::Remove(ParticleSystem& system) {
  const int index = system.registry_index_;
  if (index < 0) return;
  running_[static_cast<size_t>(index)] = running_.back();
  running_[static_cast<size_t>(index)]->registry_index_ = index;
  running_.pop_back();
  system.registry_index_ = -1;
}

}  // namespace engine
