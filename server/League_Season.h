#pragma once
// The league's season clock, kept by the server alone: a running season ends at its stored
// time, its overall ranking is tallied, each ranked player gets the rank rewards of their row
// by mail exactly once, and the next season starts; "State" is written last, since the game
// reloads the league when it changes. A folder that was off for a long time catches up in one
// step, to the season running now.

#include <cstdint>

#include "server/Store.h"

namespace server {

struct SeasonRules {
  int64_t length_seconds = 14 * 24 * 3600;
};

// What one look at the clock did.
enum class SeasonStep { Unchanged, Started, Rolled };

// Brings the season up to `now`: starts one when none is set, and rolls an ended one over.
// Safe to run from several processes on one folder at once.
SeasonStep AdvanceSeason(Store& store, int64_t now, const SeasonRules& rules);

// The operator's early end: the running season ends now and rolls over at once.
Outcome EndSeasonNow(Store& store, int64_t now, const SeasonRules& rules);

}  // namespace server
