#pragma once
// Loads the game's art and keeps it in textures. SVG sources are rasterised at the window's
// scale, so art stays sharp in any window; PNGs load as they are. Small pictures are packed
// into shared atlases so that a frame draws in few batches. Without a window the store still
// knows every sprite's size and pivot (layout and hit-testing need them) but holds no pixels.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

struct SDL_Renderer;

namespace engine {

class TextureStore {
 public:
  // `renderer` may be null (no display): textures are then only sized, never uploaded.
  explicit TextureStore(SDL_Renderer* renderer, float raster_scale = 1.0f);
  ~TextureStore();

  static TextureStore* Instance();
  static void Install(TextureStore* store);

  // A sprite by asset path below assets/art without extension, e.g. "ui/panel" (looked up as
  // .svg, then .png). An unknown name logs once and gives an invalid sprite.
  Sprite Get(std::string_view name);
  // Rasterises all art again, e.g. after the window changed its scale.
  void SetRasterScale(float scale);
  float RasterScale() const;

  // Textures made by code (glyph atlases, generated pictures). Pixels are RGBA, 8 bits each,
  // row by row from the top. Update replaces a rectangle of an existing texture.
  TextureId CreateTexture(int width, int height, const uint32_t* rgba);
  void UpdateTexture(TextureId texture, int x, int y, int width, int height, const uint32_t* rgba);
  void DestroyTexture(TextureId texture);

  // The backend's texture behind an id, for the renderer; null without a window.
  void* NativeTexture(TextureId texture) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
