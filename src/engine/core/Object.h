#pragma once
// An object of the world: a node of the scene tree with a transform, a name, a tag, a layer and
// its components. Children draw after their parent and after their earlier siblings.
// Objects are made by World::CreateObject or World::Instantiate and destroyed by World::Destroy
// at the end of the frame.

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class World;

// Hears, as it happens, of every change of an object's transform (its own or an ancestor's), of
// its layer and of its being marked for destruction: the physics brings up to date only the
// colliders that changed, and files each by its layer.
class TransformWatcher {
 public:
  virtual void OnTransformChanged() = 0;

 protected:
  ~TransformWatcher() = default;
};

class Object final : public Tracked {
 public:
  Object(World& world, std::string name);
  ~Object() override;

  World& world() const { return *world_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // Physics layer 0 to 31; queries select layers by mask (1 << layer).
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  // Activity: an object is active in the hierarchy when it and all its ancestors are active.
  bool ActiveSelf() const { return active_self_; }
  bool ActiveInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);
  bool Destroying() const { return destroying_; }

  // The scene the object belongs to; kPersistent objects survive scene changes.
  static constexpr int kPersistent = -1;
  int Scene() const { return scene_; }

  // Hierarchy. Sibling order is draw order.
  Object* Parent() const { return parent_; }
  void SetParent(Object* parent, bool keep_world_transform = true);
  const std::vector<Object*>& Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // A child by name, or a path of names joined by '/'; nullptr when there is none.
  Object* Find(std::string_view path) const;
  bool IsChildOf(const Object& ancestor) const;

  // Transform. Rotation is about the screen's normal, in degrees counter-clockwise.
  glm::vec3 LocalPosition() const { return local_position_; }
  void SetLocalPosition(glm::vec3 position);
  float LocalRotation() const { return local_rotation_; }
  void SetLocalRotation(float degrees);
  glm::vec3 LocalScale() const { return local_scale_; }
  void SetLocalScale(glm::vec3 scale);
  glm::vec3 Position() const;
  void SetPosition(glm::vec3 position);
  float Rotation() const;
  void SetRotation(float degrees);
  // The product of the scales up the tree (exact while no ancestor is rotated).
  glm::vec3 LossyScale() const;
  // Local-to-world for x and y (a 2D affine matrix); z adds up the tree.
  const glm::mat3& WorldMatrix() const;
  glm::vec2 TransformPoint(glm::vec2 local) const;
  glm::vec2 InverseTransformPoint(glm::vec2 world) const;
  // Counts every change of this object's or an ancestor's transform; renderers cache on it.
  uint64_t TransformVersion() const;
  // A watcher must leave before it goes away; the object holds no ownership.
  void AddTransformWatcher(TransformWatcher& watcher);
  void RemoveTransformWatcher(TransformWatcher& watcher);

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (auto* t = GetComponent<T>(); t && (include_inactive || active_in_hierarchy_)) return t;
    for (auto* child : children_)
      if (auto* t = child->GetComponentInChildren<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto* child : children_) child->GetComponentsInChildren<T>(out, include_inactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> component);
  void UpdateActiveInHierarchy(bool parent_active);
  void MarkTransformDirty();

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int scene_ = 0;
  size_t index_ = 0;  // position in the world's object list
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool destroying_ = false;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;

  glm::vec3 local_position_{0.0f};
  float local_rotation_ = 0.0f;
  glm::vec3 local_scale_{1.0f};
  mutable glm::mat3 world_matrix_{1.0f};
  mutable float world_z_ = 0.0f;
  mutable bool world_dirty_ = true;
  uint64_t transform_version_ = 0;
  std::vector<TransformWatcher*> transform_watchers_;
};

}  // namespace engine
