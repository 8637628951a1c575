#pragma once
// The banned-word filter of nickname checks: the word table and the test of a name against it.
// Plain data and one function, so that the game's popups and the server's league boards judge a
// name alike.

#include <array>
#include <cstddef>
#include <string_view>

namespace core {

inline constexpr size_t kFilterWordCount = 3645;

// The banned words, as authored (mixed case, never lower-cased in advance). Built from the word
// lists in src/nickname/words when the game is built; constant for the whole run.
extern const std::array<std::u16string_view, kFilterWordCount> kFilterWords;

// True when either normalised copy of `name` holds a banned word. Copy 0 loses the digits 0 to 8,
// both lose the filler symbols, and each removal is followed by a trim.
bool ContainsFilterWord(std::u16string_view name);

}  // namespace core
