#pragma once
// Draws the world each frame. It collects the visible drawables of active objects, orders them
// by sorting layer, then order, then tree order (a parent before its children, siblings in
// order), and builds one draw list in window pixels: the world layers through the main camera
// (the first active camera in tree order), SortingLayer::kUi through the canvas transform of
// the nearest DrawScope above each drawable (see DrawScope.h). With a renderer it then submits
// the list, one SDL_RenderGeometry call per batch (batches that nothing between them overlaps
// are merged first: DrawList::MergeDisjointBatches). Without one the list is still built, so
// layout and the cost of drawing can be measured headless.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

struct SDL_Renderer;

namespace engine {

class TextureStore;

class RenderSystem final : public System {
 public:
  struct Stats {
    int drawables = 0;   // drawables asked to draw
    int draw_calls = 0;  // geometry submissions (batches) of the last submitted frame
    int vertices = 0;
    int triangles = 0;
  };

  // `renderer` may be null (no display).
  RenderSystem(TextureStore& store, SDL_Renderer* renderer);

  // The drawable area in pixels; the app sets it at start and on every resize.
  void SetWindowSize(glm::vec2 pixels);
  glm::vec2 WindowSize() const { return window_; }
  // Where the game draws inside the window (see Camera::ViewportFor).
  glm::vec4 Viewport() const { return viewport_; }
  // The camera of the last frame drawn (or of the last resize); null when there is none.
  Camera* MainCamera() const { return camera_.Get(); }

  // Collects and orders the drawables and fills List().
  void Build(World& world);
  // Clears the window and draws List(); does nothing without a renderer.
  void Submit();
  // Both, as the app's draw hook, once the art rasterised so far is in its textures. While art
  // is still being made it waits for it, unless holding is on: then nothing is submitted and
  // the last picture stays on screen (Held), so a window never shows a half-made scene and its
  // frames keep coming.
  void Draw(World& world);
  void SetHoldWhileArtPending(bool hold) { hold_for_art_ = hold; }
  // The last Draw submitted nothing, waiting for art.
  bool Held() const { return held_; }

  // Art rasterised on workers reaches its textures each frame, drawn or not.
  void OnLateFrame(World& world) override;

  const DrawList& List() const { return list_; }
  const Stats& LastStats() const { return stats_; }

  // What each drawable added to List() in the last Build, in draw order: its vertices, and the
  // whole pixels that the clip in force let through (min x, min y, max x, max y; max exclusive).
  // Tools use it to tell what of a drawable's geometry a player sees.
  struct Drawn {
    const Drawable* drawable;
    uint32_t first_vertex;
    uint32_t end_vertex;
    glm::vec4 shown;
  };
  const std::vector<Drawn>& DrawnLast() const { return drawn_; }

 private:
  // What the scopes above an object set for its subtree.
  struct Scope {
    glm::mat3 ui_to_window;
    float ui_pixels_per_unit;
    glm::vec4 clip;  // width 0: none
    bool hidden;     // the clip lets nothing through
    float alpha;
  };
  struct Entry {
    Drawable* drawable;
    int layer;
    int order;
    uint32_t sequence;  // tree order
    uint32_t scope;
  };

  void Collect(Object& object, uint32_t scope);
  uint32_t EnterScopes(Object& object, uint32_t scope);

  TextureStore& store_;
  SDL_Renderer* renderer_;
  glm::vec2 window_{Camera::kCanvasWidth, Camera::kCanvasHeight};
  glm::vec4 viewport_{0.0f, 0.0f, Camera::kCanvasWidth, Camera::kCanvasHeight};
  Handle<Camera> camera_;
  Camera* frame_camera_ = nullptr;  // found during this frame's collection
  std::vector<Scope> scopes_;
  std::vector<Entry> entries_;
  std::vector<Drawn> drawn_;
  DrawList list_;
  // What is submitted: list_, or redirected_ when it draws pictures that the texture store has
  // copied onto pages of their own (TextureStore::Redirect).
  DrawList redirected_;
  const DrawList* shown_ = &list_;
  Color background_{0.0f, 0.0f, 0.0f, 1.0f};
  Stats stats_;
  // The list's vertices as SDL takes them, laid out batch after batch (see Submit).
  struct SubmitVertex {
    glm::vec2 position;
    glm::vec2 uv;
    uint8_t color[4];  // as SDL_Color: red, green, blue, alpha
  };
  std::vector<SubmitVertex> submit_vertices_;
  std::vector<uint32_t> submit_indices_;      // batch after batch, counted from its first vertex
  std::vector<uint32_t> batch_first_vertex_;  // of each batch in submit_vertices_
  std::vector<uint32_t> batch_first_index_;   // of each batch in submit_indices_
  std::vector<uint32_t> placed_;              // each list vertex's place in submit_vertices_
  // Adds the list's triangles from index `k` of `indices` to the batch starting at `first`:
  // one triangle, or the two of a quad that shares its first corner, cut and split where the
  // software renderer needs it (see whole_pixels_). `texels` is the larger side of the batch's
  // texture. Returns the number of indices taken.
  uint32_t PlaceTriangles(const std::vector<uint32_t>& indices, uint32_t k, uint32_t end,
                          uint32_t first, float texels);
  uint32_t Place(uint32_t vertex, uint32_t first);
  // SDL's software renderer draws each axis-aligned quad as a rectangle whose corners it cuts
  // to whole pixels, so quads that meet between two pixels (the pieces of a sliced frame in a
  // wide window) leave a seam. For it, corners are rounded to the nearest pixel first, so that
  // neighbours share their edge. GPU renderers get the exact positions, which move smoothly.
  // Its triangle filler also counts in 32-bit integers: a texture coordinate in texels times
  // the triangle's area overflows for large triangles on large textures (a turned glow on an
  // atlas page), and it then reads outside the texture and crashes. For it, every triangle but
  // those of the axis-aligned quads that it draws as rectangles is cut to the window and split
  // until that product is well inside the range.
  bool whole_pixels_ = false;
  bool hold_for_art_ = false;
  bool held_ = false;
  // The scene being drawn and how many frames of it were; once it has drawn kForgetAfterFrames,
  // art that none of them drew gives its pixels back (TextureStore::ForgetUndrawnArt), and
  // every kForgetAfterFrames the pictures it draws from pages it mostly does not are copied
  // together (TextureStore::CompactDrawnArt).
  static constexpr int kForgetAfterFrames = 120;
  int scene_ = -1;
  int frames_in_scene_ = 0;
};

}  // namespace engine
