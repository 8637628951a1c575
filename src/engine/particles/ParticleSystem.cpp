/*
 * Runs one particle effect: emits particles over a timed cycle, moves them and draws each as a
 * textured quad. Play starts the cycle and registers the effect with the world's Particles;
 * Advance then ages the living particles and emits new ones, with EmitBetween working out when
 * each is born and EmitOne what it looks like. The cycle time and the fraction of a particle still
 * owed carry over between calls. Changing the settings clears the particles and stops emission, so
 * Play has to follow.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/Particles.h"
#include "engine/render/TextureStore.h"

namespace engine {
namespace {

// A cycle shorter than this would make a long frame loop many times over.
constexpr float kShortestCycle = 0.01f;

glm::vec2 Rotated(glm::vec2 v, float degrees) {
  const float a = glm::radians(degrees);
  const float c = std::cos(a);
  const float s = std::sin(a);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

glm::vec2 Direction(float degrees) {
  return Rotated({1.0f, 0.0f}, degrees);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) {
  SetSettings(std::move(settings));
}

void ParticleSystem::SetSettings(ParticleSettings settings) {
  settings_ = std::move(settings);
  // Settings built in code have not passed Parse's checks, so the limits are enforced here too.
  // Advance runs its loop once per cycle, and a zero duration would never use up the frame.
  settings_.duration = std::max(settings_.duration, kShortestCycle);
  settings_.max_particles =
      std::clamp(settings_.max_particles, 1, ParticleSettings::kMaxParticlesLimit);
  particles_.clear();
  // EmitOne stops at max_particles, so adding particles never has to reallocate after this.
  particles_.reserve(static_cast<size_t>(settings_.max_particles));
  cycle_time_ = 0.0f;
  rate_debt_ = 0.0f;
  emitting_ = false;
}

bool ParticleSystem::LoadSettings(std::string_view name) {
  auto settings = ParticleSettings::Load(name);
  if (!settings) return false;
  if (!settings->sprite.empty()) sprite_ = TextureStore::Art(settings->sprite);
  SetSettings(std::move(*settings));
  return true;
}

// Calling this while emitting does not restart the cycle, and particles left from an earlier run
// stay.
void ParticleSystem::Play() {
  // Like every behaviour of a hidden object, a hidden effect does not start.
  if (emitting_ || !ActiveAndEnabled()) return;
  emitting_ = true;
  cycle_time_ = 0.0f;
  rate_debt_ = 0.0f;
  Particles::Of(world()).Add(*this);
}

// Without kClear the living particles remain and run out their lifetimes in Advance.
void ParticleSystem::Stop(StopMode mode) {
  emitting_ = false;
  if (mode == StopMode::kClear) Clear();
}

void ParticleSystem::Clear() {
  particles_.clear();
}

void ParticleSystem::OnCreated() {
  // A seed of its own makes the effect repeatable; otherwise one is drawn from the world's
  // generator, which advances it.
  random_.Seed(own_seed_ ? *own_seed_ : world().random().NextU32());
}

void ParticleSystem::OnEnable() {
  // Nothing shows until it plays (see OnDisable), so only then does it join the running effects.
  if (settings_.play_on_awake) Play();
}

void ParticleSystem::OnDisable() {
  // Also runs for an effect that never played, so Remove has to accept one that was never added.
  Particles::Of(world()).Remove(*this);
  // A hidden effect shows nothing when it comes back, unless it plays again.
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Advance(float seconds) {
  if (seconds <= 0.0f) return;
  const glm::vec2 gravity{0.0f, -settings_.gravity};
  // Existing particles are moved before new ones are emitted, because newborns already arrive aged
  // to the end of the frame.
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += seconds;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and `i` stays put, so the moved one is still updated this
      // frame. Draw order is not kept.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
    ++i;
  }

  float left = seconds;  // of this frame, after the span being emitted
  // Splits the frame at cycle ends. With duration 1, cycle time 0.9 and a looping frame of 0.3,
  // the first pass emits 0.9 to 1 with 0.2 left as extra age, the second 0 to 0.2 with none.
  while (emitting_ && left > 0.0f) {
    const float from = cycle_time_;
    const bool cycle_ends = left >= settings_.duration - from;
    const float span = cycle_ends ? settings_.duration - from : left;
    cycle_time_ = cycle_ends ? settings_.duration : from + span;
    left = cycle_ends ? left - span : 0.0f;
    EmitBetween(from, cycle_time_, left);
    if (cycle_ends) {
      if (settings_.looping) {
        cycle_time_ = 0.0f;
      } else {
        emitting_ = false;
      }
    }
  }
}

// The span includes `from` but not `to`, so a burst on the border of two frames fires once. A
// burst at exactly the duration falls outside every span.
void ParticleSystem::EmitBetween(float from, float to, float age_after) {
  // Particles are born at their due moment inside the frame and have aged since.
  for (const ParticleBurst& burst : settings_.bursts)
    if (burst.time >= from && burst.time < to)
      for (int i = 0; i < burst.count; ++i) EmitOne(to - burst.time + age_after);
  if (settings_.rate <= 0.0f) return;
  // At rate 10 a span of 0.25 makes 2.5 due: two are born 0.1 and 0.2 in, and 0.5 is carried over.
  // The next is then born 0.05 into the following span, keeping the spacing even.
  const float due = rate_debt_ + (to - from) * settings_.rate;
  // Capped before the cast, since converting a float too large for int is undefined.
  const int count = static_cast<int>(std::min(due, float{ParticleSettings::kMaxParticlesLimit}));
  for (int k = 0; k < count; ++k) {
    const float born = from + (static_cast<float>(k) + 1.0f - rate_debt_) / settings_.rate;
    EmitOne(std::max(to - born, 0.0f) + age_after);
  }
  rate_debt_ = due - std::floor(due);
}

void ParticleSystem::EmitOne(float age) {
  // Births beyond the limit are lost, not postponed.
  if (particles_.size() >= static_cast<size_t>(settings_.max_particles)) return;
  const ParticleShape& shape = settings_.shape;
  glm::vec2 position{0.0f};
  glm::vec2 direction{0.0f, 1.0f};
  switch (shape.kind) {
    case ParticleShape::Kind::kPoint:
      direction = Direction(random_.Range(0.0f, 360.0f));
      break;
    case ParticleShape::Kind::kCircle: {
      const float angle = random_.Range(0.0f, 360.0f);
      direction = Direction(angle);
      // Without the root particles would crowd the centre: half the radius holds a quarter of the
      // area, and a value of 0.25 gives just 0.5.
      position = direction * shape.radius * std::sqrt(random_.Value());  // even over the disc
      break;
    }
    case ParticleShape::Kind::kCone:
      position = {random_.Range(-shape.radius, shape.radius), 0.0f};
      direction = Rotated({0.0f, 1.0f}, random_.Range(-shape.angle, shape.angle));
      break;
    case ParticleShape::Kind::kBox:
      position = {random_.Range(-0.5f, 0.5f) * shape.size.x,
                  random_.Range(-0.5f, 0.5f) * shape.size.y};
      break;
  }
  position = Rotated(position, shape.rotation) + shape.offset;
  direction = Rotated(direction, shape.rotation);

  Particle p;
  p.lifetime = random_.Range(settings_.start_lifetime.min, settings_.start_lifetime.max);
  const float speed = random_.Range(settings_.start_speed.min, settings_.start_speed.max);
  p.size = random_.Range(settings_.start_size.min, settings_.start_size.max);
  p.rotation = random_.Range(settings_.start_rotation.min, settings_.start_rotation.max);
  p.color = glm::mix(settings_.start_color.min, settings_.start_color.max, random_.Value());
  // Born and expired within the same frame. This also keeps zero lifetimes out of the list, so
  // Draw can divide by the lifetime.
  if (age >= p.lifetime) return;
  // World particles are placed once, by the object's transform at emission; local ones are
  // transformed anew in each Draw.
  if (settings_.space == SimulationSpace::kWorld) {
    position = object().TransformPoint(position);
    direction = Rotated(direction, object().Rotation());
  }
  p.velocity = direction * speed;
  // Catches up in one step the way Advance does: velocity first, then position from the new
  // velocity.
  p.velocity.y -= settings_.gravity * age;
  p.position = position + p.velocity * age;
  p.age = age;
  particles_.push_back(p);
}

void ParticleSystem::Draw(DrawContext& context) {
  if (particles_.empty()) return;
  const bool local = settings_.space == SimulationSpace::kLocal;
  const glm::vec3 scale = object().LossyScale();
  const float turn = local ? object().Rotation() : 0.0f;
  // Size sets the height and the art's proportions the width: a 64 by 32 sprite at size 0.2 is 0.4
  // wide.
  const float aspect = sprite_.Valid() ? sprite_.size.x / sprite_.size.y : 1.0f;
  // Must run in the same corner order as `offsets` below, or the art is twisted or flipped.
  const glm::vec2 uvs[4] = {sprite_.uv_min,
                            {sprite_.uv_max.x, sprite_.uv_min.y},
                            sprite_.uv_max,
                            {sprite_.uv_min.x, sprite_.uv_max.y}};
  for (const Particle& p : particles_) {
    const float t = p.age / p.lifetime;
    const float size = p.size * settings_.SizeAt(t);
    Color color = p.color * settings_.ColorAt(t);
    color.a *= context.alpha;
    if (size <= 0.0f || color.a <= 0.0f) continue;
    const glm::vec2 center = local ? object().TransformPoint(p.position) : p.position;
    // Object scale applies in both spaces; abs keeps a mirrored object from turning the quad
    // inside out.
    const glm::vec2 half{0.5f * size * aspect * std::abs(scale.x), 0.5f * size * std::abs(scale.y)};
    const float angle = p.rotation + turn;
    // Top-left, top-right, bottom-right, bottom-left in the world (y up).
    const glm::vec2 offsets[4] = {
        {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
    glm::vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
      const glm::vec2 world = center + Rotated(offsets[i], angle);
      const glm::vec3 window = context.to_window * glm::vec3(world, 1.0f);
      corners[i] = {window.x, window.y};
    }
    context.list.AddQuad(sprite_.texture, corners, uvs, color, settings_.blend);
  }
}

}  // namespace engine
