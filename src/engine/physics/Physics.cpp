#include "engine/physics/Physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>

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

bool BoxesTouch(const ColliderShape& a, const ColliderShape& b) {
  const Solid sa(a), sb(b);
  return b2TestOverlap(sa.shape, 0, sb.shape, 0, sa.xf, sb.xf);
}

bool CircleTouchesBox(const ColliderShape& circle, const ColliderShape& box) {
  const float a = -glm::radians(box.angle_degrees);
  const glm::vec2 d = circle.center - box.center;
  const glm::vec2 local{std::cos(a) * d.x - std::sin(a) * d.y,
                        std::sin(a) * d.x + std::cos(a) * d.y};
  const glm::vec2 nearest = glm::clamp(local, -box.half_extents, box.half_extents);
  const glm::vec2 gap = local - nearest;
  return glm::dot(gap, gap) <= circle.radius * circle.radius;
}

// Circles, the common case, are tested directly; boxes against boxes go through Box2D.
bool Touching(const ColliderShape& a, const ColliderShape& b) {
  using Kind = ColliderShape::Kind;
  if (a.kind == Kind::kCircle && b.kind == Kind::kCircle) {
    const glm::vec2 d = b.center - a.center;
    const float reach = a.radius + b.radius;
    return glm::dot(d, d) <= reach * reach;
  }
  if (a.kind == Kind::kCircle) return CircleTouchesBox(a, b);
  if (b.kind == Kind::kCircle) return CircleTouchesBox(b, a);
  return BoxesTouch(a, b);
}

// Whether `b`, moving by `relative` against `a`, touches it on the way; `toi` is the fraction
// of the move at which it first does.
bool Sweep(const ColliderShape& a, const ColliderShape& b, glm::vec2 relative, float& toi) {
  toi = 0.0f;
  if (Touching(a, b)) return true;
  using Kind = ColliderShape::Kind;
  if (a.kind == Kind::kCircle && b.kind == Kind::kCircle) {
    const glm::vec2 p = b.center - a.center;
    const float reach = a.radius + b.radius;
    const float qa = glm::dot(relative, relative);
    const float qb = 2.0f * glm::dot(p, relative);
    const float qc = glm::dot(p, p) - reach * reach;
    const float disc = qb * qb - 4.0f * qa * qc;
    if (qa <= 0.0f || disc < 0.0f) return false;
    toi = (-qb - std::sqrt(disc)) / (2.0f * qa);
    return toi >= 0.0f && toi <= 1.0f;
  }
  const Solid sa(a), sb(b);
  b2ShapeCastInput input;
  input.proxyA.Set(sa.shape, 0);
  input.proxyB.Set(sb.shape, 0);
  input.transformA = sa.xf;
  input.transformB = sb.xf;
  input.translationB = {relative.x, relative.y};
  b2ShapeCastOutput cast;
  if (!b2ShapeCast(&cast, &input)) return false;
  toi = std::clamp(cast.lambda, 0.0f, 1.0f);
  return true;
}

// World units a collider's box in the tree reaches ahead of its move (Box2D stretches it by
// four times the move).
constexpr float kMaxLookAhead = 0.1f;

// Colliders are filed in one tree per layer, and one more for objects on no layer from 0 to 31.
constexpr size_t kLayerTrees = 33;
constexpr uint8_t kOffLayerTree = 32;

uint8_t TreeOf(const Object& object) {
  const int layer = object.Layer();
  return layer >= 0 && layer < 32 ? static_cast<uint8_t>(layer) : kOffLayerTree;
}

void* UserData(int32_t body) {
  return reinterpret_cast<void*>(static_cast<intptr_t>(body));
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
    uint8_t tree = 0;  // the layer tree that holds `proxy`
    bool active = false;
    bool fresh = false;       // enabled since the last step: its first step does not sweep it
    bool moved = false;       // during a step: changed since the last step
    bool reinserted = false;  // its box in the tree grew or moved since the last step
    bool queued = false;      // in `changed`: its shape is to be read again
    bool live = false;        // during a step: enabled and its object not being destroyed
    bool doomed = false;      // its object is marked for destruction
    // The collider's settings as last read, so that a step need not visit every collider.
    bool trigger = false;
    bool has_partner = false;
    // The box of all the collider covered from the last step to now, a little grown; kept
    // beside the flags above, which the walk over the known pairs reads too. Two colliders
    // whose swept boxes do not overlap cannot have met in the step, so they need no sweep.
    b2AABB swept;
    uint64_t synced_version = 0;
    uint32_t synced_shape = 0;
    uint64_t step_version = 0;
    uint32_t step_shape = 0;
    ColliderShape shape;          // now
    ColliderShape step_shape_at;  // at the last step
    b2AABB aabb;
    b2AABB step_aabb;
  };

  // What the walk over the known pairs reads of each collider, copied at the start of a step
  // into a compact list: with thousands of traps the walk would otherwise fetch a whole record
  // for each pair. Nothing changes a record between the copy and the walk.
  struct StepView {
    uint64_t serial = 0;  // 0: a free slot (serials start at 1)
    b2AABB swept;
    uint32_t epoch = 0;
    bool live = false;
    bool moved = false;
    bool reinserted = false;
    bool trigger = false;
    bool has_partner = false;
  };

  // Two colliders, one enabled period of each.
  struct Contact {
    uint64_t lo = 0, hi = 0;  // serials, lo < hi
    int32_t body_lo = -1, body_hi = -1;
    uint32_t epoch_lo = 0, epoch_hi = 0;
    // A pair that parted because one side was hidden and shown again is a new pair.
    bool operator<(const Contact& o) const {
      if (lo != o.lo) return lo < o.lo;
      if (hi != o.hi) return hi < o.hi;
      return epoch_lo != o.epoch_lo ? epoch_lo < o.epoch_lo : epoch_hi < o.epoch_hi;
    }
  };

  // Colliders whose boxes in the tree overlap: the only ones that can touch. Found when a box
  // is put into the tree (again), so a collider that moves within its box costs no search.
  struct Pair {
    Contact key;
    bool touching = false;  // in contact: entered and not yet left
    bool operator<(const Pair& o) const { return key < o.key; }
  };

  struct NewContact {
    Contact contact;
    float toi = 0.0f;       // fraction of the step's move at which the pair first touched
    bool crossing = false;  // touched during the move but clear of each other at its end
  };

  // A query walks only the trees of the layers it asks for, and a moved collider searches only
  // the layers its own can touch: the crowd of monsters is not walked by every other monster.
  std::array<b2DynamicTree, kLayerTrees> trees;
  std::array<int32_t, kLayerTrees> tree_sizes{};
  // Bit b of entry a: layers a and b can touch.
  std::array<uint32_t, 32> layers_touch = MakeAllTouch();
  std::vector<Body> bodies;
  std::vector<StepView> views;  // one per body, during a step
  std::vector<int32_t> free_bodies;
  std::vector<Pair> pairs;  // sorted
  // Bodies whose object or settings changed since they were last read; every other body's
  // shape and box are current. A slot freed and used again may stand in it twice.
  std::vector<int32_t> changed;
  // Scratch lists of a step, kept to reuse their storage.
  std::vector<std::pair<int32_t, uint32_t>> moved;  // body and its epoch at the step's start
  std::vector<Contact> ended;
  std::vector<NewContact> found;
  std::vector<Pair> new_pairs;
  // The known pairs kept by this step that have a side whose box was put into the tree again,
  // in the order of `pairs`: those are the only known pairs that the search for new ones meets,
  // and looking them up here rather than in the whole list keeps the lookups among a few.
  std::vector<Pair> searched_known;
  std::vector<Pair> merged;
  std::vector<int32_t> candidates;

  static std::array<uint32_t, 32> MakeAllTouch() {
    std::array<uint32_t, 32> all;
    all.fill(0xFFFFFFFFu);
    return all;
  }

  // Whether colliders filed in layer trees `a` and `b` can touch (the trees follow the layers).
  bool TreesTouch(uint8_t a, uint8_t b) const {
    if (a == kOffLayerTree || b == kOffLayerTree) return true;
    return (layers_touch[a] & (1u << b)) != 0;
  }

  // A collider kept to a sole partner touches only the colliders of that object.
  static bool PartnersAllow(const Body& a, const Body& b) {
    const auto allows = [](const Body& self, const Body& other) {
      return !self.has_partner || self.collider->SolePartner() == other.object;
    };
    return allows(a, b) && allows(b, a);
  }

  // ---- bodies ----

  bool Valid(int32_t index, uint64_t serial) const {
    return index >= 0 && static_cast<size_t>(index) < bodies.size() &&
           bodies[static_cast<size_t>(index)].collider &&
           bodies[static_cast<size_t>(index)].serial == serial;
  }
  Body& At(int32_t index) { return bodies[static_cast<size_t>(index)]; }

  // Takes part in queries and contacts.
  static bool Participating(const Body& b) { return b.active && !b.object->Destroying(); }

  void FileProxy(Body& b, const b2AABB& box) {
    const auto index = static_cast<int32_t>(&b - bodies.data());
    b.tree = TreeOf(*b.object);
    b.proxy = trees[b.tree].CreateProxy(box, UserData(index));
    ++tree_sizes[b.tree];
  }

  void UnfileProxy(Body& b) {
    trees[b.tree].DestroyProxy(b.proxy);
    --tree_sizes[b.tree];
    b.proxy = b2_nullNode;
  }

  const b2AABB& FatBox(const Body& b) const { return trees[b.tree].GetFatAABB(b.proxy); }

  // Re-reads the shape when the transform or the collider's settings changed, and moves the
  // proxy to its layer's tree when the object changed layer.
  void Sync(Body& b) {
    b.doomed = b.object->Destroying();
    if (b.proxy != b2_nullNode && TreeOf(*b.object) != b.tree) {
      UnfileProxy(b);
      FileProxy(b, Union(b.step_aabb, b.aabb));
      b.reinserted = true;
    }
    const uint64_t version = b.object->TransformVersion();
    const uint32_t shape_version = b.collider->ShapeVersion();
    if (version == b.synced_version && shape_version == b.synced_shape) return;
    const glm::vec2 before = b.shape.center;
    b.synced_version = version;
    b.synced_shape = shape_version;
    ReadSettings(b);
    b.shape = b.collider->WorldShape();
    b.aabb = Bounds(b.shape);
    if (b.proxy != b2_nullNode) {
      // The tree keeps the whole move since the last step, so the step finds crossings. Its box
      // also stretches ahead along the move so that a steady walker is not put in again every
      // step; the stretch is capped, since a homing shot covers most of its way in one frame
      // and would otherwise drag a box across the whole field, pairing it with everything.
      glm::vec2 d = b.shape.center - before;
      if (const float length = glm::length(d); length > kMaxLookAhead) d *= kMaxLookAhead / length;
      if (trees[b.tree].MoveProxy(b.proxy, Union(b.step_aabb, b.aabb), {d.x, d.y}))
        b.reinserted = true;
    }
  }

  static void ReadSettings(Body& b) {
    b.trigger = b.collider->IsTrigger();
    b.has_partner = b.collider->HasSolePartner();
  }

  void MarkChanged(int32_t index) {
    Body& b = At(index);
    if (b.queued) return;
    b.queued = true;
    changed.push_back(index);
  }

  void SyncAll() {
    for (const int32_t index : changed) {
      Body& b = At(index);
      b.queued = false;
      if (b.collider && b.active) Sync(b);
    }
    changed.clear();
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
    b.reinserted = true;
    ++b.epoch;
    b.shape = c.WorldShape();
    b.aabb = Bounds(b.shape);
    b.synced_version = b.object->TransformVersion();
    b.synced_shape = c.ShapeVersion();
    ReadSettings(b);
    b.doomed = b.object->Destroying();
    b.step_aabb = b.aabb;
    b.step_shape_at = b.shape;
    if (b.proxy == b2_nullNode) FileProxy(b, b.aabb);
  }

  void Disable(Collider& c) {
    if (c.body_ < 0) return;
    Body& b = At(c.body_);
    b.active = false;
    if (b.proxy != b2_nullNode) UnfileProxy(b);
  }

  // ---- contacts ----

  static Contact MakeContact(int32_t ia, const Body& a, int32_t ib, const Body& b) {
    if (a.serial < b.serial) return {a.serial, b.serial, ia, ib, a.epoch, b.epoch};
    return {b.serial, a.serial, ib, ia, b.epoch, a.epoch};
  }

  // Both colliders still in the same enabled period and taking part.
  bool Usable(const Contact& c) {
    if (!Valid(c.body_lo, c.lo) || !Valid(c.body_hi, c.hi)) return false;
    const Body& a = At(c.body_lo);
    const Body& b = At(c.body_hi);
    return Participating(a) && Participating(b) && a.epoch == c.epoch_lo && b.epoch == c.epoch_hi;
  }

  // The view of a pair's side, or null when its slot is no longer that collider's.
  const StepView* ViewOf(int32_t index, uint64_t serial) const {
    if (index < 0 || static_cast<size_t>(index) >= views.size()) return nullptr;
    const StepView& v = views[static_cast<size_t>(index)];
    return v.serial == serial ? &v : nullptr;
  }

  // Usable, as it stood at the start of this step, before any hook ran.
  static bool LiveAtStep(const Contact& c, const StepView* a, const StepView* b) {
    return a && b && a->live && b->live && a->epoch == c.epoch_lo && b->epoch == c.epoch_hi;
  }

  bool CanTouch(const Contact& c) {
    return Usable(c) &&
           (At(c.body_lo).collider->IsTrigger() || At(c.body_hi).collider->IsTrigger());
  }

  Pair* FindPair(const Contact& key) {
    const auto it = std::lower_bound(pairs.begin(), pairs.end(), Pair{key});
    return it != pairs.end() && !(key < it->key) ? &*it : nullptr;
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
    for (const Pair& p : pairs)
      if (p.touching && (p.key.body_lo == index || p.key.body_hi == index))
        leaving.push_back(p.key);
    std::erase_if(
        pairs, [index](const Pair& p) { return p.key.body_lo == index || p.key.body_hi == index; });
    for (const Contact& c : leaving) Deliver(c, false);
    At(index) = Body{};
    free_bodies.push_back(index);
    collider.body_ = -1;
  }

  // The box that holds `b` at the last step, now, and everywhere between on its straight move,
  // grown by more than the distance at which a sweep already counts as a touch.
  static b2AABB Swept(const Body& b) {
    constexpr float kGrowth = 4.0f * b2_linearSlop;
    const glm::vec2 move = b.shape.center - b.step_shape_at.center;
    b2AABB box = Union(b.step_aabb, b.aabb);
    box.lowerBound.x = std::min(box.lowerBound.x, b.step_aabb.lowerBound.x + move.x);
    box.lowerBound.y = std::min(box.lowerBound.y, b.step_aabb.lowerBound.y + move.y);
    box.upperBound.x = std::max(box.upperBound.x, b.step_aabb.upperBound.x + move.x);
    box.upperBound.y = std::max(box.upperBound.y, b.step_aabb.upperBound.y + move.y);
    box.lowerBound -= b2Vec2(kGrowth, kGrowth);
    box.upperBound += b2Vec2(kGrowth, kGrowth);
    return box;
  }

  // Whether two colliders not in contact touched during this step, and when.
  bool Meet(const Body& a, const Body& b, NewContact& out) {
    // Most pairs of a late battle are a walker passing traps it never comes near.
    if (!b2TestOverlap(a.swept, b.swept)) return false;
    const glm::vec2 move_a = a.shape.center - a.step_shape_at.center;
    const glm::vec2 move_b = b.shape.center - b.step_shape_at.center;
    const glm::vec2 relative = move_b - move_a;
    const bool swept = relative.x != 0.0f || relative.y != 0.0f;
    const bool touching = Touching(a.shape, b.shape);
    if (!touching && !swept) return false;
    out.toi = 0.0f;
    out.crossing = !touching;
    if (!swept) return true;
    if (Sweep(a.step_shape_at, b.step_shape_at, relative, out.toi)) return true;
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

  // Every collider whose box in the tree overlaps `box`, among the layers in `mask` (and those
  // on no layer when `off_layer`), in no particular order.
  void Candidates(const b2AABB& box, uint32_t mask, bool off_layer) {
    candidates.clear();
    for (size_t t = 0; t < kLayerTrees; ++t) {
      const bool wanted = t == kOffLayerTree ? off_layer : (mask & (1u << t)) != 0;
      if (!wanted || tree_sizes[t] == 0) continue;
      TreeQuery query{&candidates, &trees[t]};
      trees[t].Query(&query, box);
    }
  }

  // The layers that a collider on `tree` can touch.
  uint32_t TouchMask(uint8_t tree) const {
    return tree == kOffLayerTree ? kAllLayers : layers_touch[tree];
  }

  // What the tree would give for `m`'s box, among its sole partner's colliders only: a shot
  // kept to its target is never searched against the crowd around it.
  void PartnerCandidates(const Body& m) {
    candidates.clear();
    const Object* partner = m.collider->SolePartner();
    if (!partner) return;
    const b2AABB& box = FatBox(m);
    for (const auto& component : partner->Components()) {
      const auto* c = dynamic_cast<const Collider*>(component.get());
      if (!c || c->body_ < 0) continue;
      const Body& o = At(c->body_);
      if (o.proxy != b2_nullNode && b2TestOverlap(box, FatBox(o))) candidates.push_back(c->body_);
    }
  }

  void Step() {
    // Where everything stands now, and what changed since the last step.
    SyncAll();
    moved.clear();
    views.resize(bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
      Body& b = bodies[i];
      b.moved = false;
      b.live = false;
      StepView& view = views[i];
      view = StepView{};
      if (b.collider) view.serial = b.serial;
      if (!b.collider || !b.active) continue;
      b.live = !b.doomed;
      if (b.fresh) {
        b.step_shape_at = b.shape;
        b.step_aabb = b.aabb;
      }
      b.moved = b.fresh || b.synced_version != b.step_version || b.synced_shape != b.step_shape;
      if (b.moved) {
        moved.emplace_back(static_cast<int32_t>(i), b.epoch);
        b.swept = Swept(b);
      }
      view.swept = b.swept;
      view.epoch = b.epoch;
      view.live = b.live;
      view.moved = b.moved;
      view.reinserted = b.reinserted;
      view.trigger = b.trigger;
      view.has_partner = b.has_partner;
    }

    // Known pairs: contacts that ended, and pairs that came into contact.
    ended.clear();
    found.clear();
    searched_known.clear();
    size_t kept = 0;
    for (size_t i = 0; i < pairs.size(); ++i) {
      Pair p = pairs[i];
      const StepView* va = ViewOf(p.key.body_lo, p.key.lo);
      const StepView* vb = ViewOf(p.key.body_hi, p.key.hi);
      if (!LiveAtStep(p.key, va, vb)) {
        if (p.touching) ended.push_back(p.key);
        continue;
      }
      if (va->moved || vb->moved) {
        const Body& a = At(p.key.body_lo);
        const Body& b = At(p.key.body_hi);
        // Boxes that stayed in the tree as they were still overlap.
        if ((va->reinserted || vb->reinserted) && !b2TestOverlap(FatBox(a), FatBox(b))) {
          if (p.touching) ended.push_back(p.key);
          continue;
        }
        if ((va->has_partner || vb->has_partner) && !PartnersAllow(a, b)) {
          if (p.touching) ended.push_back(p.key);
          continue;
        }
        const bool can_touch = va->trigger || vb->trigger;
        NewContact n;
        if (p.touching && !(can_touch && Touching(a.shape, b.shape))) {
          ended.push_back(p.key);
          p.touching = false;
        } else if (!p.touching && can_touch && b2TestOverlap(va->swept, vb->swept) &&
                   Meet(a, b, n)) {
          n.contact = p.key;
          found.push_back(n);
        }
      }
      pairs[kept++] = p;
      if ((va->moved && va->reinserted) || (vb->moved && vb->reinserted))
        searched_known.push_back(p);
    }
    pairs.resize(kept);

    // New pairs: boxes put into the tree since the last step, each pair searched once.
    new_pairs.clear();
    for (const auto& [index, epoch] : moved) {
      const Body& m = At(index);
      if (!m.reinserted || !m.live) continue;
      if (m.has_partner) {
        PartnerCandidates(m);
      } else {
        Candidates(FatBox(m), TouchMask(m.tree), true);
      }
      for (int32_t other : candidates) {
        if (other == index) continue;
        const Body& o = At(other);
        if (!o.collider || !o.live || o.object == m.object) continue;
        if (!TreesTouch(m.tree, o.tree) || !PartnersAllow(m, o)) continue;
        if (o.moved && o.reinserted && o.serial < m.serial) continue;  // found from there
        Pair p{MakeContact(index, m, other, o)};
        if (std::binary_search(searched_known.begin(), searched_known.end(), p)) continue;
        new_pairs.push_back(p);
        NewContact n;
        if ((m.trigger || o.trigger) && Meet(m, o, n)) {
          n.contact = p.key;
          found.push_back(n);
        }
      }
    }
    if (!new_pairs.empty()) {
      std::sort(new_pairs.begin(), new_pairs.end());
      merged.resize(pairs.size() + new_pairs.size());
      std::merge(pairs.begin(), pairs.end(), new_pairs.begin(), new_pairs.end(), merged.begin());
      pairs.swap(merged);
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
      b.reinserted = false;
      b.swept = Swept(b);  // where it stands until it is read again
    }

    for (const Contact& c : ended) Deliver(c, false);

    std::sort(found.begin(), found.end(), [](const NewContact& a, const NewContact& b) {
      if (a.toi != b.toi) return a.toi < b.toi;
      return a.contact < b.contact;
    });
    for (const NewContact& n : found) {
      // An earlier hook of this step may have hidden or destroyed one of the two.
      if (!CanTouch(n.contact)) continue;
      if (n.crossing) {
        Deliver(n.contact, true);
        Deliver(n.contact, false);
        continue;
      }
      Pair* pair = FindPair(n.contact);
      if (!pair) continue;
      // Marked before the hooks run, so that a destruction inside them still sends the exit.
      pair->touching = true;
      Deliver(n.contact, true);
    }
  }

  size_t ContactCount() const {
    return static_cast<size_t>(
        std::count_if(pairs.begin(), pairs.end(), [](const Pair& p) { return p.touching; }));
  }

  void Query(const ColliderShape& area, uint32_t mask, std::vector<Collider*>& out) {
    out.clear();
    SyncAll();
    Candidates(Bounds(area), mask, false);
    for (int32_t index : candidates) {
      const Body& b = At(index);
      if (!b.collider || !Participating(b) || !LayerIn(*b.object, mask)) continue;
      if (Touching(area, b.shape)) out.push_back(b.collider);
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
  impl_->Candidates(box, layer_mask, false);
  for (int32_t index : impl_->candidates) {
    const Impl::Body& b = impl_->At(index);
    if (!b.collider || !Impl::Participating(b) || !LayerIn(*b.object, layer_mask)) continue;
    const Solid solid(b.shape);
    if (solid.shape->TestPoint(solid.xf, {point.x, point.y})) out.push_back(b.collider);
  }
  Impl::SortBySerial(out);
}

size_t Physics::ContactCount() const {
  return impl_->ContactCount();
}

void Physics::SetLayersTouch(int a, int b, bool touch) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  auto& masks = impl_->layers_touch;
  const auto set = [&masks, touch](int row, int column) {
    if (touch) {
      masks[static_cast<size_t>(row)] |= 1u << column;
    } else {
      masks[static_cast<size_t>(row)] &= ~(1u << column);
    }
  };
  set(a, b);
  set(b, a);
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

void Physics::Changed(Collider& collider) {
  if (collider.body_ >= 0) impl_->MarkChanged(collider.body_);
}

}  // namespace engine
