#pragma once
// `morvandel-autoplay tour`: a player's walk through the title and every page and popup of the
// lobby, by pointer, in one of the four languages and a window of any size, with a picture of
// each screen at that size. The walk starts as a new player on a device that has already played
// the lesson, so the title leads to the lobby. It fails (exit code 1, each fault on a line of its
// own) when a screen shows a raw text key, asks for a picture that does not exist or has a text
// that overflows its box, and when a step of the walk cannot be made. Each text that reads under
// 4.5:1 against what lies behind it is listed too (UNREADABLE lines), and fails the walk with
// --readable. The screens are the table
// of Tour_Visit.h.

#include <filesystem>
#include <string>
#include <vector>

namespace CLI {
class App;
}

class Tour_Run {
 public:
  // Every visit lets its screen settle this long (popups scale in) before it is looked at.
  static constexpr double kSettleSeconds = 1.2;

  struct Options {
    std::filesystem::path out;
    std::string language = "en";  // en, ko, ja or zh
    std::string only;             // a visit's name: stop after it
    bool dump = false;            // list each screen's buttons
    bool readable = false;        // an unreadable text is a fault too
    uint64_t seed = 1;
    std::vector<int> window;  // width and height in pixels; empty: the canvas size
  };

  // Adds the subcommand, which fills `options` when the command line names it.
  static CLI::App& AddTo(CLI::App& app, Options& options);
  // The process's exit code: 0 when every visit was made and no screen had a fault.
  static int Run(const Options& options);
};
