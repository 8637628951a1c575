#pragma once
// `morvandel-autoplay economy-sim`: a player who buys nothing, day after day, by the game's own
// tables: stage pay and first clears, the login calendar, the daily missions, the star track,
// the daily shop's offers, soul pieces and boxes, and the level-up costs. Each day they
// play a set number of story battles; a stage falls once their cards stand at the level that
// the campaign measured for it (the level table of `campaign`'s JSON lines). It prints a line a
// day and the day on which each part was cleared, and fails when the campaign is not done by
// --max-days.

#include <cstdint>
#include <filesystem>

namespace CLI {
class App;
}

class Economy_Sim {
 public:
  static constexpr int kParts = 5;

  struct Options {
    std::filesystem::path levels;  // JSON lines with "part", "stage" and "level"
    int days = 400;                // how long to play at most
    int battles = 10;              // story battles a day
    int refreshes = 2;             // advert refreshes of the daily shop a day
    uint64_t seed = 1;
    int max_days = 0;    // stop and fail unless the campaign is cleared by this day; 0: never
    bool quiet = false;  // only the summary
  };

  static CLI::App& AddTo(CLI::App& app, Options& options);
  // The process's exit code: 1 when the tables or the level table cannot be read, or the
  // campaign is not cleared within --max-days.
  static int Run(const Options& options);
};
