#include "core/records/TextCase.h"

namespace core {

namespace {

char16_t LowerOf(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? c + 32 : c;
  // Latin-1: À to Þ, except the multiplication sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  // Latin Extended-A pairs capital then small, with two runs where the capital is odd.
  if (c >= 0x0100 && c <= 0x017F) {
    if (c == 0x0130) return u'i';    // İ
    if (c == 0x0178) return 0x00FF;  // Ÿ
    const bool odd_run = (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
    if (odd_run) return (c % 2 == 1) ? c + 1 : c;
    if (c == 0x0138 || c == 0x0149 || c == 0x017F) return c;
    return (c % 2 == 0) ? c + 1 : c;
  }
  // Latin Extended-B and Additional, Cyrillic supplement: the plain alternating pairs.
  if ((c >= 0x01CD && c <= 0x01DC) && c % 2 == 1) return c + 1;
  if ((c >= 0x1E00 && c <= 0x1E95) || (c >= 0x1EA0 && c <= 0x1EFF) ||
      (c >= 0x0460 && c <= 0x0481) || (c >= 0x048A && c <= 0x04BF) || (c >= 0x04D0 && c <= 0x052F))
    return (c % 2 == 0) ? c + 1 : c;
  // Greek.
  if (c >= 0x0391 && c <= 0x03AB && c != 0x03A2) return c + 32;
  if (c == 0x0386) return 0x03AC;
  if (c >= 0x0388 && c <= 0x038A) return c + 37;
  if (c == 0x038C) return 0x03CC;
  if (c == 0x038E || c == 0x038F) return c + 63;
  // Cyrillic.
  if (c >= 0x0410 && c <= 0x042F) return c + 32;
  if (c >= 0x0400 && c <= 0x040F) return c + 80;
  // Armenian.
  if (c >= 0x0531 && c <= 0x0556) return c + 48;
  // Circled and full-width Latin letters.
  if (c >= 0x24B6 && c <= 0x24CF) return c + 26;
  if (c >= 0xFF21 && c <= 0xFF3A) return c + 32;
  return c;
}

}  // namespace

std::u16string LowerCase(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) c = LowerOf(c);
  return out;
}

bool IsWhiteSpace(char16_t c) {
  if (c >= 0x0009 && c <= 0x000D) return true;
  switch (c) {
    case 0x0020:
    case 0x0085:
    case 0x00A0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

std::u16string Trim(std::u16string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsWhiteSpace(text[begin])) ++begin;
  while (end > begin && IsWhiteSpace(text[end - 1])) --end;
  return std::u16string(text.substr(begin, end - begin));
}

}  // namespace core
