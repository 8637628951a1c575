/*
 * Keeps the slot table behind handles. The constructor takes a freed slot or appends one, and the
 * destructor empties it and offers it for reuse.
 */
#include "engine/core/Handle.h"

namespace engine {
namespace {
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> free_slots;
  return free_slots;
}
}  // namespace

std::vector<detail::HandleEntry>& detail::HandleTable() {
  // Slot 0 is the empty handle and never holds a target.
  static std::vector<HandleEntry> table(1);
  return table;
}

Tracked::Tracked() {
  auto& table = detail::HandleTable();
  auto& free_slots = FreeSlots();
  if (free_slots.empty()) {
    slot_ = static_cast<uint32_t>(table.size());
    table.push_back({});
  } else {
    slot_ = free_slots.back();
    free_slots.pop_back();
  }
  auto& entry = table[slot_];
  entry.target = this;
  generation_ = ++entry.generation;
}

Tracked::~Tracked() {
  auto& entry = detail::HandleTable()[slot_];
  entry.target = nullptr;
  // A new slot is at 1 while its first target lives, 2 once freed and 3 for the next, so old
  // handles stop matching.
  ++entry.generation;
  FreeSlots().push_back(slot_);
}

}  // namespace engine
