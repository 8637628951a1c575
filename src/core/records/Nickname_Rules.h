#pragma once
// The rules a proposed nickname must pass, the same in the first-name popup, the paid change and
// the server's league boards: 1 to 10 UTF-16 units, no space, ideographic space or backslash, and
// no banned word.

#include <optional>
#include <string>
#include <string_view>

inline constexpr size_t kNicknameMaxUnits = 10;

// The text key of the warning when `name` is refused ("Name_Warring" or "Long_New_NickName"),
// nothing when it is accepted exactly as typed. The first rule that fails decides.
std::optional<std::string> NicknameRefusal(std::u16string_view name);
// The same for a name as typed, in UTF-8: text that is not valid UTF-8 is refused as a whole.
std::optional<std::string> NicknameRefusalUtf8(std::string_view typed);
// A name from elsewhere (a ranking reply) made fit to show in a name's place: at most
// kNicknameMaxUnits UTF-16 units of whole characters, invalid UTF-8 replaced.
std::string ClipNickname(std::string_view name);
