/*
 * Opens font faces on demand and keeps one object per face and weight in a table for the whole
 * process. Each object measures layout metrics through a handle at one reference size and scales
 * them, while Raster opens and resizes separate handles for drawing glyphs. Metrics need an open
 * reference handle, so Get hands out null for a font that failed to open.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {
// The Debian package fonts-noto-cjk installs the collections here.
constexpr const char* kRegularFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kBoldFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

std::array<std::unique_ptr<Font>, 8>& Faces() {
  static std::array<std::unique_ptr<Font>, 8> faces;
  return faces;
}
std::array<bool, 8>& Failed() {
  static std::array<bool, 8> failed{};
  return failed;
}
}  // namespace

Font* Font::Get(FontFace face, bool bold) {
  // Each face takes two neighbouring slots, regular then bold, so bold Traditional Chinese is 3 *
  // 2 + 1 = 7, the last of the eight. A further face value needs larger tables.
  const size_t slot = size_t(face) * 2 + (bold ? 1 : 0);
  auto& font = Faces()[slot];
  if (!font && !Failed()[slot]) {
    font = std::make_unique<Font>(bold ? kBoldFile : kRegularFile, int(face));
    if (!font->Valid()) {
      // Remembering the failure keeps later calls from opening the file and logging again until
      // CloseAll clears the mark.
      Failed()[slot] = true;
      font.reset();
    }
  }
  return font.get();
}

// Pointers handed out by Get dangle after this.
void Font::CloseAll() {
  for (auto& f : Faces()) f.reset();
  Failed().fill(false);
}

Font::Font(std::string file, int face_index) : file_(std::move(file)), face_index_(face_index) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    log::error("text: cannot start SDL_ttf: {}", TTF_GetError());
    return;
  }
  reference_ = TTF_OpenFontIndex(file_.c_str(), kReferenceSize, face_index_);
  if (!reference_) {
    log::error("text: cannot open font {} face {}: {}", file_, face_index_, TTF_GetError());
    return;
  }
  TTF_SetFontKerning(reference_, 1);
  ascent_ = float(TTF_FontAscent(reference_));
  // SDL_ttf gives the descent as a negative number.
  descent_ = float(-TTF_FontDescent(reference_));
  line_height_ = float(TTF_FontLineSkip(reference_));
}

Font::~Font() {
  for (Raster_Face* r : {&plain_, &outlined_})
    if (r->font) TTF_CloseFont(r->font);
  if (reference_) TTF_CloseFont(reference_);
}

float Font::Advance(char32_t code_point, float size) {
  // Advances are cached at the reference size of 64, so one entry serves every size: 32 there
  // gives 16 at size 32. A glyph without metrics counts as half an em.
  auto it = advances_.find(code_point);
  if (it == advances_.end()) {
    int advance = 0;
    if (TTF_GlyphMetrics32(reference_, code_point, nullptr, nullptr, nullptr, nullptr, &advance) !=
        0)
      advance = kReferenceSize / 2;
    it = advances_.emplace(code_point, float(advance)).first;
  }
  return it->second * size / kReferenceSize;
}

float Font::Ascent(float size) const {
  return ascent_ * size / kReferenceSize;
}
float Font::Descent(float size) const {
  return descent_ * size / kReferenceSize;
}
float Font::LineHeight(float size) const {
  return line_height_ * size / kReferenceSize;
}

bool Font::HasGlyph(char32_t code_point) const {
  return TTF_GlyphIsProvided32(reference_, code_point) != 0;
}

_TTF_Font* Font::Raster(int pixel_size, int outline) {
  // Plain and outlined glyphs have a handle each, so a caller can hold both at once without one
  // request changing the other's outline.
  Raster_Face& r = outline > 0 ? outlined_ : plain_;
  if (!r.font) {
    r.font = TTF_OpenFontIndex(file_.c_str(), pixel_size, face_index_);
    if (!r.font) return nullptr;
    TTF_SetFontKerning(r.font, 1);
    TTF_SetFontHinting(r.font, TTF_HINTING_LIGHT);
    r.size = pixel_size;
    r.outline = 0;
  } else if (r.size != pixel_size) {
    if (TTF_SetFontSize(r.font, pixel_size) != 0) return nullptr;
    r.size = pixel_size;
  }
  if (r.outline != outline) {
    TTF_SetFontOutline(r.font, outline);
    r.outline = outline;
  }
  return r.font;
}

int Font::RasterAscent(int pixel_size) {
  _TTF_Font* plain = Raster(pixel_size, 0);
  return plain ? TTF_FontAscent(plain) : pixel_size;
}

}  // namespace engine
