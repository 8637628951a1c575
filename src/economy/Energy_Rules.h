#pragma once
// The energy refill as plain rules: one point every five minutes from the stored start of the
// current cycle, caught up for the time the game was closed, and the advert refills of a day.

#include <optional>

#include <string>

#include "core/records/TimeText.h"

namespace energy_rules {

inline constexpr int kCycleSeconds = 300;  // minutes per point (5) times 60
inline constexpr int kAdvertRefills = 5;   // advert refills a day
inline constexpr int kAdvertEnergy = 5;    // energy an advert gives

// What a catch-up does to a counter below the cap.
struct CatchUp {
  bool fill = false;                  // enough time passed to fill up: energy = cap, a new cycle
  int credit = 0;                     // whole cycles that passed (not when filling)
  int remaining = kCycleSeconds;      // seconds left in the current cycle
  core::TimeSeconds cycle_start = 0;  // the cycle start to store
};

// `stored_start` is the stored cycle start, empty when never set (which reads as the unset
// time, long past). `cap` is the cap the refill counts with.
CatchUp CatchUpEnergy(std::optional<core::TimeSeconds> stored_start, core::TimeSeconds now,
                      int cap);

// The cycle start that leaves `remaining` seconds of the cycle at `now`.
inline core::TimeSeconds CycleStartFor(int remaining, core::TimeSeconds now) {
  return now - (kCycleSeconds - remaining);
}

// "04 : 59".
std::string CountdownText(int minutes, int seconds);

// The advert refills are reset to five at the first look on a new day. True when `last_reset`
// falls on another date than `now` (a stored time never set is long ago).
bool AdvertRefillsReset(std::optional<core::TimeSeconds> last_reset, core::TimeSeconds now);

}  // namespace energy_rules
