#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/render/ArtFolder.h"
#include "engine/render/DrawScope.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Notes its name when asked to draw and adds one plain quad at the object's origin.
class Recorder : public Drawable {
 public:
  Recorder(std::vector<std::string>& log, std::string name, SortingLayer layer, int order)
      : log_(log), name_(std::move(name)) {
    SetSortingLayer(layer);
    SetOrder(order);
  }
  void Draw(DrawContext& context) override {
    log_.push_back(name_);
    last_alpha = context.alpha;
    const glm::vec2 p = glm::vec2(context.to_window * glm::vec3(glm::vec2(object().Position()), 1));
    const glm::vec2 corners[4] = {p, p + glm::vec2(1, 0), p + glm::vec2(1, 1), p + glm::vec2(0, 1)};
    const glm::vec2 uvs[4] = {};
    context.list.AddQuad({}, corners, uvs, Color(1.0f));
  }
  float last_alpha = 1.0f;

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

// A scope that clips, fades and moves its UI subtree by fixed amounts.
class TestScope : public DrawScope {
 public:
  explicit TestScope(glm::vec4 clip = {400, 500, 300, 600}) : clip_(clip) {}
  bool CanvasToWindow(const glm::vec4&, glm::mat3& to_window, float& ppu) const override {
    to_window = glm::mat3(1, 0, 0, 0, 1, 0, 500, 600, 1);
    ppu = 1.0f;
    return true;
  }
  bool ClipRect(const glm::mat3&, glm::vec4& rect) const override {
    rect = clip_;
    return true;
  }
  float GroupAlpha() const override { return 0.5f; }

 private:
  glm::vec4 clip_;
};

class RenderSystemTest : public ::testing::Test {
 protected:
  Object& Make(const std::string& name, SortingLayer layer, int order, Object* parent = nullptr) {
    Object& o = world.CreateObject(name, parent);
    o.AddComponent<Recorder>(log, name, layer, order);
    return o;
  }
  std::vector<std::string> Frame() {
    log.clear();
    render.Build(world);
    return log;
  }

  std::vector<std::string> log;
  ManualClock clock;
  World world{clock};
  TextureStore store{nullptr};
  RenderSystem& render = world.AddSystem<RenderSystem>(store, nullptr);
};

TEST_F(RenderSystemTest, OrdersByLayerThenOrderThenTree) {
  Object& a = Make("a", SortingLayer::kDefault, 0);
  Make("a.child", SortingLayer::kDefault, 0, &a);
  Make("b", SortingLayer::kDefault, 0);
  Make("ui", SortingLayer::kUi, -5);
  Make("front", SortingLayer::kDefault, 3);
  Make("back", SortingLayer::kBackground, 9);
  Make("a.late", SortingLayer::kDefault, 0, &a);
  EXPECT_EQ(Frame(),
            (std::vector<std::string>{"back", "a", "a.child", "a.late", "b", "front", "ui"}));
  // Sibling order is draw order; hidden, disabled and inactive drawables are skipped.
  a.Find("a.late")->SetAsFirstSibling();
  world.FindObject("b")->GetComponent<Recorder>()->SetVisible(false);
  world.FindObject("front")->GetComponent<Recorder>()->SetEnabled(false);
  a.SetActive(false);
  Make("c", SortingLayer::kDefault, 0, world.FindObject("back"));
  EXPECT_EQ(Frame(), (std::vector<std::string>{"back", "c", "ui"}));
  a.SetActive(true);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"back", "a", "a.late", "a.child", "c", "ui"}));
  EXPECT_EQ(render.LastStats().drawables, 6);
}

TEST_F(RenderSystemTest, ScopesClipFadeAndPlaceTheirUiSubtree) {
  render.SetWindowSize({1080, 1920});
  Object& panel = world.CreateObject("panel");
  panel.AddComponent<TestScope>();
  Object& inside = Make("inside", SortingLayer::kUi, 0, &panel);
  Make("world inside", SortingLayer::kDefault, 0, &panel);
  Make("outside", SortingLayer::kUi, 0);
  // A scope whose clip misses the one above it hides its subtree: nothing there is drawn.
  Object& hidden = world.CreateObject("hidden", &panel);
  hidden.AddComponent<TestScope>(glm::vec4(0, 0, 100, 100));
  Make("hidden inside", SortingLayer::kUi, 0, &hidden);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"world inside", "inside", "outside"}));
  const auto& batches = render.List().Batches();
  // The world quad and the UI quad inside share the scope's clip and so one batch; the UI quad
  // outside is clipped to the viewport only.
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].clip, glm::vec4(400, 500, 300, 600));
  EXPECT_EQ(batches[0].index_count, 12u);
  EXPECT_EQ(batches[1].clip, glm::vec4(0, 0, 1080, 1920));
  EXPECT_FLOAT_EQ(inside.GetComponent<Recorder>()->last_alpha, 0.5f);
  // The scope's canvas transform places the UI drawable; the world one keeps the camera.
  const auto& v = render.List().Vertices();
  EXPECT_EQ(v[4].position, glm::vec2(500, 600));
  EXPECT_EQ(v[8].position, glm::vec2(540, 960));  // default canvas: the viewport's centre
}

TEST_F(RenderSystemTest, SpritesOfOnePageShareABatchUntilTextureOrBlendChanges) {
  ArtFolder art;
  art.Box("a", 100, 100);
  art.Box("b", 80, 80);
  art.Box("big", 1200, 1200);
  TextureStore::Install(&store);
  for (int i = 0; i < 50; ++i) {
    auto& s = world.CreateObject("s").AddComponent<SpriteRenderer>();
    s.SetSprite(i % 2 ? "a" : "b");
  }
  Frame();
  EXPECT_EQ(render.List().Batches().size(), 1u);
  EXPECT_EQ(render.List().Indices().size(), 50u * 6);

  world.CreateObject("big").AddComponent<SpriteRenderer>().SetSprite("big");
  auto& glowing = world.CreateObject("additive").AddComponent<SpriteRenderer>();
  glowing.SetSprite("a");
  glowing.SetAdditive(true);
  auto& hit = world.CreateObject("hit").AddComponent<SpriteRenderer>();
  hit.SetSprite("a");
  hit.SetHitFlash(0.5f);
  Frame();
  // page, big picture, page additive, page again for the hit sprite, then its white silhouette.
  const auto& batches = render.List().Batches();
  ASSERT_EQ(batches.size(), 5u);
  EXPECT_EQ(batches[2].blend, Blend::kAdditive);
  EXPECT_EQ(batches[3].texture, batches[0].texture);
  EXPECT_EQ(batches[4].texture, store.Silhouette(store.Get("a")).texture);
  EXPECT_FALSE(batches[4].texture == batches[0].texture);
  TextureStore::Install(nullptr);
}

// Window-pixel bounds of everything in the list.
glm::vec4 Bounds(const DrawList& list) {
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const auto& v : list.Vertices())
    lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
  return {lo, hi};
}

TEST_F(RenderSystemTest, SpriteGeometryFollowsPivotFlipFillAndSlices) {
  ArtFolder art;
  art.Box("s", 200, 100);
  art.Write("s.json", R"({"pivot": [0.25, 0.0], "border": [20, 20, 20, 20]})");
  TextureStore::Install(&store);
  render.SetWindowSize({1080, 1920});  // 100 pixels to the unit, origin at (540, 960)
  auto& sprite = world.CreateObject("s").AddComponent<SpriteRenderer>();
  sprite.SetSprite("s");
  Frame();
  EXPECT_EQ(Bounds(render.List()), glm::vec4(490, 860, 690, 960));
  sprite.SetFlipX(true);  // mirrored about the pivot
  Frame();
  EXPECT_EQ(Bounds(render.List()), glm::vec4(390, 860, 590, 960));
  sprite.SetFlipX(false);

  sprite.SetMode(SpriteRenderer::DrawMode::kFilled);
  sprite.SetFillMethod(SpriteRenderer::FillMethod::kVertical);
  sprite.SetFillAmount(0.3f);
  Frame();
  EXPECT_EQ(Bounds(render.List()), glm::vec4(490, 930, 690, 960));
  // A quarter sweep from twelve o'clock: the top-right quarter, as a fan around the centre.
  sprite.SetFillMethod(SpriteRenderer::FillMethod::kRadial);
  sprite.SetFillAmount(0.25f);
  Frame();
  EXPECT_EQ(Bounds(render.List()), glm::vec4(590, 860, 690, 910));
  EXPECT_EQ(render.List().Indices().size(), 6u);  // two triangles: up to the corner and on
  sprite.SetFillAmount(0.0f);
  Frame();
  EXPECT_TRUE(render.List().Vertices().empty());

  // Sliced: nine quads, borders keep 20 canvas pixels whatever the stretch.
  sprite.SetMode(SpriteRenderer::DrawMode::kSliced);
  sprite.SetSlicedSize({4.0f, 3.0f});
  Frame();
  EXPECT_EQ(render.List().Indices().size(), 9u * 6);
  EXPECT_EQ(Bounds(render.List()), glm::vec4(440, 660, 840, 960));
  const auto& v = render.List().Vertices();
  EXPECT_EQ(v[1].position, glm::vec2(460, 940));  // top-right of the bottom-left corner quad
  TextureStore::Install(nullptr);
}

// Reads the pixel at (x, y) of an RGBA32 surface.
SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
  const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST(RenderSubmitTest, DrawsSpritesFlashesAndGlowsIntoPixels) {
  ArtFolder art;
  art.Box("red", 100, 100, "#ff0000");
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    ManualClock clock;
    World world(clock);
    TextureStore store(renderer, 0.5f);  // a half-size window: art drawn at half size
    TextureStore::Install(&store);
    auto& render = world.AddSystem<RenderSystem>(store, renderer);
    render.SetWindowSize({540, 960});
    world.CreateObject("camera").AddComponent<Camera>().SetBackground({0, 0, 1, 1});
    auto& left = world.CreateObject("left").AddComponent<SpriteRenderer>();
    left.SetSprite("red");
    left.object().SetPosition({-2, 0, 0});
    left.SetGlowColor({0, 1, 0, 1});
    auto& right = world.CreateObject("right").AddComponent<SpriteRenderer>();
    right.SetSprite("red");
    right.object().SetPosition({2, 0, 0});
    right.SetHitFlash(1.0f);
    render.Draw(world);
    EXPECT_EQ(render.LastStats().draw_calls, 3);  // glow, both sprites, silhouette
    SDL_RenderPresent(renderer);

    // 50 pixels to the unit: the left box spans x 145..195 around (170, 480).
    const SDL_Color plain = PixelAt(target, 170, 480);
    EXPECT_GT(plain.r, 240);
    EXPECT_LT(plain.g, 15);
    const SDL_Color flashed = PixelAt(target, 370, 480);
    EXPECT_GT(flashed.g, 240);
    EXPECT_GT(flashed.b, 240);
    const SDL_Color halo = PixelAt(target, 198, 480);  // just beside the left box
    EXPECT_GT(halo.g, 100);
    const SDL_Color sky = PixelAt(target, 270, 40);
    EXPECT_GT(sky.b, 240);
    EXPECT_LT(sky.r, 15);
    TextureStore::Install(nullptr);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

TEST(RenderSubmitTest, HoldsThePictureOnScreenUntilItsArtIsIn) {
  ArtFolder art;
  art.Box("red", 100, 100, "#ff0000");
  art.Box("green", 100, 100, "#00ff00");
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    ManualClock clock;
    World world(clock);
    TextureStore store(renderer, 0.5f, 0);  // no workers: art is made only in FinishArt
    TextureStore::Install(&store);
    auto& render = world.AddSystem<RenderSystem>(store, renderer);
    render.SetWindowSize({540, 960});
    render.SetHoldWhileArtPending(true);
    world.CreateObject("camera").AddComponent<Camera>().SetBackground({0, 0, 1, 1});
    auto draw = [&] {
      render.Draw(world);
      SDL_RenderPresent(renderer);
    };
    draw();
    EXPECT_FALSE(render.Held());
    auto& left = world.CreateObject("left").AddComponent<SpriteRenderer>();
    left.SetSprite("red");
    left.object().SetPosition({-2, 0, 0});
    draw();
    EXPECT_TRUE(render.Held());
    EXPECT_GT(PixelAt(target, 170, 480).b, 240);  // still the sky of the frame before
    store.FinishArt();
    draw();
    EXPECT_FALSE(render.Held());
    EXPECT_GT(PixelAt(target, 170, 480).r, 240);

    // Without holding, the frame waits for its art instead.
    render.SetHoldWhileArtPending(false);
    auto& right = world.CreateObject("right").AddComponent<SpriteRenderer>();
    right.SetSprite("green");
    right.object().SetPosition({2, 0, 0});
    draw();
    EXPECT_FALSE(render.Held());
    EXPECT_FALSE(store.ArtPending());
    EXPECT_GT(PixelAt(target, 370, 480).g, 240);
    TextureStore::Install(nullptr);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// Adds a square for each entry, on its texture, in window pixels.
class Squares : public Drawable {
 public:
  struct Square {
    TextureId texture;
    glm::vec2 at;
  };
  explicit Squares(std::vector<Square> squares) : squares_(std::move(squares)) {}
  void Draw(DrawContext& context) override {
    for (const Square& s : squares_) {
      const glm::vec2 corners[4] = {s.at, s.at + glm::vec2(20, 0), s.at + glm::vec2(20, 20),
                                    s.at + glm::vec2(0, 20)};
      const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      context.list.AddQuad(s.texture, corners, uvs, Color(1.0f));
    }
  }

 private:
  std::vector<Square> squares_;
};

// A column of squares taking turns between two textures merges into one batch for each, whose
// vertices lie apart in the list; each batch reaches SDL with its own vertices only.
TEST(RenderSubmitTest, MergedBatchesDrawWithTheirOwnVertices) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 180, 320, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    ManualClock clock;
    World world(clock);
    TextureStore store(renderer);
    auto& render = world.AddSystem<RenderSystem>(store, renderer);
    render.SetWindowSize({180, 320});
    const uint32_t red = 0xff0000ffu, green = 0xff00ff00u;  // RGBA bytes in memory order
    const TextureId reds = store.CreateTexture(1, 1, &red);
    const TextureId greens = store.CreateTexture(1, 1, &green);
    std::vector<Squares::Square> squares;
    for (int i = 0; i < 6; ++i)
      squares.push_back({i % 2 == 0 ? reds : greens, {80.0f, 10.0f + 50.0f * i}});
    world.CreateObject("row").AddComponent<Squares>(squares);
    render.Draw(world);
    EXPECT_EQ(render.LastStats().draw_calls, 2);
    SDL_RenderPresent(renderer);
    for (int i = 0; i < 6; ++i) {
      const SDL_Color pixel = PixelAt(target, 90, 20 + 50 * i);
      EXPECT_EQ(pixel.r, i % 2 == 0 ? 255 : 0) << "square " << i;
      EXPECT_EQ(pixel.g, i % 2 == 0 ? 0 : 255) << "square " << i;
    }
    EXPECT_EQ(PixelAt(target, 90, 45).g, 0);  // between the squares: the black background
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// One quad of `texture` turned by `turn` radians about `centre`, `half` pixels from centre to
// side, or only its first triangle.
class TurnedQuad : public Drawable {
 public:
  TurnedQuad(TextureId texture, glm::vec2 centre, float half, float turn, bool triangle)
      : texture_(texture), centre_(centre), half_(half), turn_(turn), triangle_(triangle) {}
  void Draw(DrawContext& context) override {
    const glm::vec2 across(std::cos(turn_) * half_, std::sin(turn_) * half_);
    const glm::vec2 down(-across.y, across.x);
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const glm::vec2 corners[4] = {centre_ - across - down, centre_ + across - down,
                                  centre_ + across + down, centre_ - across + down};
    if (!triangle_) {
      context.list.AddQuad(texture_, corners, uvs, Color(1.0f));
      return;
    }
    DrawVertex three[3];
    for (int i = 0; i < 3; ++i) three[i] = {corners[i], Color(1.0f), uvs[i]};
    const uint32_t indices[3] = {0, 1, 2};
    context.list.AddTriangles(texture_, three, 3, indices, 3);
  }

 private:
  TextureId texture_;
  glm::vec2 centre_;
  float half_, turn_;
  bool triangle_;
};

// SDL's software triangle filler counts in 32-bit integers and reads outside its texture, and
// crashes, for large triangles on a large texture (a turned glow drawn from an atlas page) and
// for triangles that reach far beyond the picture. Such art is split and cut first and still
// covers what it covers; art wholly outside draws nothing.
TEST(RenderSubmitTest, LargeTurnedArtIsSplitAndCutToThePicture) {
  struct Case {
    float half, turn;
    bool triangle, page;  // one triangle only; a page-sized texture
    glm::vec2 centre;
    bool covers_middle;
  };
  const Case cases[] = {
      {380.0f, 1.13f, false, true, {540, 960}, true},      // inside the picture
      {300.0f, 0.5f, true, true, {540, 1200}, true},       //
      {1600.0f, 0.1f, false, false, {540, 960}, true},     // beyond it
      {10000.0f, 0.1f, false, false, {540, 960}, true},    //
      {1e6f, 0.785f, false, true, {540, 960}, true},       //
      {1800.0f, 0.5f, false, false, {-900, 300}, true},    //
      {5e4f, 0.0f, true, false, {540, 2300}, true},        //
      {3000.0f, 0.3f, true, true, {540, 2300}, true},      //
      {200.0f, 0.4f, false, false, {-5000, -5000}, false}  // wholly outside
  };
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    ManualClock clock;
    World world(clock);
    TextureStore store(renderer);
    auto& render = world.AddSystem<RenderSystem>(store, renderer);
    render.SetWindowSize({1080, 1920});
    const std::vector<uint32_t> red(2048 * 2048, 0xff0000ffu);  // RGBA bytes in memory order
    const TextureId small = store.CreateTexture(64, 64, red.data());
    const TextureId page = store.CreateTexture(2048, 2048, red.data());
    for (const Case& c : cases) {
      Object& art = world.CreateObject("art");
      art.AddComponent<TurnedQuad>(c.page ? page : small, c.centre, c.half, c.turn, c.triangle);
      render.Draw(world);
      SDL_RenderPresent(renderer);
      const SDL_Color middle = PixelAt(target, 540, 960);
      EXPECT_EQ(middle.r, c.covers_middle ? 255 : 0) << c.half << " turned " << c.turn;
      art.SetActive(false);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// A canvas drawn by SDL's software renderer into a picture of `width` x `height` pixels, with
// art made at `art_scale`, over a blue background.
class SoftwareCanvas {
 public:
  SoftwareCanvas(int width, int height, float art_scale)
      : target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer(SDL_CreateSoftwareRenderer(target)),
        world(clock),
        store(renderer, art_scale),
        ui(UiSystem::Install(world)) {
    TextureStore::Install(&store);
    render = &world.AddSystem<RenderSystem>(store, renderer);
    render->SetWindowSize({float(width), float(height)});
    world.CreateObject("camera").AddComponent<Camera>().SetBackground({0, 0, 1, 1});
    canvas = &world.CreateObject("canvas");
    Canvas::Add(*canvas);
  }
  ~SoftwareCanvas() { TextureStore::Install(nullptr); }
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  void Draw() {
    ui.UpdateLayout();
    render->Draw(world);
    SDL_RenderPresent(renderer);
  }

  // First, so that they go last, after everything that draws with them.
  struct Surface {
    SDL_Surface* surface;
    ~Surface() { SDL_FreeSurface(surface); }
    operator SDL_Surface*() const { return surface; }  // NOLINT
  } target;
  struct Renderer {
    SDL_Renderer* renderer;
    ~Renderer() { SDL_DestroyRenderer(renderer); }
    operator SDL_Renderer*() const { return renderer; }  // NOLINT
  } renderer;
  ManualClock clock;
  World world;
  TextureStore store;
  UiSystem& ui;
  RenderSystem* render = nullptr;
  Object* canvas = nullptr;
};

// A backdrop as large as the canvas has a texture of its own; filtering at its edges must read
// its own colour, not the transparent margin around it, or the screen's edge shows a seam.
TEST(RenderSubmitTest, BackdropsMeetTheScreensEdgesWithoutASeam) {
  ArtFolder art;
  art.Box("sky", 1080, 1920, "#ff0000");
  SoftwareCanvas picture(540, 960, 0.5f);
  ASSERT_NE(picture.renderer.renderer, nullptr);
  Object& sky = picture.world.CreateObject("sky", picture.canvas);
  sky.AddComponent<RectTransform>().Stretch();
  sky.AddComponent<Image>().SetSprite(picture.store.Get("sky"));
  picture.Draw();
  for (const auto& [x, y] :
       {std::pair{270, 0}, std::pair{270, 959}, std::pair{0, 480}, std::pair{539, 480}}) {
    const SDL_Color pixel = PixelAt(picture.target, x, y);
    EXPECT_EQ(pixel.r, 255) << x << ", " << y;
    EXPECT_EQ(pixel.b, 0) << x << ", " << y;
  }
}

// SDL's software renderer, which draws the off-screen pictures and is the window's fallback,
// draws axis-aligned quads as rectangles cut to whole pixels. In a wide window the game's column
// starts half a pixel in and a canvas pixel is 0.375 window pixels, so the edges between the
// quads of a sliced frame fall between pixels; none may show what is behind through a seam.
TEST(RenderSubmitTest, SlicedFramesAtFractionalPixelsShowNoSeams) {
  ArtFolder art;
  art.Box("red", 100, 100, "#ff0000");
  art.Write("red.json", R"({"border": [20, 20, 20, 20]})");
  SoftwareCanvas picture(1280, 720, 0.375f);
  ASSERT_NE(picture.renderer.renderer, nullptr);
  // Frames a canvas pixel apart in both directions, so that their edges fall at every fraction
  // of a window pixel.
  constexpr int kFrames = 8;
  auto centre_of = [](int k) { return glm::vec2(k, 700.0f - 200.0f * k + k); };
  for (int k = 0; k < kFrames; ++k) {
    Object& frame = picture.world.CreateObject("frame", picture.canvas);
    frame.AddComponent<RectTransform>().At(centre_of(k)).Size({200.0f, 100.0f});
    auto& image = frame.AddComponent<Image>();
    image.SetSprite(picture.store.Get("red"));
    image.SetType(Image::Type::kSliced);
  }
  picture.Draw();

  for (int k = 0; k < kFrames; ++k) {
    const glm::vec2 centre =
        picture.canvas->GetComponent<Canvas>()->CanvasToWindowPoint(centre_of(k));
    const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
    for (int x = cx - 34; x <= cx + 34; ++x)
      EXPECT_GT(PixelAt(picture.target, x, cy).r, 240) << "frame " << k << " at x " << x;
    for (int y = cy - 16; y <= cy + 16; ++y)
      EXPECT_GT(PixelAt(picture.target, cx - 20, y).r, 240) << "frame " << k << " at y " << y;
  }
}

}  // namespace
}  // namespace engine
