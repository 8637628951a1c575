#pragma once
// `morvandel-autoplay monkey`: a careless player who presses, drags, types, goes back, resizes
// the window and changes the battle's speed at random through every screen, for the given game
// minutes on the virtual clock, over a connection that loses some answers and holds others back
// past the game's waits. A quit asked for in the game starts it again on the same data folder,
// as a player would. It prints one line of JSON: "result" is "ok", or "fail" with the reason,
// the seed and the game minute of the first fault: a crash or sanitizer report, a screen that
// nothing changes (Monkey_Watch.h), a negative balance, or a settled profile that differs from
// the record the server stored.

#include <cstdint>
#include <string>

namespace CLI {
class App;
}

class Monkey_Run {
 public:
  struct Options {
    double minutes = 10.0;
    uint64_t seed = 1;
    // "fresh": an empty data folder, so the title, the comic and the lesson come first;
    // "played": a player past the lesson with the first part of the story won and savings.
    std::string from = "fresh";
    double drop = 0.04;   // share of the server's answers lost on the way
    double delay = 0.04;  // share held back past the game's ten-second waits
  };

  static CLI::App& AddTo(CLI::App& app, Options& options);
  // 0 when the line says "ok", 1 when it says "fail", 2 when the game could not start.
  static int Run(const Options& options);
};
