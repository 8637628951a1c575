#pragma once
// What each type of component is to the UI layout: the rect an object is placed by, a layout
// group, a graphic. The layout visits every object of every canvas twice a frame; asking
// dynamic_cast for each role of each of their components was most of an ordinary battle frame
// (a failed cast compares type names), and the answer depends on the component's type alone,
// so it is worked out once per type.

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

class LayoutRoles {
 public:
  enum Role : uint8_t { kRect = 1, kGroup = 2, kGraphic = 4 };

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
      visit(*dynamic_cast<T*>(c));
    }
  }

  // The roles of `c`'s type, a mask of Role.
  uint8_t Of(const Component& c);

 private:
  // Keyed by the type's identity; a type seen under two type_info objects (two libraries) is
  // merely worked out twice.
  std::unordered_map<const std::type_info*, uint8_t> roles_;
};

}  // namespace engine
