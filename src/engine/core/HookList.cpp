/*
 * Puts components into a hook list and takes them out, with the membership bit in the component
 * guarding against doubles.
 */
#include "engine/core/HookList.h"

namespace engine {

void HookList::Add(Component& c) {
  if (c.hook_lists_ & bit_) return;
  c.hook_lists_ = static_cast<uint8_t>(c.hook_lists_ | bit_);
  const uint64_t order = OrderOf(c);
  added_.insert(std::upper_bound(added_.begin(), added_.end(), order), Entry{order, &c});
}

void HookList::Remove(Component& c) {
  if (!(c.hook_lists_ & bit_)) return;
  Leave(c);
  const uint64_t order = OrderOf(c);
  if (auto it = std::lower_bound(entries_.begin(), entries_.end(), order);
      it != entries_.end() && it->order == order) {
    // Nulled, not erased, because Run may be walking entries_ by index; Compact drops the entry
    // later.
    it->component = nullptr;
    return;
  }
  if (auto it = std::lower_bound(added_.begin(), added_.end(), order);
      it != added_.end() && it->order == order)
    added_.erase(it);
}

}  // namespace engine
