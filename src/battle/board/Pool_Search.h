#pragma once
// The pools of the battle (projectiles, effects, meteors, mines, hazards, hammers, damage
// numbers) are lists made in advance whose members carry a `Use` busy flag; a request takes the
// first free member in list order. Members whose object has gone are passed over.
#include <vector>

#include "engine/core/Handle.h"

template <class T>
T* FirstFree(const std::vector<engine::Handle<T>>& pool) {
  for (const auto& member : pool)
    if (T* item = member.Get(); item && !item->Use) return item;
  return nullptr;
}
