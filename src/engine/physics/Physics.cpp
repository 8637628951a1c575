#include "engine/physics/Physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <tuple>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

// Box2D's view of one world-space shape.
struct Solid {
  b2CircleShape circle;
  b2PolygonShape box;
  b2Transform xf;
  const b2Shape* shape = nullptr;

  explicit Solid(const ColliderShape& s) {
    // A box of no width would give the distance routine a degenerate polygon.
    constexpr float kMinHalfExtent = 1e-4f;
    if (s.kind == ColliderShape::Kind::kCircle) {
      circle.m_p.SetZero();
      circle.m_radius = s.radius;
      xf.Set({s.center.x, s.center.y}, 0.0f);
      shape = &circle;
    } else {
      box.SetAsBox(std::max(s.half_extents.x, kMinHalfExtent),
                   std::max(s.half_extents.y, kMinHalfExtent));
      box.m_radius = 0.0f;  // exact corners: touching means touching
      xf.Set({s.center.x, s.center.y}, glm::radians(s.angle_degrees));
      shape = &box;
    }
  }
};

b2AABB Bounds(const ColliderShape& s) {
  glm::vec2 extent{s.radius};
  if (s.kind == ColliderShape::Kind::kBox) {
    const float a = glm::radians(s.angle_degrees);
    const float c = std::abs(std::cos(a));
    const float n = std::abs(std::sin(a));
    extent = {c * s.half_extents.x + n * s.half_extents.y,
              n * s.half_extents.x + c * s.half_extents.y};
  }
  b2AABB box;
  box.lowerBound = {s.center.x - extent.x, s.center.y - extent.y};
  box.upperBound = {s.center.x + extent.x, s.center.y + extent.y};
  return box;
}

b2AABB Union(const b2AABB& a, const b2AABB& b) {
  b2AABB u;
  u.Combine(a, b);
  return u;
}

bool Touching(const Solid& a, const Solid& b) {
  return b2TestOverlap(a.shape, 0, b.shape, 0, a.xf, b.xf);
}

bool LayerIn(const Object& object, uint32_t mask) {
  const int layer = object.Layer();
  return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

}  // namespace

struct Physics::Impl {
  // The physics' record of one collider, kept from its first enable to its destruction.
  struct Body {
    Collider* collider = nullptr;  // null while the slot is free
    Object* object = nullptr;
    uint64_t serial = 0;
    uint32_t epoch = 0;  // counts enables; a contact belongs to one enabled period
    int32_t proxy = b2_nullNode;
    bool active = false;
    bool fresh = false;  // enabled since the last step: its first step does not sweep it
    bool moved = false;  // during a step: its shape changed since the last step
    uint64_t synced_version = 0;
    uint32_t synced_shape = 0;
    uint64_t step_version = 0;
    uint32_t step_shape = 0;
    ColliderShape shape;          // now
    ColliderShape step_shape_at;  // at the last step
    b2AABB aabb;
    b2AABB step_aabb;
  };

  struct Contact {
    uint64_t lo = 0, hi = 0;  // serials, lo < hi
    int32_t body_lo = -1, body_hi = -1;
    uint32_t epoch_lo = 0, epoch_hi = 0;
    // A pair that parted because one side was hidden and shown again is a new contact.
    bool operator<(const Contact& o) const {
      return std::tie(lo, hi, epoch_lo, epoch_hi) < std::tie(o.lo, o.hi, o.epoch_lo, o.epoch_hi);
    }
  };

  struct NewContact {
    Contact contact;
    float toi = 0.0f;       // fraction of the step's move at which the pair first touched
    bool crossing = false;  // touched during the move but clear of each other at its end
  };

  b2DynamicTree tree;
  std::vector<Body> bodies;
  std::vector<int32_t> free_bodies;
  std::vector<Contact> contacts;  // sorted by serials
  // Scratch lists of a step, kept to reuse their storage.
  std::vector<std::pair<int32_t, uint32_t>> moved;  // body and its epoch at the step's start
  std::vector<Contact> ended;
  std::vector<NewContact> found;
  std::vector<int32_t> candidates;

  // ---- bodies ----

  bool Valid(int32_t index, uint64_t serial) const {
    return index >= 0 && static_cast<size_t>(index) < bodies.size() &&
           bodies[static_cast<size_t>(index)].collider &&
           bodies[static_cast<size_t>(index)].serial == serial;
  }
  Body& At(int32_t index) { return bodies[static_cast<size_t>(index)]; }

  // Takes part in queries and new contacts.
  static bool Participating(const Body& b) { return b.active && !b.object->Destroying(); }

  // Re-reads the shape when the transform or the collider's settings changed; returns whether
  // it did.
  bool Sync(Body& b) {
    const uint64_t version = b.object->TransformVersion();
    const uint32_t shape_version = b.collider->ShapeVersion();
    if (version == b.synced_version && shape_version == b.synced_shape) return false;
    const glm::vec2 before = b.shape.center;
    b.synced_version = version;
    b.synced_shape = shape_version;
    b.shape = b.collider->WorldShape();
    b.aabb = Bounds(b.shape);
    if (b.proxy != b2_nullNode) {
      // The tree keeps the whole move since the last step, so the step finds crossings.
      const glm::vec2 d = b.shape.center - before;
      tree.MoveProxy(b.proxy, Union(b.step_aabb, b.aabb), {d.x, d.y});
    }
    return true;
  }

  void SyncAll() {
    for (Body& b : bodies)
      if (b.collider && b.active) Sync(b);
  }

  void Enable(Collider& c) {
    if (c.body_ < 0) {
      if (free_bodies.empty()) {
        c.body_ = static_cast<int32_t>(bodies.size());
        bodies.emplace_back();
      } else {
        c.body_ = free_bodies.back();
        free_bodies.pop_back();
      }
      Body& b = At(c.body_);
      b = Body{};
      b.collider = &c;
      b.object = &c.object();
      b.serial = c.Serial();
    }
    Body& b = At(c.body_);
    b.active = true;
    b.fresh = true;
    ++b.epoch;
    b.shape = c.WorldShape();
    b.aabb = Bounds(b.shape);
    b.synced_version = b.object->TransformVersion();
    b.synced_shape = c.ShapeVersion();
    b.step_aabb = b.aabb;
    b.step_shape_at = b.shape;
    if (b.proxy == b2_nullNode)
      b.proxy = tree.CreateProxy(b.aabb, reinterpret_cast<void*>(static_cast<intptr_t>(c.body_)));
  }

  void Disable(Collider& c) {
    if (c.body_ < 0) return;
    Body& b = At(c.body_);
    b.active = false;
    if (b.proxy != b2_nullNode) {
      tree.DestroyProxy(b.proxy);
      b.proxy = b2_nullNode;
    }
  }

  // ---- contacts ----

  static Contact MakeContact(int32_t ia, const Body& a, int32_t ib, const Body& b) {
    Contact c;
    if (a.serial < b.serial) {
      c = {a.serial, b.serial, ia, ib, a.epoch, b.epoch};
    } else {
      c = {b.serial, a.serial, ib, ia, b.epoch, a.epoch};
    }
    return c;
  }

  // In contact at the start of this step (going on, or ended by it).
  bool HadContact(const Contact& key) const {
    return std::binary_search(contacts.begin(), contacts.end(), key) ||
           std::binary_search(ended.begin(), ended.end(), key);
  }

  bool StillOn(const Contact& c) {
    if (!Valid(c.body_lo, c.lo) || !Valid(c.body_hi, c.hi)) return false;
    const Body& a = At(c.body_lo);
    const Body& b = At(c.body_hi);
    return Participating(a) && Participating(b) && a.epoch == c.epoch_lo && b.epoch == c.epoch_hi &&
           (a.collider->IsTrigger() || b.collider->IsTrigger());
  }

  // Calls the trigger hook on the components of `self`'s object, with `other` as argument.
  // Either collider may go while the hooks run (a hook can load a scene), so the handles are
  // checked before each call.
  static void Notify(const Handle<Collider>& self, const Handle<Collider>& other, bool enter) {
    Collider* s = self.Get();
    if (!s) return;
    Object& object = s->object();
    if (object.Destroying()) return;
    const Handle<Object> object_handle(&object);
    const size_t count = object.Components().size();
    for (size_t i = 0; i < count; ++i) {
      if (!object_handle || !other || i >= object.Components().size()) return;
      Component& c = *object.Components()[i];
      if (!c.ActiveAndEnabled()) continue;
      if (enter) {
        c.OnTriggerEnter(*other);
      } else {
        c.OnTriggerExit(*other);
      }
    }
  }

  void Deliver(const Contact& c, bool enter) {
    if (!Valid(c.body_lo, c.lo) || !Valid(c.body_hi, c.hi)) return;
    const Handle<Collider> a(At(c.body_lo).collider);
    const Handle<Collider> b(At(c.body_hi).collider);
    Notify(a, b, enter);
    Notify(b, a, enter);
  }

  void Remove(Collider& collider) {
    if (collider.body_ < 0) return;
    const int32_t index = collider.body_;
    Disable(collider);
    // Every contact it had gets its exit now, while both colliders still exist.
    std::vector<Contact> leaving;
    for (const Contact& c : contacts)
      if (c.body_lo == index || c.body_hi == index) leaving.push_back(c);
    std::erase_if(contacts,
                  [index](const Contact& c) { return c.body_lo == index || c.body_hi == index; });
    for (const Contact& c : leaving) Deliver(c, false);
    At(index) = Body{};
    free_bodies.push_back(index);
    collider.body_ = -1;
  }

  // Whether two colliders not yet in contact touched during this step, and when.
  bool Meet(const Body& a, const Body& b, NewContact& out) {
    const Solid now_a(a.shape), now_b(b.shape);
    const glm::vec2 move_a = a.shape.center - a.step_shape_at.center;
    const glm::vec2 move_b = b.shape.center - b.step_shape_at.center;
    const glm::vec2 relative = move_b - move_a;
    const bool swept = relative.x != 0.0f || relative.y != 0.0f;
    const bool touching = Touching(now_a, now_b);
    if (!touching && !swept) return false;
    out.toi = 0.0f;
    out.crossing = !touching;
    if (!swept) return true;
    const Solid was_a(a.step_shape_at), was_b(b.step_shape_at);
    if (Touching(was_a, was_b)) return true;
    b2ShapeCastInput input;
    input.proxyA.Set(was_a.shape, 0);
    input.proxyB.Set(was_b.shape, 0);
    input.transformA = was_a.xf;
    input.transformB = was_b.xf;
    input.translationB = {relative.x, relative.y};
    b2ShapeCastOutput cast;
    if (b2ShapeCast(&cast, &input)) {
      out.toi = std::clamp(cast.lambda, 0.0f, 1.0f);
      return true;
    }
    return touching;
  }

  struct TreeQuery {
    std::vector<int32_t>* out;
    const b2DynamicTree* tree;
    bool QueryCallback(int32_t proxy) {
      out->push_back(static_cast<int32_t>(reinterpret_cast<intptr_t>(tree->GetUserData(proxy))));
      return true;
    }
  };

  void Candidates(const b2AABB& box) {
    candidates.clear();
    TreeQuery query{&candidates, &tree};
    tree.Query(&query, box);
  }

  void Step() {
    // Where everything stands now, and what moved since the last step.
    moved.clear();
    for (size_t i = 0; i < bodies.size(); ++i) {
      Body& b = bodies[i];
      b.moved = false;
      if (!b.collider || !b.active) continue;
      Sync(b);
      if (b.fresh) {
        b.step_shape_at = b.shape;
        b.step_aabb = b.aabb;
      }
      b.moved = b.fresh || b.synced_version != b.step_version || b.synced_shape != b.step_shape;
      if (b.moved) moved.emplace_back(static_cast<int32_t>(i), b.epoch);
    }

    // Contacts that ended (kept sorted, like the contacts).
    ended.clear();
    size_t kept = 0;
    for (size_t i = 0; i < contacts.size(); ++i) {
      const Contact& c = contacts[i];
      bool on = StillOn(c);
      if (on && (At(c.body_lo).moved || At(c.body_hi).moved))
        on = Touching(Solid(At(c.body_lo).shape), Solid(At(c.body_hi).shape));
      if (on) {
        contacts[kept++] = c;
      } else {
        ended.push_back(c);
      }
    }
    contacts.resize(kept);

    // Contacts that began: each moved collider against the tree, each pair tested once.
    found.clear();
    for (const auto& [index, epoch] : moved) {
      const Body& m = At(index);
      if (!Participating(m)) continue;
      Candidates(Union(m.step_aabb, m.aabb));
      for (int32_t other : candidates) {
        if (other == index) continue;
        const Body& o = At(other);
        if (!o.collider || !Participating(o) || o.object == m.object) continue;
        if (o.moved && o.serial < m.serial) continue;  // found from the other side
        if (!m.collider->IsTrigger() && !o.collider->IsTrigger()) continue;
        NewContact n;
        n.contact = MakeContact(index, m, other, o);
        if (HadContact(n.contact)) continue;
        if (Meet(m, o, n)) found.push_back(n);
      }
    }

    // The next step sweeps from here.
    for (const auto& [index, epoch] : moved) {
      Body& b = At(index);
      if (!b.collider || b.epoch != epoch) continue;
      b.step_shape_at = b.shape;
      b.step_aabb = b.aabb;
      b.step_version = b.synced_version;
      b.step_shape = b.synced_shape;
      b.fresh = false;
    }

    for (const Contact& c : ended) Deliver(c, false);

    std::sort(found.begin(), found.end(), [](const NewContact& a, const NewContact& b) {
      if (a.toi != b.toi) return a.toi < b.toi;
      return a.contact < b.contact;
    });
    for (const NewContact& n : found) {
      // An earlier hook of this step may have hidden or destroyed one of the two.
      if (!StillOn(n.contact)) continue;
      if (n.crossing) {
        Deliver(n.contact, true);
        Deliver(n.contact, false);
        continue;
      }
      // Recorded before the hooks run, so that a destruction inside them still sends the exit.
      contacts.insert(std::upper_bound(contacts.begin(), contacts.end(), n.contact), n.contact);
      Deliver(n.contact, true);
    }
  }

  void Query(const ColliderShape& area, uint32_t mask, std::vector<Collider*>& out) {
    out.clear();
    SyncAll();
    const Solid solid(area);
    Candidates(Bounds(area));
    for (int32_t index : candidates) {
      const Body& b = At(index);
      if (!b.collider || !Participating(b) || !LayerIn(*b.object, mask)) continue;
      if (Touching(solid, Solid(b.shape))) out.push_back(b.collider);
    }
    SortBySerial(out);
  }

  static void SortBySerial(std::vector<Collider*>& out) {
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); });
  }
};

Physics::Physics() : impl_(std::make_unique<Impl>()) {}

Physics::~Physics() = default;

Physics& Physics::Of(World& world) {
  if (auto* physics = world.GetSystem<Physics>()) return *physics;
  return world.AddSystem<Physics>();
}

void Physics::OverlapCircle(glm::vec2 center, float radius, uint32_t layer_mask,
                            std::vector<Collider*>& out) {
  ColliderShape area;
  area.kind = ColliderShape::Kind::kCircle;
  area.center = center;
  area.radius = std::max(radius, 0.0f);
  impl_->Query(area, layer_mask, out);
}

void Physics::OverlapBox(glm::vec2 center, glm::vec2 size, float angle_degrees, uint32_t layer_mask,
                         std::vector<Collider*>& out) {
  ColliderShape area;
  area.kind = ColliderShape::Kind::kBox;
  area.center = center;
  area.half_extents = glm::max(size, glm::vec2(0.0f)) * 0.5f;
  area.angle_degrees = angle_degrees;
  impl_->Query(area, layer_mask, out);
}

void Physics::OverlapPoint(glm::vec2 point, uint32_t layer_mask, std::vector<Collider*>& out) {
  out.clear();
  impl_->SyncAll();
  b2AABB box;
  box.lowerBound = box.upperBound = {point.x, point.y};
  impl_->Candidates(box);
  for (int32_t index : impl_->candidates) {
    const Impl::Body& b = impl_->At(index);
    if (!b.collider || !Impl::Participating(b) || !LayerIn(*b.object, layer_mask)) continue;
    const Solid solid(b.shape);
    if (solid.shape->TestPoint(solid.xf, {point.x, point.y})) out.push_back(b.collider);
  }
  Impl::SortBySerial(out);
}

size_t Physics::ContactCount() const {
  return impl_->contacts.size();
}

void Physics::OnPhysicsStep(World& /*world*/) {
  impl_->Step();
}

void Physics::Enable(Collider& collider) {
  impl_->Enable(collider);
}

void Physics::Disable(Collider& collider) {
  impl_->Disable(collider);
}

void Physics::Remove(Collider& collider) {
  impl_->Remove(collider);
}

}  // namespace engine
