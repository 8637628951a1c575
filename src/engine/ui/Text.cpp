/*
 * Keeps a label's string, its parsed spans and its laid-out glyphs in step, and draws the glyphs.
 * The setters parse at once and mark the layout dirty; Layout() places the glyphs later, when it
 * is asked and the flag or a new box size calls for it. CaretAt and Paint both start from
 * Layout(), then turn its pen positions, which run down from the top of the box, into local space,
 * where y grows upwards.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/text/GlyphAtlas.h"

namespace engine {

void Text::SetText(std::string text) {
  // The mode is compared too: the same string last shown plain still has to be parsed for spans.
  if (markup_ && text == text_) return;
  text_ = std::move(text);
  markup_ = true;
  Reparse();
}

void Text::SetPlainText(std::string text) {
  if (!markup_ && text == text_) return;
  text_ = std::move(text);
  markup_ = false;
  Reparse();
}

void Text::SetColor(Color color) {
  const Color old = GetColor();
  Graphic::SetColor(color);
  // Spans keep their colours; the rest takes the text's. Alpha alone is applied when drawing.
  if (old.r != color.r || old.g != color.g || old.b != color.b) Reparse();
}

void Text::Reparse() {
  const Color c = GetColor();
  styled_ = ParseMarkup(text_, {c.r, c.g, c.b, 1.0f}, markup_);
  dirty_ = true;
}

const TextLayoutResult& Text::Layout() {
  const glm::vec2 box = Rect().LocalRect().size;
  // Style() raises the flag when it hands out its reference, not when a field is written, so take
  // a new reference for each round of changes.
  if (dirty_ || box != laid_out_box_) {
    // Empty offsets are taken as "not parsed yet", as on a label whose setters never ran.
    if (styled_.source_offsets.empty()) Reparse();
    layout_ = LayoutText(styled_, style_, box);
    laid_out_box_ = box;
    dirty_ = false;
  }
  return layout_;
}

glm::vec2 Text::PreferredSize(float max_width) {
  if (styled_.source_offsets.empty()) Reparse();
  TextStyle style = style_;
  // Works on a copy of the style and leaves layout_ alone, so measuring does not disturb what is
  // drawn. Without a limit, wrapping is off and 1e9 stands in as the width.
  style.fit = false;
  style.wrap = style.wrap && max_width > 0.0f;
  const TextLayoutResult r = LayoutText(styled_, style, {max_width > 0.0f ? max_width : 1e9f, 0});
  return r.extent;
}

glm::vec2 Text::CaretAt(size_t offset, float* line_height) {
  const TextLayoutResult& l = Layout();
  const engine::Rect& r = Rect().LocalRect();
  if (line_height) *line_height = l.size * 1.3f * style_.line_spacing;
  auto local = [&](glm::vec2 pen) { return glm::vec2(r.min.x + pen.x, r.Max().y - pen.y); };
  if (l.glyphs.empty()) {
    const float x = style_.horizontal == TextAlign::kStart    ? 0.0f
                    : style_.horizontal == TextAlign::kCenter ? r.size.x * 0.5f
                                                              : r.size.x;
    return local({x, l.lines.empty() ? r.size.y * 0.5f : l.lines[0].baseline});
  }
  // Offsets are bytes. With glyphs from bytes 0, 1 and 4, offset 4 gives the third glyph's pen,
  // and offset 5 falls through to the end of the last glyph.
  for (const LaidOutGlyph& g : l.glyphs)
    if (styled_.source_offsets[g.index] >= offset) return local(g.pen);
  const LaidOutGlyph& last = l.glyphs.back();
  return local({last.pen.x + last.advance, last.pen.y});
}

void Text::Paint(const Painter& p) {
  const TextLayoutResult& l = Layout();
  GlyphAtlas* atlas = GlyphAtlas::Current();
  if (!atlas || l.glyphs.empty()) return;
  const engine::Rect& r = Rect().LocalRect();
  // Glyphs are rasterised for the canvas scale alone; the object's own scale (a pressed
  // button, a popup scaling in) stretches the quads instead of making new pictures.
  const int pixel_size = std::max(1, int(std::lround(l.size * p.pixels_per_unit)));
  // Undoes the rounding of the pixel size: 38 units at 1.3 pixels each make 49.4, rasterised at
  // 49, and 38 / 49 scales the picture back to the laid-out size.
  const float local_per_pixel = l.size / float(pixel_size);
  const int outline =
      outline_width_ > 0.0f ? std::max(1, int(std::lround(outline_width_ * p.pixels_per_unit))) : 0;
  // The outlines of the whole text go down before the first fill, so a glyph's outline cannot
  // cover its neighbour's face. Without an outline the loop starts at the fill pass.
  for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
    const int stroke = pass == 0 ? outline : 0;
    for (const LaidOutGlyph& g : l.glyphs) {
      if (g.code_point == U' ') continue;
      const GlyphPicture& pic =
          atlas->Get(style_.face, style_.bold, pixel_size, stroke, g.code_point);
      if (pic.texture.id == 0) continue;
      const glm::vec2 pen{r.min.x + g.pen.x, r.Max().y - g.pen.y};
      const glm::vec2 top_left = pen + glm::vec2(pic.offset.x, -pic.offset.y) * local_per_pixel;
      const glm::vec2 lo{top_left.x, top_left.y - pic.size.y * local_per_pixel};
      const glm::vec2 hi{top_left.x + pic.size.x * local_per_pixel, top_left.y};
      Color color = pass == 0 ? outline_color_ : styled_.colors[g.index];
      color.a *= p.tint.a;
      p.Quad(pic.texture, lo, hi, pic.uv_min, pic.uv_max, color);
    }
  }
}

}  // namespace engine
