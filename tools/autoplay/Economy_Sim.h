#pragma once
// `morvandel-autoplay economy-sim`: a player who buys nothing, day after day, by the game's own
// tables: stage pay and first clears, the login calendar, the daily missions, the star track,
// the daily shop's offers, soul pieces and boxes, and the level-up costs. Each day they
// play a set number of story battles; a stage falls once their cards stand at the level that
// the campaign measured for it (the level table of `campaign`'s JSON lines). It prints a line a
// day and the day on which each part was cleared, and fails when the campaign is not done by
// --max-days. With --play-part every first try at a story stage of that part is a real battle
// of the stage player with the deck and card levels the player owns that day: a lost battle
// is a try that failed, paid as the game pays a loss, and the stage is tried again.

#include <cstdint>
#include <filesystem>
#include <string>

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
    int play_part = 0;   // the part whose stages are played as battles; 0: every try wins
    int speed = 3;       // the battles' speed
    int max_tries = 0;   // above 0: stop and fail once a played stage needs more tries
  };

  // Try `t` of a played stage, on the rolls of seed `s`, is the battle of seed
  // s * kBattleSeeds + t: every seed of the rolls meets battles of its own.
  static constexpr uint64_t kBattleSeeds = 1000;

  static CLI::App& AddTo(CLI::App& app, Options& options);
  // The process's exit code: 1 when the tables or the level table cannot be read, a battle
  // could not be played, a played stage took more than --max-tries, or the campaign is not
  // cleared within --max-days. `self` is this program, which plays the battles as children.
  static int Run(const Options& options, const std::string& self);
};
