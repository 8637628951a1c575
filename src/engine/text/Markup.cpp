/*
 * Splits marked-up text into characters, colours and byte offsets that grow in step. ParseMarkup
 * looks for tags and leaves plain text pending; an accepted tag first flushes that text through
 * Append in the current colour, then changes the colour stack.
 */
#include "engine/text/Markup.h"

#include <utf8.h>

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void Append(StyledText& out, std::string_view text, size_t offset, Color color) {
  auto it = text.begin();
  while (it != text.end()) {
    const size_t at = offset + size_t(it - text.begin());
    char32_t cp = 0xFFFD;
    try {
      cp = utf8::next(it, text.end());
    } catch (const utf8::exception&) {
      ++it;  // a broken byte shows as a replacement character
    }
    out.chars.push_back(cp);
    out.colors.push_back(color);
    out.source_offsets.push_back(at);
  }
}
}  // namespace

bool ParseHexColor(std::string_view text, Color& color) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[c] = float(hi * 16 + lo) / 255.0f;
  }
  // Written only once every digit has proved valid, so a failed call leaves the caller's colour
  // alone.
  color = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

StyledText ParseMarkup(std::string_view utf8, Color base, bool markup) {
  StyledText out;
  out.chars.reserve(utf8.size());
  // The base colour stays at the bottom, so a surplus closing tag pops nothing and shows as text.
  std::vector<Color> stack{base};
  size_t i = 0, plain_start = 0;
  auto flush = [&](size_t end) {
    Append(out, utf8.substr(plain_start, end - plain_start), plain_start, stack.back());
  };
  while (markup && i < utf8.size()) {
    if (utf8[i] != '<') {
      ++i;
      continue;
    }
    const size_t close = utf8.find('>', i);
    if (close == std::string_view::npos) break;
    const std::string_view tag = utf8.substr(i + 1, close - i - 1);
    Color color;
    if (tag.starts_with("color=") && ParseHexColor(tag.substr(6), color)) {
      // Flushing must come before the stack changes, or the text ahead of the tag would take the
      // new colour.
      flush(i);
      stack.push_back(color);
    } else if (tag == "/color" && stack.size() > 1) {
      flush(i);
      stack.pop_back();
    } else {
      // Only this "<" is passed over, so a valid tag that starts right after it is still found.
      ++i;
      continue;
    }
    i = plain_start = close + 1;
  }
  // Covers the whole text when markup is off; a span left open keeps its colour to the end.
  flush(utf8.size());
  out.source_offsets.push_back(utf8.size());
  return out;
}

}  // namespace engine
