#include "core/records/Nickname_Filter.h"

#include <string>

#include "core/records/TextCase.h"

namespace core {
namespace {

// Characters players put between the letters of a word to hide it; the filter looks through them.
constexpr std::array<std::u16string_view, 17> kIgnoredSymbols = {
    u" ", u"@", u"#", u"$", u"%", u"!",      u"\\", u"/", u":",
    u"?", u"<", u">", u"|", u".", u"\u3161", u"-",  u"_"};

void RemoveAll(std::u16string& text, std::u16string_view piece) {
  for (size_t at = text.find(piece); at != std::u16string::npos; at = text.find(piece, at))
    text.erase(at, piece.size());
}

void RemoveAndTrim(std::u16string& text, std::u16string_view piece) {
  RemoveAll(text, piece);
  text = Trim(text);
}

}  // namespace

bool ContainsFilterWord(std::u16string_view name) {
  std::array<std::u16string, 2> copies = {LowerCase(name), LowerCase(name)};
  // Digits 0 to 8 go from the first copy only, so a word spelled with digits is still found in
  // the second. Nine stays: it is not part of any respelling.
  for (char16_t digit = u'0'; digit <= u'8'; ++digit)
    RemoveAndTrim(copies[0], std::u16string_view(&digit, 1));
  for (std::u16string& copy : copies)
    for (std::u16string_view symbol : kIgnoredSymbols) RemoveAndTrim(copy, symbol);

  for (std::u16string_view word : kFilterWords) {
    const std::u16string lower = LowerCase(word);
    if (copies[0].find(lower) != std::u16string::npos) return true;
    if (copies[1].find(lower) != std::u16string::npos) return true;
  }
  return false;
}

}  // namespace core
