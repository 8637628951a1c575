#pragma once
// `morvandel-autoplay campaign`: plays the story stages one after the other and finds, for
// each, the lowest card level at which the stage player wins most of its seeds. Every battle
// is a child `stage` run of this same program, at most --jobs of them at once. Each stage is
// played with the best deck a player can own by then that its two bans allow. The result is
// one JSON line per stage as it is decided (with the deck of the level found), and a table of all
// of them at the end.

#include <string>
#include <vector>

namespace CLI {
class App;
}

class Campaign_Run {
 public:
  static constexpr int kMinLevel = 1;
  static constexpr int kMaxLevel = 15;

  struct Options {
    std::string parts = "1-5";        // a part or a range of parts
    std::vector<std::string> stages;  // "P-S" each; when given, only these
    int seeds = 3;                    // seeds 1 to N at each level tried
    int jobs = 3;                     // battles at once
    int speed = 3;
    int guess = 1;     // the level tried first on the first stage
    std::string from;  // JSON lines of an earlier campaign: each stage starts at its level
  };

  struct Stage_Id {
    int part = 1;
    int stage = 1;
  };

  // The best deck that a player whose cards stand at `level` can own when reaching the stage,
  // and that the stage's bans (unit type codes) allow: card indices, in slot order.
  static std::vector<int> DeckFor(Stage_Id id, int level, std::pair<int, int> bans);
  // Whether the campaign's decks may hold a card of this unit type: the feed and copy cards
  // stay out, since the stage player never feeds nor copies.
  static bool Deckable(int type);

  static CLI::App& AddTo(CLI::App& app, Options& options);
  // 0 when every stage was won at some level; 1 when one was lost even at the highest.
  static int Run(const Options& options, const std::string& self);
};
