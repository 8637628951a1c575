/*
 * Names are refused by checks that stop at the first failure, with the UTF-8 form screening
 * encoding and length before it passes the converted text to the UTF-16 form; clipping instead
 * repairs and shortens a name without refusing it.
 */
#include "core/records/Nickname_Rules.h"

#include <utf8.h>

#include <iterator>

#include "core/records/Nickname_Filter.h"

std::optional<std::string> NicknameRefusal(std::u16string_view name) {
  if (name.empty()) return "Name_Warring";
  if (name.size() > kNicknameMaxUnits) return "Long_New_NickName";
  for (char16_t refused : {u' ', u'\u3000', u'\\'})
    if (name.find(refused) != std::u16string_view::npos) return "Name_Warring";
  if (core::ContainsFilterWord(name)) return "Name_Warring";
  return std::nullopt;
}

std::optional<std::string> NicknameRefusalUtf8(std::string_view typed) {
  // Must come first, since utf8to16 throws on invalid input.
  if (!utf8::is_valid(typed.begin(), typed.end())) return "Name_Warring";
  // A UTF-8 character of n bytes is at least n / 3 UTF-16 units, so a long text needs no copy.
  if (typed.size() > 3 * kNicknameMaxUnits) return "Long_New_NickName";
  return NicknameRefusal(utf8::utf8to16(typed));
}

std::string ClipNickname(std::string_view name) {
  std::string valid;
  if (!utf8::is_valid(name.begin(), name.end())) {
    utf8::replace_invalid(name.begin(), name.end(), std::back_inserter(valid));
    // The view now points into `valid`, which outlives the loop.
    name = valid;
  }
  std::string clipped;
  size_t units = 0;
  for (auto it = name.begin(); it != name.end();) {
    const auto start = it;
    const uint32_t code_point = utf8::next(it, name.end());
    units += code_point > 0xFFFF ? 2 : 1;
    // A two-unit character arriving at nine units makes eleven and is dropped whole.
    if (units > kNicknameMaxUnits) break;
    clipped.append(start, it);
  }
  return clipped;
}
