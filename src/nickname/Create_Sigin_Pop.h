#pragma once
// The lobby popup in which a new player chooses a nickname, and the home of the name filter
// that both nickname popups apply: the banned-word table and the check of a name against it.

#include <array>
#include <string_view>

class Create_Sigin_Pop {
 public:
  static constexpr size_t kFilterWordCount = 3645;

  // The banned words, as authored (mixed case, never lower-cased in advance). Built from the
  // word lists in src/nickname/words when the game is built; constant for the whole run.
  static const std::array<std::u16string_view, kFilterWordCount> _filterWords;

  // True when either normalised copy of `name` holds a banned word. Copy 0 loses the digits 0 to
  // 8, both lose the filler symbols, and each removal is followed by a trim.
  static bool CheckFilterWords(std::u16string_view name);
};
