#pragma once
// `morvandel-autoplay economy`: a player's dealings in the lobby, by pointer, against the game's
// own server: a card swapped into the deck, a box of each way of paying opened, a card levelled
// up, each kind of good bought, each kind of reward claimed. After every step, once nothing is
// on its way, the profile in memory is compared field by field with the record the server
// stored, read from the server's own store; then the game is started again on the same data
// folder and compared once more. It prints one line of JSON with "result": "ok" and the steps
// made, or the first difference (or the step that could not be made) and exit code 1.

#include <cstdint>
#include <filesystem>

namespace CLI {
class App;
}

class Economy_Run {
 public:
  struct Options {
    uint64_t seed = 1;
    std::filesystem::path shots;  // a picture after each step, when set
    bool dump = false;            // list the buttons on screen after each step
  };

  static CLI::App& AddTo(CLI::App& app, Options& options);
  static int Run(const Options& options);
};
