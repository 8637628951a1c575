#pragma once
// `morvandel-autoplay first-run`: a new player's first start, from an empty data folder to the
// lobby, by pointer only: title and guest sign-in, the comic, the lesson's steps, the win, the
// starter cards and a typed nickname. It prints one line of JSON whose "result" is "lobby" when
// the player got there with the starter cards granted exactly once and the name taken, and
// whose "last_step" is the last lesson step seen (25, the third wave, before the win; step 26
// follows only a wave that ends there while waves remain); "keep_life" is the keep's life when
// the lesson was last seen. With
// --quit-at the game is quit when the lesson reaches that step (27: at the starter cards, 28: at
// the nickname) and started again on the same data folder, and the player carries on from where
// the game puts them. With --resize the window changes size in the middle of the lesson, as a
// player who drags its edge would have it. With --read the player is paced as a person: it
// pauses that many seconds over each new thing the screen shows and lets the comic play out;
// with it or with --to-battle the line also lists the game seconds spent in each part of the
// start, in order ("parts"). With --to-battle the player goes on from the lobby to stage 1-1's
// battle, and "result" is "battle" once its start buff shows.

#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace CLI {
class App;
}

class First_Run {
 public:
  // Past this the player is stuck: nothing on screen changed for so long.
  static constexpr double kStillSecondsLimit = 240.0;
  static constexpr double kGameSecondsLimit = 1800.0;
  static constexpr int kQuitAtStarterCards = 27;
  static constexpr int kQuitAtNickname = 28;

  struct Options {
    uint64_t seed = 1;
    std::filesystem::path shots;  // empty: no pictures
    bool stray = false;
    int quit_at = -1;
    std::string nickname = "Morvan";
    std::vector<int> window_size;  // width and height; empty: the canvas size
    glm::vec2 window{0.0f, 0.0f};
    // A size the window takes as the lesson asks for its first swap, once the units, their
    // highlights and the drag hand are placed; empty: it keeps its size.
    std::vector<int> resize;
    double read_seconds = 0.0;  // a person's pause over each new tip; 0: no pause
    bool to_battle = false;     // goes on to the first stage's battle
  };

  static CLI::App& AddTo(CLI::App& app, Options& options);
  // The process's exit code: 0 when the run ended, wherever it ended.
  static int Run(const Options& options);
};
