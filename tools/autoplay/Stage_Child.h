#pragma once
// A `stage` battle played as a child process of this same program: `campaign` runs several at
// once to measure the card level a stage asks for, `economy-sim` one at a time to play the
// simulated player's first tries. The child prints one JSON line (see Stage_Run.h) and exits.

#include <sys/types.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace stage_child {

struct Battle {
  int part = 1;
  int stage = 1;
  std::vector<int> deck;         // card indices, in slot order
  int level = 1;                 // the level of every card
  std::vector<int> card_levels;  // when not empty, each deck card's own level
  uint64_t seed = 1;
  int speed = 3;
};

// The command line of the `stage` run that plays `battle`.
std::vector<std::string> Args(const Battle& battle);

// Starts `self` with `args`, its output in `out` and `out`.err. Its temporary folders go under
// `temp`, so that a battle stopped early leaves nothing behind once `temp` is removed. -1 when
// the process could not be started.
pid_t Spawn(const std::string& self, const std::vector<std::string>& args,
            const std::filesystem::path& out, const std::filesystem::path& temp);

// The battle's JSON line: the last line of its output that holds one (the log shares it); null
// when there is none.
nlohmann::json ResultOf(const std::string& output);

std::string ReadAll(const std::filesystem::path& file);

// Plays `battle` to its end and waits for it. The child's JSON line (its result "unfinished"
// when the battle ran out of game time), or null with `error` set when it could not start,
// failed or printed no result.
nlohmann::json Play(const std::string& self, const Battle& battle,
                    const std::filesystem::path& folder, std::string& error);

}  // namespace stage_child
