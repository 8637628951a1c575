/*
 * Builds the scene tree and derives each object's place and activity from its ancestors. Setters
 * write local values and mark the subtree dirty; the matrix is recomputed only when something
 * reads it, pulling fresh values from the parent first. World-space setters convert through the
 * parent and end in the local ones. Sibling lists live in the parent, or in the world's roots for
 * objects without one, and both are edited the same way.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/World.h"

namespace engine {
namespace {
// Scales first, then rotates, then translates. With 90 degrees and scale (2, 1), the first column
// is (0, 2), so local point (1, 0) lands two units above the position.
glm::mat3 LocalMatrix(glm::vec3 position, float degrees, glm::vec3 scale) {
  const float radians = glm::radians(degrees);
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // Column-major: columns are the images of x, y and the translation.
  return glm::mat3(c * scale.x, s * scale.x, 0.0f, -s * scale.y, c * scale.y, 0.0f, position.x,
                   position.y, 1.0f);
}
}  // namespace

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Object::~Object() = default;

void Object::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  // Registration comes last, so the world receives a component that already knows its object and
  // is in its list.
  world_->Register(ref);
}

void Object::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  for (TransformWatcher* watcher : transform_watchers_) watcher->OnTransformChanged();
}

void Object::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  // Under an inactive parent this records the wish and nothing more; the object wakes when the
  // parent does.
  UpdateActiveInHierarchy(parent_ ? parent_->active_in_hierarchy_ : true);
}

void Object::UpdateActiveInHierarchy(bool parent_active) {
  const bool now = parent_active && active_self_;
  // Descendants depend on this object only through this flag, so an unchanged flag ends the walk
  // here.
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  // Parents are told before their children when waking and after them when going to sleep,
  // so a child's OnEnable can rely on its parent.
  if (now) world_->ObjectActivityChanged(*this);
  // Iterates over a copy because activity callbacks may reparent children and so change the list.
  for (Object* child : std::vector<Object*>(children_)) child->UpdateActiveInHierarchy(now);
  if (!now) world_->ObjectActivityChanged(*this);
}

void Object::SetParent(Object* parent, bool keep_world_transform) {
  // Refusing itself and its own descendants keeps the tree free of cycles, which every walk up the
  // parents needs in order to end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // World values come from the parent chain, so they must be read before the object is relinked.
  const glm::vec3 world_position = Position();
  const float world_rotation = Rotation();
  const glm::vec3 world_scale = LossyScale();
  auto& old_siblings = parent_ ? parent_->children_ : world_->roots_;
  std::erase(old_siblings, this);
  parent_ = parent;
  (parent_ ? parent_->children_ : world_->roots_).push_back(this);
  if (parent_ && scene_ != parent_->scene_) scene_ = parent_->scene_;
  MarkTransformDirty();
  if (keep_world_transform) {
    SetPosition(world_position);
    SetRotation(world_rotation);
    const glm::vec3 parent_scale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
    // Divides out the new parent's scale: world scale 4 under a parent of 2 gives local 2. An axis
    // the parent flattens to zero gets 0 instead of a division by zero.
    SetLocalScale({parent_scale.x != 0 ? world_scale.x / parent_scale.x : 0.0f,
                   parent_scale.y != 0 ? world_scale.y / parent_scale.y : 0.0f,
                   parent_scale.z != 0 ? world_scale.z / parent_scale.z : 0.0f});
  }
  // Activity is settled after the transform, so callbacks it triggers see the object in its final
  // place.
  UpdateActiveInHierarchy(parent_ ? parent_->active_in_hierarchy_ : true);
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : world_->roots_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : world_->roots_;
  // The index counts places in the list without this object. Moving A to 2 in A, B, C leaves B, C,
  // and inserting at 2 gives B, C, A.
  std::erase(siblings, this);
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Object::SetAsLastSibling() {
  // Relies on the clamp in SetSiblingIndex to bring the huge index down to the end of the list.
  SetSiblingIndex(1 << 30);
}
void Object::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

Object* Object::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Object* child : children_) {
    if (child->destroying_ || child->name_ != head) continue;
    if (slash == std::string_view::npos) return child;
    // When names repeat, a branch that lacks the rest of the path doesn't end the search; the next
    // sibling of that name is tried.
    if (Object* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

// Descends even through objects that are already dirty, since versions must count every change and
// watchers hear of each. Watchers must not add or remove themselves on this object during the
// callback, as the loop runs over the live list.
void Object::MarkTransformDirty() {
  world_dirty_ = true;
  ++transform_version_;
  for (TransformWatcher* watcher : transform_watchers_) watcher->OnTransformChanged();
  for (Object* child : children_) child->MarkTransformDirty();
}

void Object::SetLocalPosition(glm::vec3 position) {
  local_position_ = position;
  MarkTransformDirty();
}

void Object::SetLocalRotation(float degrees) {
  local_rotation_ = degrees;
  MarkTransformDirty();
}

void Object::SetLocalScale(glm::vec3 scale) {
  local_scale_ = scale;
  MarkTransformDirty();
}

const glm::mat3& Object::WorldMatrix() const {
  if (world_dirty_) {
    const glm::mat3 local = LocalMatrix(local_position_, local_rotation_, local_scale_);
    world_matrix_ = parent_ ? parent_->WorldMatrix() * local : local;
    world_z_ = (parent_ ? parent_->Position().z : 0.0f) + local_position_.z;
    world_dirty_ = false;
  }
  return world_matrix_;
}

glm::vec3 Object::Position() const {
  // This call also refreshes world_z_, so it has to come before the read below.
  const glm::mat3& m = WorldMatrix();
  return {m[2][0], m[2][1], world_z_};
}

void Object::SetPosition(glm::vec3 position) {
  if (!parent_) {
    SetLocalPosition(position);
    return;
  }
  const glm::vec2 local = parent_->InverseTransformPoint({position.x, position.y});
  // Depth is neither scaled nor rotated: world z 5 under a parent at z 3 becomes local 2.
  SetLocalPosition({local.x, local.y, position.z - parent_->Position().z});
}

// The sum isn't wrapped to one turn: 270 under a parent at 180 reads 450.
float Object::Rotation() const {
  float degrees = local_rotation_;
  for (const Object* o = parent_; o; o = o->parent_) degrees += o->local_rotation_;
  return degrees;
}

void Object::SetRotation(float degrees) {
  SetLocalRotation(degrees - (parent_ ? parent_->Rotation() : 0.0f));
}

glm::vec3 Object::LossyScale() const {
  glm::vec3 scale = local_scale_;
  for (const Object* o = parent_; o; o = o->parent_) scale *= o->local_scale_;
  return scale;
}

glm::vec2 Object::TransformPoint(glm::vec2 local) const {
  const glm::vec3 p = WorldMatrix() * glm::vec3(local, 1.0f);
  return {p.x, p.y};
}

glm::vec2 Object::InverseTransformPoint(glm::vec2 world) const {
  const glm::mat3& m = WorldMatrix();
  const float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
  // A zero scale on x or y leaves no inverse, so the answer is the local origin.
  if (det == 0.0f) return {0.0f, 0.0f};
  const glm::mat3 inverse = glm::inverse(m);
  const glm::vec3 p = inverse * glm::vec3(world, 1.0f);
  return {p.x, p.y};
}

uint64_t Object::TransformVersion() const {
  return transform_version_;
}

void Object::AddTransformWatcher(TransformWatcher& watcher) {
  transform_watchers_.push_back(&watcher);
}

void Object::RemoveTransformWatcher(TransformWatcher& watcher) {
  // Removes every entry for the watcher, including repeats, which AddTransformWatcher doesn't
  // filter out.
  std::erase(transform_watchers_, &watcher);
}

}  // namespace engine
