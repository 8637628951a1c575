#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Lines are this many ems apart at line spacing 1, tighter than the face's own line gap, which
// is made for running text rather than labels.
constexpr float kLineHeightEm = 1.3f;
// The middle of capitals and ideographs above the baseline, in ems: a line's middle sits there.
constexpr float kMiddleEm = 0.37f;
// Without the face, layout still works with a plain guess at the widths.
constexpr float kFallbackAdvanceEm = 0.55f;

bool NoBreakBefore(char32_t c) {
  switch (c) {
    case U'、':
    case U'。':
    case U'，':
    case U'．':
    case U'！':
    case U'？':
    case U'）':
    case U'」':
    case U'』':
    case U'〉':
    case U'》':
    case U'】':
    case U'ー':
    case U'…':
    case U'!':
    case U'?':
    case U',':
    case U'.':
    case U')':
    case U':':
    case U';':
      return true;
    default:
      return false;
  }
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

bool IsHiragana(char32_t c) {
  return c >= 0x3041 && c <= 0x309F;
}

// Where Japanese and Chinese read as a new phrase: after a space or a stop, before an opening
// bracket, and where a run of hiragana (particles, verb endings) gives way to a new word in
// kanji, katakana or Latin. Breaking there keeps words such as 終了 or 挑戦しますか whole.
bool StartsPhrase(char32_t prev, char32_t c) {
  switch (prev) {
    case U'、':
    case U'。':
    case U'，':
    case U'：':
    case U'！':
    case U'？':
    case U'」':
    case U'』':
    case U'）':
    case U'】':
      return true;
    default:
      break;
  }
  switch (c) {
    case U'「':
    case U'『':
    case U'（':
    case U'【':
      return true;
    default:
      break;
  }
  return IsSpace(prev) || (IsHiragana(prev) && !IsHiragana(c) && BreaksFreely(c));
}

// A line broken at a phrase keeps at least this share of the box; shorter, it breaks as late
// as it may instead.
constexpr float kShortestPhraseLine = 0.55f;

struct Builder {
  const StyledText& text;
  const TextStyle& style;
  float size;
  float box_width;
  Font* font;
  TextLayoutResult out;

  float Advance(char32_t c) {
    if (c == U'\t') c = U' ';
    return font ? font->Advance(c, size) : size * kFallbackAdvanceEm;
  }
  bool MayBreakBefore(uint32_t g) const {
    const auto& glyphs = out.glyphs;
    if (g == 0 || g >= glyphs.size()) return false;
    const char32_t c = glyphs[g].code_point, prev = glyphs[g - 1].code_point;
    if (IsSpace(c) || NoBreakBefore(c)) return false;
    return IsSpace(prev) || BreaksFreely(c) || BreaksFreely(prev);
  }
  bool StartsPhraseAt(uint32_t g) const {
    return StartsPhrase(out.glyphs[g - 1].code_point, out.glyphs[g].code_point);
  }
  void EndLine(uint32_t end) {
    auto& line = out.lines.back();
    line.glyph_count = end - line.first_glyph;
    float width = 0.0f;
    for (uint32_t g = line.first_glyph; g < end; ++g)
      if (!IsSpace(out.glyphs[g].code_point))
        width = std::max(width, out.glyphs[g].pen.x + out.glyphs[g].advance);
    line.width = width;
  }
  void Run() {
    out.lines.push_back({0, 0, 0.0f, 0.0f});
    float pen = 0.0f;
    for (uint32_t i = 0; i < text.chars.size(); ++i) {
      const char32_t c = text.chars[i];
      if (c == U'\n') {
        EndLine(uint32_t(out.glyphs.size()));
        out.lines.push_back({uint32_t(out.glyphs.size()), 0, 0.0f, 0.0f});
        pen = 0.0f;
        continue;
      }
      if (c == U'\r') continue;
      const float advance = Advance(c);
      const uint32_t here = uint32_t(out.glyphs.size());
      out.glyphs.push_back({c, i, {pen, 0.0f}, advance});
      pen += advance;
      const uint32_t first = out.lines.back().first_glyph;
      if (!style.wrap || box_width <= 0.0f || IsSpace(c) || pen <= box_width + 0.01f ||
          here == first)
        continue;
      // Too wide: break at the last phrase start that leaves the line long enough, else at the
      // last opportunity on this line, else before this character.
      uint32_t at = here;
      while (at > first && !(MayBreakBefore(at) && StartsPhraseAt(at))) --at;
      if (at == first || out.glyphs[at].pen.x < box_width * kShortestPhraseLine) {
        at = here;
        while (at > first && !MayBreakBefore(at)) --at;
      }
      if (at == first) at = here;
      EndLine(at);
      out.lines.push_back({at, 0, 0.0f, 0.0f});
      const float shift = out.glyphs[at].pen.x;
      for (uint32_t g = at; g < out.glyphs.size(); ++g) out.glyphs[g].pen.x -= shift;
      pen -= shift;
    }
    EndLine(uint32_t(out.glyphs.size()));
  }
};

// Lays the text out at `size`, wrapping at `wrap_width` (the box's width unless narrower).
TextLayoutResult LayoutAt(const StyledText& text, const TextStyle& style, glm::vec2 box, float size,
                          float wrap_width = -1.0f) {
  const float wrap = wrap_width > 0.0f ? std::min(wrap_width, box.x) : box.x;
  Builder b{text, style, size, wrap, Font::Get(style.face, style.bold), {}};
  b.Run();
  TextLayoutResult& out = b.out;
  out.size = size;
  const float line_height = size * kLineHeightEm * style.line_spacing;
  const float height = line_height * float(out.lines.size());
  float width = 0.0f;
  for (const auto& line : out.lines) width = std::max(width, line.width);
  out.extent = {width, height};
  out.fits = width <= box.x + 0.01f && height <= box.y + 0.01f;
  const float top = style.vertical == TextAlign::kStart    ? 0.0f
                    : style.vertical == TextAlign::kCenter ? (box.y - height) * 0.5f
                                                           : box.y - height;
  for (size_t l = 0; l < out.lines.size(); ++l) {
    auto& line = out.lines[l];
    line.baseline = top + line_height * (float(l) + 0.5f) + size * kMiddleEm;
    const float left = style.horizontal == TextAlign::kStart    ? 0.0f
                       : style.horizontal == TextAlign::kCenter ? (box.x - line.width) * 0.5f
                                                                : box.x - line.width;
    for (uint32_t g = line.first_glyph; g < line.first_glyph + line.glyph_count; ++g) {
      out.glyphs[g].pen.x += left;
      out.glyphs[g].pen.y = line.baseline;
    }
  }
  return out;
}
}  // namespace

bool BreaksFreely(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF && c != 0x3000) ||  // CJK radicals to ideographs, kana
         (c >= 0xF900 && c <= 0xFAFF) ||                 // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||                 // full-width forms
         (c >= 0x20000 && c <= 0x2FFFF);                 // rarer ideographs
}

namespace {

// No glyph is narrower than this many ems (a thin space, an "i"), so a fitted box never shows
// more characters than its lines can hold at the minimum size at this width.
constexpr float kNarrowestGlyphEm = 0.2f;
constexpr char32_t kEllipsis = U'\u2026';

// The narrowest wrap that keeps `laid`'s size and number of lines, found by halving: the
// lines come out as even as they can be.
TextLayoutResult Balanced(const StyledText& text, const TextStyle& style, glm::vec2 box,
                          TextLayoutResult laid) {
  if (!style.balance || !style.wrap || !laid.fits || laid.lines.size() < 2 || box.x <= 0.0f)
    return laid;
  const size_t lines = laid.lines.size();
  float lo = 0.0f, hi = box.x;
  for (int step = 0; step < 10 && hi - lo > 1.0f; ++step) {
    const float mid = (lo + hi) * 0.5f;
    TextLayoutResult attempt = LayoutAt(text, style, box, laid.size, mid);
    if (attempt.fits && attempt.lines.size() == lines) {
      hi = mid;
      laid = std::move(attempt);
    } else {
      lo = mid;
    }
  }
  return laid;
}

TextLayoutResult FittedAsWrapped(const StyledText& text, const TextStyle& style, glm::vec2 box);

TextLayoutResult Fitted(const StyledText& text, const TextStyle& style, glm::vec2 box) {
  return Balanced(text, style, box, FittedAsWrapped(text, style, box));
}

TextLayoutResult FittedAsWrapped(const StyledText& text, const TextStyle& style, glm::vec2 box) {
  const float min_size = std::min(style.min_size, style.size);
  TextLayoutResult result = LayoutAt(text, style, box, style.size);
  if (!style.fit || result.fits) return result;
  // The largest whole size that fits, by halving.
  int lo = int(std::ceil(min_size)), hi = int(std::floor(style.size));
  TextLayoutResult best = LayoutAt(text, style, box, float(lo));
  if (!best.fits) return best;
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    TextLayoutResult attempt = LayoutAt(text, style, box, float(mid));
    if (attempt.fits) {
      lo = mid;
      best = std::move(attempt);
    } else {
      hi = mid;
    }
  }
  return best;
}

// The first `count` characters of `text` and an ellipsis in the colour of the one it replaces.
StyledText CutWithEllipsis(const StyledText& text, size_t count) {
  StyledText cut;
  cut.chars.assign(text.chars.begin(), text.chars.begin() + long(count));
  cut.colors.assign(text.colors.begin(), text.colors.begin() + long(count));
  cut.source_offsets.assign(text.source_offsets.begin(), text.source_offsets.begin() + long(count));
  cut.chars.push_back(kEllipsis);
  cut.colors.push_back(text.colors[count]);
  cut.source_offsets.push_back(text.source_offsets[count]);
  return cut;
}

}  // namespace

TextLayoutResult LayoutText(const StyledText& text, const TextStyle& style, glm::vec2 box) {
  if (!style.fit || box.x <= 0.0f || box.y <= 0.0f) return Fitted(text, style, box);
  // A text too long for its box even at the smallest size (a player's message, a name from the
  // server) ends in an ellipsis where the box does, and what could never show is not laid out.
  const float min_size = std::min(style.min_size, style.size);
  const float lines = std::floor(box.y / (min_size * kLineHeightEm * style.line_spacing)) + 1.0f;
  const size_t most = size_t(lines * (box.x / (min_size * kNarrowestGlyphEm) + 1.0f));
  const size_t available = std::min(text.chars.size(), text.colors.size());
  if (available <= most) {
    TextLayoutResult whole = Fitted(text, style, box);
    if (whole.fits || available == 0) return whole;
  }
  // The longest start of the text that fits with its ellipsis, by halving.
  size_t lo = 0, hi = std::min(available, most);
  TextLayoutResult best = Fitted(CutWithEllipsis(text, 0), style, box);
  while (hi - lo > 1) {
    const size_t mid = (lo + hi) / 2;
    TextLayoutResult attempt = Fitted(CutWithEllipsis(text, mid), style, box);
    if (attempt.fits) {
      lo = mid;
      best = std::move(attempt);
    } else {
      hi = mid;
    }
  }
  best.truncated = true;
  return best;
}

}  // namespace engine
