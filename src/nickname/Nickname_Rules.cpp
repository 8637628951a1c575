/*
 * Checks a nickname and answers with the text key of its refusal, or nothing when it is accepted.
 */
#include "nickname/Nickname_Rules.h"

#include <utf8.h>

#include "nickname/Create_Sigin_Pop.h"

std::optional<std::string> NicknameRefusal(std::u16string_view name) {
  if (name.empty()) return "Name_Warring";
  // Counts UTF-16 units, so a character outside the basic plane, such as an emoji, takes two.
  if (name.size() > kNicknameMaxUnits) return "Long_New_NickName";
  for (char16_t refused : {u' ', u'\u3000', u'\\'})
    if (name.find(refused) != std::u16string_view::npos) return "Name_Warring";
  if (Create_Sigin_Pop::CheckFilterWords(name)) return "Name_Warring";
  return std::nullopt;
}

std::optional<std::string> NicknameRefusalUtf8(std::string_view typed) {
  // Has to come before utf8to16, which throws on malformed input.
  if (!utf8::is_valid(typed.begin(), typed.end())) return "Name_Warring";
  return NicknameRefusal(utf8::utf8to16(typed));
}
