#pragma once
// Loads the game's art and keeps it in textures. SVG sources are rasterised at the window's
// scale, so art stays sharp in any window; PNGs load as they are. Small pictures are packed
// into shared atlases so that a frame draws in few batches. A picture's colours go straight to
// the renderer's texture; the store keeps only the alpha of pages that the hit-flash and glow
// twins are made from, and rasterises the sources again when the scale changes. Without a window
// the store still knows every sprite's size and pivot (layout and hit-testing need them) but holds
// no pixels.
//
// Beside a picture, an optional JSON file of the same name sets its pivot and nine-slice
// borders, in canvas pixels from the bottom-left:
//   ui/panel.svg + ui/panel.json  {"pivot": [0.5, 0.0], "border": [40, 40, 40, 56]}
// ("border" is left, bottom, right, top). A sprite's size is the SVG's width and height
// attributes (or the PNG's pixel size), in canvas pixels.
//
// SVG art is rasterised on worker threads. Get answers at once with the sprite's size and place,
// and the pixels reach the texture later, on the thread that owns the store, in DeliverArt; until
// then the picture is transparent and ArtPending says so.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

struct SDL_Renderer;

namespace engine {

class TextureStore {
 public:
  // `renderer` may be null (no display): textures are then only sized, never uploaded, and
  // nothing is rasterised. `raster_workers` -1 takes as many as the machine can spare; with 0,
  // art is rasterised only inside FinishArt.
  explicit TextureStore(SDL_Renderer* renderer, float raster_scale = 1.0f, int raster_workers = -1);
  ~TextureStore();

  static TextureStore* Instance();
  static void Install(TextureStore* store);
  // Get on the installed store; an empty sprite when none is installed (a test world).
  static Sprite Art(std::string_view name);

  // A sprite by asset path below assets/art without extension, e.g. "ui/panel" (looked up as
  // .svg, then .png). An unknown name logs once and gives an invalid sprite.
  Sprite Get(std::string_view name);
  // Copies the art rasterised since the last call into its textures and uploads it, for at
  // most kDeliverSeconds; the rest follows in the next call. Call once a frame, before drawing.
  void DeliverArt();
  static constexpr double kDeliverSeconds = 0.008;
  // Some art asked for is not in its texture yet.
  bool ArtPending() const;
  // Waits until all art asked for is in its texture, rasterising on this thread too.
  void FinishArt();

  // Art pages that no frame of a scene draws give their pixels back, and are made again from
  // the sources when a frame draws them: the lobby's art does not sit in memory through a
  // battle. BeginScene starts counting what is drawn; ForgetUndrawnArt, some frames later,
  // lets go of every art page (and twin) that no frame drew since.
  void BeginScene();
  void ForgetUndrawnArt();
  // A frame is about to draw from `texture`. True when its pixels had been given back and are
  // now being made again: ArtPending says when they are in.
  bool Want(TextureId texture);

  // An atlas page holds pictures in the order they were first asked for, so a scene may draw a
  // few pictures from many pages and keep them all whole. CompactDrawnArt, some frames into a
  // scene, copies the pictures the scene draws from pages it mostly leaves undrawn onto pages
  // sized to hold just them, and gives those pages back once the copies are in. Sprites keep
  // their own texture and rectangle; Redirect sends what a frame draws of a copied picture to
  // its copy, and notes every picture the frame draws. Twins are made from the page a picture
  // is drawn from: a copy of a picture that flashes or glows lands on a page that keeps its
  // alpha, and its twins are made from there.
  void CompactDrawnArt();
  // Fills `out` with `list`, the triangles of copied pictures moved to their copies, and
  // returns true; returns false, leaving `out` alone, when `list` draws no copied picture.
  bool Redirect(const DrawList& list, DrawList& out);

  // Rasterises all art again, e.g. after the window changed its scale; returns once it is done.
  void SetRasterScale(float scale);
  float RasterScale() const;

  // Textures made by code (glyph atlases, generated pictures). Pixels are RGBA, 8 bits each,
  // row by row from the top. Update replaces a rectangle of an existing texture.
  TextureId CreateTexture(int width, int height, const uint32_t* rgba);
  void UpdateTexture(TextureId texture, int x, int y, int width, int height, const uint32_t* rgba);
  void DestroyTexture(TextureId texture);

  // The backend's texture behind an id, for the renderer; null without a window.
  void* NativeTexture(TextureId texture) const;

  // The white silhouette of a sprite: a rectangle of a twin page whose pixels are white with
  // the sprite's alpha. Hit flashes draw it over the sprite. Twin pages hold only the sprites
  // that flash or glow, each once, rather than a copy of every page they come from.
  Sprite Silhouette(const Sprite& sprite);
  // A soft white glow of the sprite's shape, kGlowMargin canvas pixels larger on every side and
  // with the pivot moved to match. Outline glows draw it tinted, behind the sprite.
  Sprite Glow(const Sprite& sprite);
  static constexpr float kGlowMargin = 16.0f;

  // Art below this size in both directions shares atlas pages of kPageSize canvas pixels.
  static constexpr int kPageSize = 2048;
  static constexpr int kLargestPacked = 1024;
  // Texture pages in use (atlas pages, large pictures, code-made textures), for tests and tools.
  int TextureCount() const;
  // Bytes of pixels kept in memory beside the renderer's textures: one alpha byte a pixel of
  // every code-made texture and of every page that is still being filled or has twins.
  size_t PixelBytesHeld() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
