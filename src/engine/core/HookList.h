#pragma once
// The components that one of the world's per-frame passes (starts, physics steps, frames, late
// frames) calls, in creation order. Only components that the pass may call sit in it: the world
// adds one when it becomes callable (enabled on an active object, or started) and the pass drops
// it once it is not, so pooled objects waiting inactive cost a pass nothing.
//
// A component added while the pass runs is called in that same pass when it was created after
// the one being called, exactly as if it had been in the list all along.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class HookList {
 public:
  // `bit` marks a component's membership in this list (Component::hook_lists_).
  explicit HookList(uint8_t bit) : bit_(bit) {}

  // Adds `c` unless it is in already.
  void Add(Component& c);
  // Takes `c` out; the world does so before deleting it.
  void Remove(Component& c);

  // Calls `call` on each component for which `callable` holds, in creation order, then drops
  // the components for which it no longer holds. `callable` must stay false for a component
  // once the world has stopped adding it (destroyed, or shown not to override the hook).
  template <class Callable, class Call>
  void Run(Callable&& callable, Call&& call);

 private:
  struct Entry {
    uint64_t order;  // the component's creation number
    Component* component;
    friend bool operator<(uint64_t order, const Entry& e) { return order < e.order; }
    friend bool operator<(const Entry& e, uint64_t order) { return e.order < order; }
  };
  static uint64_t OrderOf(const Component& c) { return c.order_; }
  void Leave(Component& c) const { c.hook_lists_ = static_cast<uint8_t>(c.hook_lists_ & ~bit_); }
  template <class Callable>
  void Compact(Callable&& callable);

  uint8_t bit_;
  std::vector<Entry> entries_;  // by creation number; only nulled (Remove) while a pass runs
  std::vector<Entry> added_;    // by creation number; merged in after each pass
  std::vector<Entry> merged_;   // kept between passes so that merging allocates nothing
};

template <class Callable, class Call>
void HookList::Run(Callable&& callable, Call&& call) {
  // Two sorted sequences walked as one: the list, which does not change during the pass, and
  // what was added since the last pass or during this one. `cursor` is the creation number
  // last visited; an addition behind it waits for the next pass.
  uint64_t cursor = 0;
  size_t i = 0;
  while (true) {
    Component* next = nullptr;
    const auto later =
        added_.empty() ? added_.end() : std::upper_bound(added_.begin(), added_.end(), cursor);
    if (i < entries_.size() && (later == added_.end() || entries_[i].order < later->order)) {
      cursor = entries_[i].order;
      next = entries_[i].component;
      ++i;
    } else if (later != added_.end()) {
      cursor = later->order;
      next = later->component;
    } else {
      break;
    }
    if (next && callable(*next)) call(*next);
  }
  Compact(callable);
}

template <class Callable>
void HookList::Compact(Callable&& callable) {
  const auto drop = [this, &callable](const Entry& e) {
    if (!e.component) return true;
    if (callable(*e.component)) return false;
    Leave(*e.component);
    return true;
  };
  if (added_.empty()) {
    std::erase_if(entries_, drop);
    return;
  }
  merged_.clear();
  merged_.reserve(entries_.size() + added_.size());
  auto a = entries_.begin();
  auto b = added_.begin();
  while (a != entries_.end() || b != added_.end()) {
    const bool from_a = b == added_.end() || (a != entries_.end() && a->order < b->order);
    const Entry e = from_a ? *a++ : *b++;
    if (!drop(e)) merged_.push_back(e);
  }
  added_.clear();
  entries_.swap(merged_);
}

}  // namespace engine
