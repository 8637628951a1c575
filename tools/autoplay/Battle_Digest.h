#pragma once
// A fingerprint of how a battle went: every change of souls, summon, merge, power-up, kill,
// goal hit and wave end, each with the frame it happened in, folded into one 64-bit hash. Two
// runs with the same digest went the same way; the counts say roughly how.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

class Battle_Hub;

class Battle_Digest final : public engine::Component {
 public:
  // Listens to the events of `hub` from now on.
  void Watch(Battle_Hub& hub);

  uint64_t Value() const { return hash_; }
  std::string Hex() const;
  int Summons() const { return summons_; }
  int Merges() const { return merges_; }
  int PowerUps() const { return power_ups_; }
  int Kills() const { return kills_; }
  int GoalHits() const { return goal_hits_; }

 private:
  enum class Kind : uint8_t { kSouls, kSummon, kMerge, kPowerUp, kKill, kGoal, kWaveEnd };
  void Fold(Kind kind, int64_t value);
  void Fold(uint64_t word);

  uint64_t hash_ = 14695981039346656037ull;  // FNV-1a 64 offset basis
  int summons_ = 0;
  int merges_ = 0;
  int power_ups_ = 0;
  int kills_ = 0;
  int goal_hits_ = 0;
};
