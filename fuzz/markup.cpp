// The text renderer's readers of a text: the colour tags, the number patterns of the text
// table ("Gold {0:N0}") and the layout of the styled result in a box of any size.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FuzzInput.h"
#include "engine/text/Format.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"

namespace {

void Check(bool holds, const char* what) {
  if (holds) return;
  fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

void ParseAndLayOut(const std::string& text, bool markup, uint8_t shape) {
  const engine::StyledText styled = engine::ParseMarkup(text, {1, 1, 1, 1}, markup);
  Check(styled.colors.size() == styled.chars.size(), "a colour per character");
  Check(styled.source_offsets.size() == styled.chars.size() + 1, "an offset per character");
  for (size_t i = 1; i < styled.source_offsets.size(); ++i)
    Check(styled.source_offsets[i - 1] < styled.source_offsets[i], "offsets rise");
  Check(styled.source_offsets.back() == text.size(), "the last offset ends the text");
  if (!markup) Check(styled.chars.size() <= text.size(), "no more characters than bytes");

  engine::TextStyle style;
  style.wrap = shape & 1;
  style.fit = shape & 2;
  style.horizontal = engine::TextAlign((shape >> 2) % 3);
  style.face = engine::FontFace((shape >> 4) % 4);
  const float width = float((shape >> 6) * 150);  // 0, a narrow, a middle and a wide box
  const engine::TextLayoutResult layout = engine::LayoutText(styled, style, {width, 300.0f});
  for (const engine::LaidOutGlyph& glyph : layout.glyphs)
    Check(glyph.index < styled.chars.size(), "glyphs come from the text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::SilenceLog(), true);
  (void)quiet;
  const fuzz::Input input = fuzz::Split(data, size, 3);
  const uint8_t shape = size > 1 ? data[1] : 0;
  switch (input.reader) {
    case 0:
      ParseAndLayOut(input.text, true, shape);
      break;
    case 1:
      ParseAndLayOut(input.text, false, shape);
      break;
    case 2:
      (void)engine::Format(input.text, 1234567, -2.5f, 0.125, "Kessrin", true);
      break;
  }
  return 0;
}
