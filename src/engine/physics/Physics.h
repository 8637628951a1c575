#pragma once
// The world's 2D physics: overlap queries and trigger contacts of colliders. There is no
// collision response; units, effects and hazards ask which monsters an area touches, and
// projectiles, tiles, swamps and mines learn from contacts what touched them.
//
// Contacts are found in every physics step (0.02 s of game time, so the time scale governs
// them). A pair of colliders on different objects, at least one of them a trigger, gets one
// OnTriggerEnter when it starts touching and one OnTriggerExit when it stops, delivered to the
// active and enabled components of both objects (the lower collider serial's object first).
// In a step all exits come before all enters. A contact also ends when either collider stops
// taking part: its object deactivated, the collider disabled (both at the next step) or either
// destroyed (at once, while both still exist; the destroyed side's object hears nothing).
// A collider that moved since the last step is swept along its move, so a fast projectile that
// crosses a monster within one step still enters it (and leaves it again in the same step,
// after its enter, when it ends the step clear of it). New contacts of a step are delivered in
// the order they happened along the moves. A collider kept to a sole partner
// (Collider::SetSolePartner) is paired with that object's colliders only. A collider enabled
// since the last step is not swept: pooled objects may be shown at one place and moved to
// another before the step.

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace engine {

class Collider;

class Physics final : public System {
 public:
  Physics();
  ~Physics() override;

  // The world's physics system, added on first use.
  static Physics& Of(World& world);

  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

  // Overlap queries. `out` is cleared and filled with every enabled collider of an active
  // object whose layer is in `layer_mask` (bit 1 << layer) and whose shape touches the area,
  // triggers included, in collider creation order. Queries see where colliders stand now.
  // The pointers hold until the end of the frame (destruction happens there).
  void OverlapCircle(glm::vec2 center, float radius, uint32_t layer_mask,
                     std::vector<Collider*>& out);
  void OverlapBox(glm::vec2 center, glm::vec2 size, float angle_degrees, uint32_t layer_mask,
                  std::vector<Collider*>& out);
  void OverlapPoint(glm::vec2 point, uint32_t layer_mask, std::vector<Collider*>& out);

  // Pairs of colliders currently in contact.
  size_t ContactCount() const;

  // Whether colliders on layers `a` and `b` (0 to 31) can touch; every pair can until told
  // otherwise. Crowds that never need to hear each other (monsters among monsters) are then not
  // even paired up, which keeps contacts from growing with the square of the crowd. Takes effect
  // for pairs found from the next step; a contact already made ends as usual.
  void SetLayersTouch(int a, int b, bool touch);

  void OnPhysicsStep(World& world) override;

 private:
  friend class Collider;
  void Enable(Collider& collider);
  void Disable(Collider& collider);
  void Remove(Collider& collider);
  void Changed(Collider& collider);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
