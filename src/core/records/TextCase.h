#pragma once
// Case and white space of UTF-16 text, as the name checks need them. Lower-casing follows the
// Unicode simple case mapping of the scripts a player can type here: Latin with its accented and
// extended letters, Greek, Cyrillic, Armenian, enclosed and full-width letters. Of the system
// languages the game can report, none lower-cases differently (no Turkish dotless i), so the
// device's culture never changes the result.

#include <string>
#include <string_view>

namespace core {

std::u16string LowerCase(std::u16string_view text);

// The Unicode white-space test: the space separators, the line and paragraph separators, the
// controls U+0009 to U+000D and U+0085.
bool IsWhiteSpace(char16_t c);

// `text` without its leading and trailing white space.
std::u16string Trim(std::u16string_view text);

}  // namespace core
