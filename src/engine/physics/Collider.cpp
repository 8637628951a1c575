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
  if (has_partner_ == (partner != nullptr) && partner_.Get() == partner) return;
  partner_ = partner;
  has_partner_ = partner != nullptr;
  ShapeChanged();  // the physics re-reads it and reviews the collider's pairs
}

void Collider::OnEnable() {
  Physics::Of(world()).Enable(*this);
}

void Collider::OnDisable() {
  Physics::Of(world()).Disable(*this);
}

void Collider::OnDestroyed() {
  Physics::Of(world()).Remove(*this);
}

}  // namespace engine
