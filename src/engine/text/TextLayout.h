#pragma once
// Lays a styled text out in a box: lines broken at spaces and between CJK characters, a word
// wider than the box broken between letters, explicit line breaks kept, lines aligned. With
// fitting on, the size shrinks until the text fits the box, but never below the minimum size;
// a text that overflows even then is cut where the box ends and closed with an ellipsis.
// Works without a display: only the font's metrics are needed.

#include <glm/vec2.hpp>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace engine {

enum class TextAlign : uint8_t { kStart, kCenter, kEnd };

struct TextStyle {
  FontFace face = FontFace::kKorean;
  bool bold = false;
  float size = 40.0f;      // canvas pixels per em
  float min_size = 26.0f;  // fitting never goes below this
  bool wrap = true;
  bool fit = false;
  // Wrapped lines are made as even as the same number of lines allows, so that a paragraph
  // does not end on one lone word; the lines still sit in the whole box.
  bool balance = false;
  float line_spacing = 1.0f;
  TextAlign horizontal = TextAlign::kCenter;
  TextAlign vertical = TextAlign::kCenter;
};

struct LaidOutGlyph {
  char32_t code_point = 0;
  uint32_t index = 0;   // into the styled text's chars
  glm::vec2 pen{0.0f};  // on the baseline, from the box's top-left, y down
  float advance = 0.0f;
};

struct TextLayoutResult {
  std::vector<LaidOutGlyph> glyphs;
  struct Line {
    uint32_t first_glyph = 0, glyph_count = 0;
    float width = 0.0f;
    float baseline = 0.0f;
  };
  std::vector<Line> lines;
  float size = 0.0f;  // the size used, after fitting
  glm::vec2 extent{0.0f};
  bool fits = true;        // false when even the minimum size overflows the box
  bool truncated = false;  // the text was cut to fit, and ends in an ellipsis
};

TextLayoutResult LayoutText(const StyledText& text, const TextStyle& style, glm::vec2 box);

// Whether a line may break before this character without a space (ideographs, kana, Hangul).
bool BreaksFreely(char32_t code_point);

}  // namespace engine
