/*
 * Checks the energy refill arithmetic and the daily advert reset as plain functions: each time is
 * passed in, so no clock, world or server is needed. A refill cycle lasts 300 seconds.
 */
#include "economy/Energy_Rules.h"

#include <gtest/gtest.h>

#include "core/records/TimeText.h"

namespace {

constexpr core::TimeSeconds kNow = 1'700'000'000;

TEST(EnergyRules, CatchUpCreditsWholeCyclesAndKeepsTheOneRunning) {
  const struct {
    const char* name;
    std::optional<core::TimeSeconds> start;
    int cap;
    bool fill;
    int credit, remaining;
  } cases[] = {
      {"never set", std::nullopt, 30, true, 0, 300},
      {"ten seconds in the future", kNow + 10, 30, false, 0, 310},
      {"12 min 30 s ago", kNow - 750, 30, false, 2, 150},
      {"7 min ago", kNow - 420, 30, false, 1, 180},
      {"149 min ago at cap 30", kNow - 149 * 60, 30, false, 29, 60},
      {"150 min ago at cap 30", kNow - 150 * 60, 30, true, 0, 300},
      {"150 min ago at cap 50", kNow - 150 * 60, 50, false, 30, 300},
  };
  for (const auto& c : cases) {
    const auto step = energy_rules::CatchUpEnergy(c.start, kNow, c.cap);
    EXPECT_EQ(step.fill, c.fill) << c.name;
    // A fill restarts the cycle at the current time, and the row's credit and remaining columns
    // are not compared.
    if (c.fill) {
      EXPECT_EQ(step.cycle_start, kNow) << c.name;
      continue;
    }
    EXPECT_EQ(step.credit, c.credit) << c.name;
    EXPECT_EQ(step.remaining, c.remaining) << c.name;
    // The running cycle keeps its elapsed part: 750 s is two cycles plus 150 s, so the start moves
    // to kNow - 150. A start 10 s ahead has 310 s remaining and stays at kNow + 10.
    EXPECT_EQ(step.cycle_start, kNow - (300 - c.remaining)) << c.name;
  }
  EXPECT_EQ(energy_rules::CountdownText(2, 30), "02 : 30");
  EXPECT_EQ(energy_rules::CountdownText(5, 10), "05 : 10");
}

TEST(EnergyRules, AdvertRefillsResetOnAnyOtherDate) {
  const auto at = [](const char* text) { return *core::ParseTimeText(text); };
  EXPECT_TRUE(energy_rules::AdvertRefillsReset(std::nullopt, at("03/05/2026 10:00:00")));
  // Two seconds apart but across midnight: the date decides, not the time elapsed.
  EXPECT_TRUE(
      energy_rules::AdvertRefillsReset(at("03/04/2026 23:59:59"), at("03/05/2026 00:00:01")));
  EXPECT_FALSE(
      energy_rules::AdvertRefillsReset(at("03/05/2026 00:00:00"), at("03/05/2026 23:59:59")));
  // The 5th of a later month or year is another day.
  EXPECT_TRUE(
      energy_rules::AdvertRefillsReset(at("03/05/2026 08:00:00"), at("04/05/2026 09:00:00")));
  EXPECT_TRUE(
      energy_rules::AdvertRefillsReset(at("03/05/2025 08:00:00"), at("03/05/2026 09:00:00")));
}

}  // namespace
