#pragma once
// `morvandel-autoplay stage`: plays one stage battle from the start buff to the end popup with
// the stage player, and prints what happened as one line of JSON: result, waves cleared, stars,
// the keep's life left of its full life, the stage bosses seen and killed, game and wall seconds
// and the battle's digest. A battle that has not ended after an hour of game time is an error
// (exit code 2, its line's result "unfinished").
// With --until the battle is left after that many game seconds, its result "stopped": a look at
// a stage's board, with --shots.

#include <filesystem>
#include <string>
#include <vector>

namespace CLI {
class App;
}

class Stage_Run {
 public:
  static constexpr double kGameSecondsLimit = 3600.0;
  // Pictures are taken this often, in game seconds, and at the start and the end.
  static constexpr double kShotEvery = 15.0;

  struct Options {
    int part = 1;
    int stage = 1;
    int level = 1;                 // every card's level
    std::vector<int> deck;         // card indices; empty: the starter deck
    std::vector<int> card_levels;  // each deck card's own level; empty: all at `level`
    uint64_t seed = 1;
    int speed = 1;
    bool idle = false;
    bool no_merges = false;
    std::filesystem::path shots;  // empty: no pictures
    double until = 0.0;           // above 0: stop after this many game seconds
  };

  // Adds the subcommand, which fills `options` when the command line names it.
  static CLI::App& AddTo(CLI::App& app, Options& options);
  // The process's exit code: 0 when the battle ended, whatever the result.
  static int Run(const Options& options);
};
