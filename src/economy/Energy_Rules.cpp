/*
 * Works out, from a stored time and the current one, how much energy is due and where the running
 * cycle stands, keeping no state.
 */
#include "economy/Energy_Rules.h"

#include <fmt/format.h>

#include <cmath>

#include "core/records/UserRecord.h"

namespace energy_rules {

CatchUp CatchUpEnergy(std::optional<core::TimeSeconds> stored_start, core::TimeSeconds now,
                      int cap) {
  const core::TimeSeconds start =
      stored_start.value_or(core::ParseTimeText(core::kUnsetTime).value_or(0));
  const double elapsed = double(now - start);
  CatchUp result;
  // With a cap of 30, 150 minutes or more fill it up.
  if (elapsed / 60.0 >= double(kCycleSeconds / 60) * cap) {
    result.fill = true;
    result.cycle_start = now;
    return result;
  }
  // A start in the future (another device's clock) leaves more than one cycle to wait.
  result.remaining = int(kCycleSeconds - std::fmod(elapsed, double(kCycleSeconds)));
  // After 720 seconds two points are credited, 180 seconds remain, and the start to store is now -
  // 120, so the part cycle already waited is not lost.
  result.credit = int(elapsed / kCycleSeconds);
  result.cycle_start = CycleStartFor(result.remaining, now);
  return result;
}

std::string CountdownText(int minutes, int seconds) {
  return fmt::format("{:02} : {:02}", minutes, seconds);
}

bool AdvertRefillsReset(std::optional<core::TimeSeconds> last_reset, core::TimeSeconds now) {
  const core::TimeSeconds last =
      last_reset.value_or(core::ParseTimeText(core::kUnsetTime).value_or(0));
  return !core::SameDate(last, now);
}

}  // namespace energy_rules
