#pragma once
// One face of the game's type: Noto Sans CJK, regular or bold, in the design of one language.
// The collection file holds a Japanese, Korean, Simplified Chinese, Traditional Chinese and
// Hong Kong face; English and Korean texts use the Korean face, Japanese texts the Japanese
// one and Traditional Chinese texts the Traditional Chinese one. Metrics come from SDL_ttf and
// need no display. Sizes are in pixels per em (canvas pixels for layout, window pixels for
// glyph pictures).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct _TTF_Font;

namespace engine {

// Values are the face indices in the collection files.
enum class FontFace : uint8_t {
  kJapanese = 0,
  kKorean = 1,
  kSimplifiedChinese = 2,
  kTraditionalChinese = 3
};

class Font {
 public:
  // The face of the game's collection; null, after one logged error, when it cannot be opened.
  static Font* Get(FontFace face, bool bold = false);
  // Closes every font (world teardown, tests).
  static void CloseAll();

  Font(std::string file, int face_index);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool Valid() const { return reference_ != nullptr; }
  // Layout metrics, scaled linearly from one reference size.
  float Advance(char32_t code_point, float size);
  float Ascent(float size) const;
  float Descent(float size) const;  // positive, below the baseline
  float LineHeight(float size) const;
  bool HasGlyph(char32_t code_point) const;

  // The face at an exact pixel size and outline width, for rasterising glyphs; it stays so until
  // the next call asks for another size of plain or of outlined glyphs. One face serves each of
  // the two at every size: a face opened for each size that a text fitted to held the
  // collection's tables again for each.
  _TTF_Font* Raster(int pixel_size, int outline);
  // Ascent of the face at `pixel_size` without outline, in pixels.
  int RasterAscent(int pixel_size);

 private:
  static constexpr int kReferenceSize = 64;
  std::string file_;
  int face_index_;
  _TTF_Font* reference_ = nullptr;
  float ascent_ = 0.0f, descent_ = 0.0f, line_height_ = 0.0f;  // at the reference size
  std::unordered_map<char32_t, float> advances_;
  struct Raster_Face {
    _TTF_Font* font = nullptr;
    int size = 0, outline = 0;
  };
  Raster_Face plain_, outlined_;
};

}  // namespace engine
