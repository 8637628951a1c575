/*
 * Subscribes to a battle hub's events and runs each one, tagged with its kind, through the two
 * Fold overloads into one running hash, where a different order of the same events gives a
 * different result.
 */
#include "Battle_Digest.h"

#include <fmt/format.h>

#include "battle/Battle_Hub.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "engine/core/World.h"

void Battle_Digest::Watch(Battle_Hub& hub) {
  hub.GoldAction.Subscribe(this, [this](int amount) { Fold(Kind::kSouls, amount); });
  hub.Ac_TowerCreate.Subscribe(this, [this] {
    ++summons_;
    Fold(Kind::kSummon, summons_);
  });
  hub.Ac_TowerMerge.Subscribe(this, [this] {
    ++merges_;
    Fold(Kind::kMerge, merges_);
  });
  hub.Ac_TowerUpgrade.Subscribe(this, [this] {
    ++power_ups_;
    Fold(Kind::kPowerUp, power_ups_);
  });
  hub.Ac_KillCount.Subscribe(this, [this] {
    ++kills_;
    Fold(Kind::kKill, kills_);
  });
  // The hash takes the life sent with the event; goal_hits_ only feeds the count.
  hub.Ac_GoalLife.Subscribe(this, [this](int life) {
    ++goal_hits_;
    Fold(Kind::kGoal, life);
  });
  // At each wave's end the board itself goes in: which card stands where at which star.
  engine::Handle<Battle_Hub> watched(&hub);
  hub.WaveAction.Subscribe(this, [this, watched] {
    const Battle_Hub* h = watched.Get();
    if (!h) return;
    Fold(Kind::kWaveEnd, h->Wave_Count);
    // Units are folded in list order, so the same board listed differently changes the hash. Card
    // 7 at star 2, zone 1, tile 5 packs to 0x702001005.
    if (const Tower_Ctr* units = h->Tower_Ctr.Get())
      for (const auto& handle : units->Tower_List)
        if (const Tower* unit = handle.Get())
          Fold((uint64_t(unit->DevelopIdx) << 32) | (uint64_t(unit->TowerStar) << 24) |
               (uint64_t(unit->Zone_Index) << 12) | uint64_t(unit->Tile_Index & 0xfff));
  });
}

std::string Battle_Digest::Hex() const {
  return fmt::format("{:016x}", hash_);
}

void Battle_Digest::Fold(Kind kind, int64_t value) {
  Fold(world().time().frame);
  // The kind sits in the top byte; a negative value flips it, so souls of -5 start with 0xff.
  Fold((uint64_t(kind) << 56) ^ uint64_t(value));
}

void Battle_Digest::Fold(uint64_t word) {
  // Shifting takes the low byte first whatever the machine's byte order.
  for (int i = 0; i < 8; ++i) {
    hash_ ^= (word >> (8 * i)) & 0xffu;
    hash_ *= 1099511628211ull;  // FNV-1a 64 prime
  }
}
