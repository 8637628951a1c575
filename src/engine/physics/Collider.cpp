/*
 * Ties a collider to the world's physics: enabling registers it, later changes queue a re-read of
 * its shape, and destruction removes it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

namespace engine {
namespace {
uint64_t next_serial = 1;
}  // namespace

Collider::Collider() : serial_(next_serial++) {}

void Collider::SetOffset(glm::vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider::SetSolePartner(Object* partner) {
  // A partner that has gone also reads as null, so the flag is compared too: passing null must
  // still lift the restriction.
  if (has_partner_ == (partner != nullptr) && partner_.Get() == partner) return;
  partner_ = partner;
  has_partner_ = partner != nullptr;
  ShapeChanged();  // the physics re-reads it and reviews the collider's pairs
}

void Collider::ShapeChanged() {
  ++shape_version_;
  OnTransformChanged();
}

void Collider::OnTransformChanged() {
  if (physics_) physics_->Changed(*this);
}

void Collider::OnEnable() {
  // Disabling keeps the transform watcher, so only the first enable adds it.
  if (!physics_) {
    physics_ = &Physics::Of(world());
    object().AddTransformWatcher(*this);
  }
  physics_->Enable(*this);
}

void Collider::OnDisable() {
  Physics::Of(world()).Disable(*this);
}

void Collider::OnDestroyed() {
  if (physics_) object().RemoveTransformWatcher(*this);
  Physics::Of(world()).Remove(*this);
}

}  // namespace engine
