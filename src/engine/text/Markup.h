#pragma once
// Colour spans in texts: "<color=#FF5A3C>3</color> stars left". Texts from the table are parsed;
// names that players typed are shown plain, so "<color=...>" in a name stays as typed. A tag
// that is not a well-formed colour span is shown as text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

struct StyledText {
  std::u32string chars;
  std::vector<Color> colors;  // one per char
  // Byte offset in the source text of each char, and the source's length at the end, so that a
  // caret can be put between two bytes of the text being edited.
  std::vector<size_t> source_offsets;
};

// Invalid UTF-8 shows as U+FFFD. `markup` false takes every character as it is.
StyledText ParseMarkup(std::string_view utf8, Color base, bool markup);

// "#RRGGBB" or "#RRGGBBAA"; false when `text` is neither.
bool ParseHexColor(std::string_view text, Color& color);

}  // namespace engine
