#pragma once
// Checked references to engine objects and components.
//
// Everything that lives in the world (objects, components) is Tracked: it owns a slot in one
// process-wide table. A Handle remembers the slot and its generation and reads as empty once its
// target has been destroyed, so holding one across frames is always safe.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  uint32_t Slot() const { return slot_; }
  uint32_t Generation() const { return generation_; }

 private:
  uint32_t slot_;
  uint32_t generation_;
};

namespace detail {
struct HandleEntry {
  Tracked* target = nullptr;
  uint32_t generation = 0;
};
// The table grows but never moves entries' meaning: a freed slot gets a new generation.
std::vector<HandleEntry>& HandleTable();
}  // namespace detail

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {  // NOLINT: a handle reads like the pointer it replaces
    if (target) {
      slot_ = static_cast<const Tracked*>(target)->Slot();
      generation_ = static_cast<const Tracked*>(target)->Generation();
    }
  }
  Handle(T& target) : Handle(&target) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}  // NOLINT

  // The target, or nullptr once it has been destroyed.
  T* Get() const {
    if (slot_ == 0) return nullptr;
    const auto& e = detail::HandleTable()[slot_];
    return e.generation == generation_ ? static_cast<T*>(e.target) : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { slot_ = generation_ = 0; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
