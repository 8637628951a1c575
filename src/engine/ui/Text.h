#pragma once
// A label: text laid out in its rectangle with wrapping, alignment, an optional outline (text
// over art is always outlined) and shrinking to fit. Texts from the table may carry colour
// spans; a name a player typed is set with SetPlainText and is never parsed.

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text final : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  // Parses colour spans.
  void SetText(std::string text);
  // Shows every character as it is.
  void SetPlainText(std::string text);
  bool Markup() const { return markup_; }

  TextStyle& Style() {
    dirty_ = true;
    return style_;
  }
  const TextStyle& GetStyle() const { return style_; }
  void SetOutline(float width, Color color) {
    outline_width_ = width;
    outline_color_ = color;
  }
  float OutlineWidth() const { return outline_width_; }
  Color OutlineColor() const { return outline_color_; }

  void SetColor(Color color) override;

  // The layout for the current rectangle (laid out again when anything changed).
  const TextLayoutResult& Layout();
  // The size the text takes at its style's size, wrapped at `max_width` (0: no limit).
  glm::vec2 PreferredSize(float max_width);
  // Where a caret before byte `offset` of the text goes, in local space: the baseline point
  // and the line's height.
  glm::vec2 CaretAt(size_t offset, float* line_height = nullptr);

 protected:
  void Paint(const Painter& painter) override;

 private:
  void Reparse();

  std::string text_;
  bool markup_ = true;
  TextStyle style_;
  float outline_width_ = 0.0f;
  Color outline_color_{0.0f, 0.0f, 0.0f, 1.0f};
  StyledText styled_;
  TextLayoutResult layout_;
  glm::vec2 laid_out_box_{-1.0f};
  bool dirty_ = true;
};

}  // namespace engine
