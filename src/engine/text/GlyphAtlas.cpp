#include "engine/text/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/render/TextureStore.h"

namespace engine {

namespace {
constexpr int kPadding = 1;  // empty pixels around each glyph against bleeding

uint64_t KeyOf(FontFace face, bool bold, int pixel_size, int outline, char32_t code_point) {
  return uint64_t(code_point) | uint64_t(uint8_t(face)) << 32 | uint64_t(bold) << 36 |
         uint64_t(std::min(pixel_size, 1023)) << 40 | uint64_t(std::min(outline, 63)) << 50;
}
}  // namespace

GlyphAtlas* GlyphAtlas::Current() {
  static std::unique_ptr<GlyphAtlas> atlas;
  static TextureStore* owner = nullptr;
  TextureStore* store = TextureStore::Instance();
  if (store != owner) {
    // A new store (a new window or world) owns none of the old pages.
    atlas.reset();
    owner = store;
    if (store) atlas = std::make_unique<GlyphAtlas>(*store);
  }
  return atlas.get();
}

GlyphAtlas::GlyphAtlas(TextureStore& store) : store_(store) {}

GlyphAtlas::~GlyphAtlas() {
  // The store may already be gone with its window; it frees its own textures then.
  if (TextureStore::Instance() == &store_)
    for (const Page& page : pages_) store_.DestroyTexture(page.texture);
}

const GlyphPicture& GlyphAtlas::Get(FontFace face, bool bold, int pixel_size, int outline,
                                    char32_t code_point) {
  const uint64_t key = KeyOf(face, bold, pixel_size, outline, code_point);
  auto it = glyphs_.find(key);
  if (it == glyphs_.end())
    it = glyphs_.emplace(key, Rasterise(face, bold, pixel_size, outline, code_point)).first;
  return it->second;
}

bool GlyphAtlas::Place(int width, int height, Page*& page, int& x, int& y) {
  if (width > kPageSize || height > kPageSize) return false;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!pages_.empty()) {
      Page& p = pages_.back();
      if (p.shelf_x + width > kPageSize) {
        p.shelf_y += p.shelf_height;
        p.shelf_x = 0;
        p.shelf_height = 0;
      }
      if (p.shelf_y + height <= kPageSize) {
        page = &p;
        x = p.shelf_x;
        y = p.shelf_y;
        p.shelf_x += width;
        p.shelf_height = std::max(p.shelf_height, height);
        return true;
      }
    }
    std::vector<uint32_t> clear(size_t(kPageSize) * kPageSize, 0u);
    pages_.push_back({store_.CreateTexture(kPageSize, kPageSize, clear.data())});
  }
  return false;
}

GlyphPicture GlyphAtlas::Rasterise(FontFace face, bool bold, int pixel_size, int outline,
                                   char32_t code_point) {
  GlyphPicture picture;
  Font* font = Font::Get(face, bold);
  if (!font || pixel_size <= 0) return picture;
  _TTF_Font* raster = font->Raster(pixel_size, outline);
  _TTF_Font* plain = font->Raster(pixel_size, 0);
  if (!raster || !plain) return picture;
  int min_x = 0;
  TTF_GlyphMetrics32(plain, code_point, &min_x, nullptr, nullptr, nullptr, nullptr);
  SDL_Surface* surface =
      TTF_RenderGlyph32_Blended(raster, code_point, SDL_Color{255, 255, 255, 255});
  if (!surface) return picture;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (!argb) return picture;

  // Crop to the pixels that show.
  int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
  SDL_LockSurface(argb);
  auto alpha_at = [&](int x, int y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                        size_t(y) * argb->pitch);
    return uint8_t(row[x] >> 24);
  };
  for (int y = 0; y < argb->h; ++y)
    for (int x = 0; x < argb->w; ++x)
      if (alpha_at(x, y)) {
        x0 = std::min(x0, x), y0 = std::min(y0, y);
        x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (x1 >= x0) {
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    std::vector<uint32_t> pixels(size_t(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // White, coverage in alpha; written so that the bytes in memory are R, G, B, A.
        pixels[size_t(y) * w + x] = 0x00FFFFFFu | uint32_t(alpha_at(x0 + x, y0 + y)) << 24;
      }
    Page* page = nullptr;
    int px = 0, py = 0;
    if (Place(w + 2 * kPadding, h + 2 * kPadding, page, px, py)) {
      px += kPadding;
      py += kPadding;
      store_.UpdateTexture(page->texture, px, py, w, h, pixels.data());
      picture.texture = page->texture;
      picture.uv_min = glm::vec2(px, py) / float(kPageSize);
      picture.uv_max = glm::vec2(px + w, py + h) / float(kPageSize);
      // The rendered cell starts at the pen (or further left for glyphs that overhang), less
      // the outline, and its baseline sits the plain ascent plus the outline below its top.
      const float origin_x = float(std::min(0, min_x) - outline);
      const float baseline = float(font->RasterAscent(pixel_size) + outline);
      picture.offset = {origin_x + float(x0), float(y0) - baseline};
      picture.size = {float(w), float(h)};
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return picture;
}

}  // namespace engine
