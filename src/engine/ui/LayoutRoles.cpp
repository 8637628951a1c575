/*
 * Works out a component type's roles by casting one instance, then stores them in an
 * open-addressed table that grows by rehashing.
 */
#include "engine/ui/LayoutRoles.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

uint8_t LayoutRoles::Learn(const Component& c, const std::type_info* type) {
  uint8_t roles = 0;
  if (dynamic_cast<const RectTransform*>(&c)) roles |= kRect;
  if (dynamic_cast<const LayoutGroup*>(&c)) roles |= kGroup;
  if (dynamic_cast<const Graphic*>(&c)) roles |= kGraphic;
  if (dynamic_cast<const Drawable*>(&c)) roles |= kDrawable;
  // Growing first keeps the table at most half full: 64 slots hold 32 types, and the 33rd doubles
  // them.
  if (2 * (types_ + 1) > table_.size()) {
    constexpr size_t kFirstSize = 64;
    std::vector<Entry> old = std::move(table_);
    table_.assign(old.empty() ? kFirstSize : 2 * old.size(), Entry{});
    for (const Entry& e : old)
      if (e.type) Put(e.type, e.roles);
  }
  Put(type, roles);
  ++types_;
  return roles;
}

void LayoutRoles::Put(const std::type_info* type, uint8_t roles) {
  // Masking needs a power-of-two size, and the probe ends only because free slots remain.
  const size_t mask = table_.size() - 1;
  size_t i = SlotOf(type, mask);
  while (table_[i].type) i = (i + 1) & mask;
  table_[i] = {type, roles};
}

}  // namespace engine
