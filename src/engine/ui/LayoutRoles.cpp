#include "engine/ui/LayoutRoles.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

uint8_t LayoutRoles::Of(const Component& c) {
  const std::type_info* type = &typeid(c);
  if (const auto it = roles_.find(type); it != roles_.end()) return it->second;
  uint8_t roles = 0;
  if (dynamic_cast<const RectTransform*>(&c)) roles |= kRect;
  if (dynamic_cast<const LayoutGroup*>(&c)) roles |= kGroup;
  if (dynamic_cast<const Graphic*>(&c)) roles |= kGraphic;
  roles_.emplace(type, roles);
  return roles;
}

}  // namespace engine
