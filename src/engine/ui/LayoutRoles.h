#pragma once
// What each type of component is to the UI layout: the rect an object is placed by, a layout
// group, a graphic, anything drawn. The layout visits every object of every canvas twice a frame;
// asking dynamic_cast for each role of each of their components was most of an ordinary battle
// frame (a failed cast compares type names), and the answer depends on the component's type alone,
// so it is worked out once per type and looked up in a small open table after that.

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class LayoutRoles {
 public:
  enum Role : uint8_t { kRect = 1, kGroup = 2, kGraphic = 4, kDrawable = 8 };

  // Calls `visit` with each component of `o` that plays `role` (so is a T), in order, as
  // Object::GetComponents<T> would list them: those being destroyed are skipped, and
  // components added meanwhile wait for the next pass.
  template <class T, class Visit>
  void ForEach(const Object& o, Role role, Visit&& visit) {
    const auto& components = o.Components();
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
      Component* c = components[i].get();
      if ((Of(*c) & role) == 0 || c->Destroying()) continue;
      // The role says the component is a T.
      visit(*static_cast<T*>(c));
    }
  }

  // The roles of `c`'s type, a mask of Role.
  uint8_t Of(const Component& c) {
    const std::type_info* type = &typeid(c);
    if (!table_.empty()) {
      const size_t mask = table_.size() - 1;
      for (size_t i = SlotOf(type, mask);; i = (i + 1) & mask) {
        const Entry& e = table_[i];
        if (e.type == type) return e.roles;
        if (!e.type) break;
      }
    }
    return Learn(c, type);
  }

 private:
  // Keyed by the type's identity; a type seen under two type_info objects (two libraries) is
  // merely worked out twice.
  struct Entry {
    const std::type_info* type = nullptr;
    uint8_t roles = 0;
  };
  static size_t SlotOf(const std::type_info* type, size_t mask) {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 40) &
           mask;
  }
  uint8_t Learn(const Component& c, const std::type_info* type);
  void Put(const std::type_info* type, uint8_t roles);

  std::vector<Entry> table_;  // a power of two in size, at most half full
  size_t types_ = 0;
};

}  // namespace engine
