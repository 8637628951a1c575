#pragma once
// `morvandel-autoplay league`: a league run as a player makes it. The game signs in to its own
// server and opens the lobby; the player (15 stars, the given cards) goes to the challenge
// page, taps the league part's banner, joins, presses play, turns the buff cards over, plays
// the run to its end with the stage player and goes home. It prints one line of JSON with
// "result": "ranked" once the lobby's rankings hold the run's time, else "unranked". With
// --shot it also saves a picture of the end popup's result.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace CLI {
class App;
}

class Game_Session;

class League_Run {
 public:
  static constexpr double kGameSecondsLimit = 3600.0;

  struct Options {
    int map = 1;            // league part 1 to 3
    int level = 1;          // every card's level
    std::vector<int> deck;  // card indices; empty: the starter deck
    uint64_t seed = 1;
    std::filesystem::path shot;  // a picture of the run's result, once it has played
  };

  static CLI::App& AddTo(CLI::App& app, Options& options);
  // From the title to the lobby as a guest who has had the lesson and seen the league's opening,
  // waiting for the league data; false when the lobby did not come.
  static bool ReachLobby(Game_Session& session);
  // What the lobby hands a returning player at its start, taken as a player takes it.
  static void TakeLobbyAnnouncements(Game_Session& session);
  // From the lobby into league part `options.map`, by the pointer, as a named player with the
  // story's first part cleared and the cards and deck asked for. A message on failure.
  static std::string Enter(Game_Session& session, const Options& options);
  // 0 when the run ended and was answered, whatever its rank; 1 when the game could not get
  // there; 2 when the run did not end in time.
  static int Run(const Options& options);
};
