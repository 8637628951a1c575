#pragma once
// A 2D collider on an object: monsters, projectiles, tiles, hazards and skill areas carry one.
// It takes part in the physics while it is enabled and its object is active: overlap queries
// find it by its object's layer, and trigger contacts with other colliders reach the
// components of both objects (see Physics). The shape follows the object's transform.

#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Physics;

class Collider : public Component, private TransformWatcher {
 public:
  Collider();

  // A trigger reports contacts with every collider it touches; two colliders that are both
  // solid report nothing (there is no collision response).
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger) {
    trigger_ = trigger;
    ShapeChanged();
  }
  // Centre of the shape in the object's local space.
  glm::vec2 Offset() const { return offset_; }
  void SetOffset(glm::vec2 offset);

  // Touches only the colliders of `partner`'s object, or every collider when null. A homing shot
  // that can strike nothing but its target says so, and the physics then pairs it with no one
  // else: it is not even searched against the crowd around its flight. A contact with any other
  // collider ends at the next step. Going away, the partner leaves it touching nothing.
  void SetSolePartner(Object* partner);
  Object* SolePartner() const { return partner_.Get(); }
  bool HasSolePartner() const { return has_partner_; }

  // The shape where the object stands now.
  virtual ColliderShape WorldShape() const = 0;

  // Creation order, shared by all colliders of the process; queries and contacts sort by it.
  uint64_t Serial() const { return serial_; }
  // Counts changes of the collider's own settings (size, offset, trigger); the physics re-reads
  // it on change.
  uint32_t ShapeVersion() const { return shape_version_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroyed() override;

 protected:
  void ShapeChanged();

 private:
  friend class Physics;
  // Tells the physics that this collider's shape must be read again before its next use.
  void OnTransformChanged() override;

  Physics* physics_ = nullptr;  // the world's physics, from the first enable
  uint64_t serial_;
  uint32_t shape_version_ = 0;
  int32_t body_ = -1;  // the physics system's record of this collider, -1 before the first enable
  glm::vec2 offset_{0.0f};
  Handle<Object> partner_;
  bool has_partner_ = false;
  bool trigger_ = false;
};

}  // namespace engine
