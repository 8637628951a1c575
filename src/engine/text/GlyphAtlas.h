#pragma once
// Glyph pictures for texts, rasterised by SDL_ttf at the exact window pixel size and packed
// into shared textures of the texture store, so that a screen of text draws in a few batches.
// Glyphs are white with the coverage in alpha (bytes R, G, B, A); texts tint them. Outlines are
// separate glyphs drawn first, in the outline colour, under the fill.

#include <cstdint>
#include <glm/vec2.hpp>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/text/Font.h"

namespace engine {

class TextureStore;

struct GlyphPicture {
  TextureId texture;  // 0 for glyphs with no pixels (spaces)
  glm::vec2 uv_min{0.0f}, uv_max{0.0f};
  glm::vec2 offset{0.0f};  // window pixels from the pen on the baseline to the top-left, y down
  glm::vec2 size{0.0f};    // window pixels
};

class GlyphAtlas {
 public:
  // The atlas of the installed texture store; null without one.
  static GlyphAtlas* Current();

  explicit GlyphAtlas(TextureStore& store);
  ~GlyphAtlas();

  const GlyphPicture& Get(FontFace face, bool bold, int pixel_size, int outline,
                          char32_t code_point);
  size_t PageCount() const { return pages_.size(); }

 private:
  static constexpr int kPageSize = 1024;
  struct Page {
    TextureId texture;
    int shelf_x = 0, shelf_y = 0, shelf_height = 0;
  };
  GlyphPicture Rasterise(FontFace face, bool bold, int pixel_size, int outline,
                         char32_t code_point);
  bool Place(int width, int height, Page*& page, int& x, int& y);

  TextureStore& store_;
  std::vector<Page> pages_;
  std::unordered_map<uint64_t, GlyphPicture> glyphs_;
};

}  // namespace engine
