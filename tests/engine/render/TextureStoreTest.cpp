#include "engine/render/TextureStore.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ArtFolder.h"

namespace engine {
namespace {

// The middle pixel of a sprite drawn over the whole of a square software target, as
// 0xAABBGGRR; black where the sprite has no pixels.
uint32_t MiddlePixel(TextureStore& store, SDL_Renderer* renderer, SDL_Surface* target,
                     const Sprite& sprite) {
  auto* texture = static_cast<SDL_Texture*>(store.NativeTexture(sprite.texture));
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const SDL_Rect from{static_cast<int>(sprite.uv_min.x * w),
                        static_cast<int>(sprite.uv_min.y * h),
                        static_cast<int>((sprite.uv_max.x - sprite.uv_min.x) * w),
                        static_cast<int>((sprite.uv_max.y - sprite.uv_min.y) * h)};
    SDL_RenderCopy(renderer, texture, &from, nullptr);
  }
  return static_cast<const uint32_t*>(target->pixels)[target->w / 2 * target->w + target->w / 2];
}

TEST(TextureStoreTest, HeadlessKnowsSizesPivotsAndBorders) {
  ArtFolder art;
  art.Write("a.svg", R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg"
      stroke-width="9" width="240px" height="120" viewBox="0 0 24 12"><rect/></svg>)");
  art.Write("ui/box.svg", R"(<svg viewBox="0 0 64 32"><rect/></svg>)");
  art.Write("ui/box.json", R"({"pivot": [0.25, 0.0], "border": [8, 4, 8, 12]})");
  art.Write("bad.svg", R"(<svg width="big" height="10"></svg>)");
  {
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(png, (art.Root() / "art" / "p.png").c_str()), 0);
    SDL_FreeSurface(png);
  }
  TextureStore store(nullptr);
  const Sprite a = store.Get("a");
  EXPECT_EQ(a.size, glm::vec2(240, 120));  // "stroke-width" is not "width"
  EXPECT_EQ(a.pivot, glm::vec2(0.5f));
  const Sprite box = store.Get("ui/box");
  EXPECT_EQ(box.size, glm::vec2(64, 32));
  EXPECT_EQ(box.pivot, glm::vec2(0.25f, 0.0f));
  EXPECT_EQ(box.border, glm::vec4(8, 4, 8, 12));
  EXPECT_EQ(store.Get("p").size, glm::vec2(30, 20));
  EXPECT_FALSE(store.Get("bad").Valid());
  EXPECT_FALSE(store.Get("missing").Valid());
  EXPECT_FALSE(store.Get("../art/a").Valid());  // never outside the asset folder
  EXPECT_EQ(store.NativeTexture(a.texture), nullptr);
}

TEST(TextureStoreTest, SmallArtSharesAPageAndLargeArtGetsItsOwn) {
  ArtFolder art;
  art.Box("one", 100, 50);
  art.Box("two", 300, 200);
  art.Box("backdrop", 1080, 1920);
  TextureStore store(nullptr);
  const Sprite one = store.Get("one"), two = store.Get("two"), backdrop = store.Get("backdrop");
  EXPECT_EQ(one.texture, two.texture);
  EXPECT_FALSE(one.texture == backdrop.texture);
  EXPECT_EQ(store.TextureCount(), 2);
  // The packed rectangles are the pictures' own, apart and inside the page.
  const float page = TextureStore::kPageSize;
  EXPECT_NEAR((one.uv_max.x - one.uv_min.x) * page, 100.0f, 1e-3f);
  EXPECT_NEAR((two.uv_max.y - two.uv_min.y) * page, 200.0f, 1e-3f);
  EXPECT_TRUE(one.uv_max.x <= two.uv_min.x || one.uv_max.y <= two.uv_min.y);
  EXPECT_EQ(store.Get("one").uv_min, one.uv_min);  // asked twice, packed once

  // Rasterising at another scale keeps every sprite's texture and rectangle.
  store.SetRasterScale(0.5f);
  EXPECT_EQ(store.Get("two").uv_min, two.uv_min);
  EXPECT_EQ(store.Get("two").texture, two.texture);

  // The glow is the sprite grown by the margin on every side, centred on the same point.
  const Sprite glow = store.Glow(two);
  EXPECT_FALSE(glow.texture == two.texture);
  EXPECT_NEAR(glow.size.x, 300 + 2 * TextureStore::kGlowMargin, 1e-2f);
  EXPECT_NEAR(glow.pivot.x * glow.size.x - TextureStore::kGlowMargin, two.pivot.x * two.size.x,
              1e-2f);
}

// A page's colours go to the renderer only: the store keeps one alpha byte a pixel, from which
// the hit-flash and glow twins are made, also for art that joins the page after them.
TEST(TextureStoreTest, PagesKeepOnlyAlphaAndTheirTwinsFollowNewArt) {
  ArtFolder art;
  art.Box("red", 200, 200, "#ff0000");
  art.Box("blue", 200, 200, "#0000ff");
  constexpr int kTarget = 64;
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    TextureStore store(renderer, 0.125f);  // pages of 256 by 256 pixels
    const auto middle = [&](const Sprite& sprite) {
      return MiddlePixel(store, renderer, target, sprite);
    };
    const Sprite red = store.Get("red");
    store.FinishArt();                                      // the workers' pictures reach the page
    EXPECT_EQ(middle(store.Silhouette(red)), 0xffffffffu);  // made before blue joins the page
    const Sprite blue = store.Get("blue");
    store.FinishArt();
    ASSERT_EQ(blue.texture, red.texture);
    EXPECT_EQ(store.PixelBytesHeld(), 256u * 256u);
    EXPECT_EQ(middle(red), 0xff0000ffu);
    EXPECT_EQ(middle(blue), 0xffff0000u);
    EXPECT_EQ(middle(store.Silhouette(blue)), 0xffffffffu);
    EXPECT_EQ(middle(store.Silhouette(red)), 0xffffffffu);
    EXPECT_EQ(middle(store.Glow(blue)), 0xffffffffu);

    store.SetRasterScale(0.25f);
    EXPECT_EQ(store.PixelBytesHeld(), 512u * 512u);
    EXPECT_EQ(middle(store.Get("blue")), 0xffff0000u);
    EXPECT_EQ(middle(store.Silhouette(store.Get("red"))), 0xffffffffu);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

TEST(TextureStoreTest, ArtGivesBackWhatNoFrameNeedsAndMakesItAgainWhenDrawn) {
  ArtFolder art;
  art.Box("red", 200, 200, "#ff0000");
  art.Box("sky", 1100, 300, "#0000ff");  // too large to share a page: a texture of its own
  constexpr int kTarget = 64;
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    TextureStore store(renderer, 0.125f);
    const auto middle = [&](const Sprite& sprite) {
      return MiddlePixel(store, renderer, target, sprite);
    };
    const Sprite red = store.Get("red");
    const Sprite sky = store.Get("sky");
    store.FinishArt();
    // The open page keeps its alpha; the whole sky needs none until a twin is asked of it.
    EXPECT_EQ(store.PixelBytesHeld(), 256u * 256u);
    EXPECT_EQ(middle(sky), 0xffff0000u);
    store.Silhouette(sky);
    store.FinishArt();
    EXPECT_EQ(middle(store.Silhouette(sky)), 0xffffffffu);
    const size_t with_sky = store.PixelBytesHeld();
    EXPECT_GT(with_sky, 256u * 256u);

    // A scene that draws only red: the sky and its twin give their pixels back.
    store.BeginScene();
    EXPECT_FALSE(store.Want(red.texture));
    store.ForgetUndrawnArt();
    EXPECT_NE(store.NativeTexture(red.texture), nullptr);
    EXPECT_EQ(store.NativeTexture(sky.texture), nullptr);
    EXPECT_EQ(store.PixelBytesHeld(), 256u * 256u);
    EXPECT_EQ(middle(red), 0xff0000ffu);

    // Drawn again, the sky is made anew, its twin with it.
    EXPECT_TRUE(store.Want(sky.texture));
    store.FinishArt();
    EXPECT_FALSE(store.Want(sky.texture));
    EXPECT_EQ(middle(sky), 0xffff0000u);
    EXPECT_EQ(middle(store.Silhouette(sky)), 0xffffffffu);
    EXPECT_EQ(store.PixelBytesHeld(), with_sky);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// Draws a sprite over the whole of a square software target and returns every pixel.
std::vector<uint32_t> Drawn(TextureStore& store, SDL_Renderer* renderer, SDL_Surface* target,
                            const Sprite& sprite) {
  MiddlePixel(store, renderer, target, sprite);
  const auto* pixels = static_cast<const uint32_t*>(target->pixels);
  return {pixels, pixels + static_cast<size_t>(target->w) * target->h};
}

// Twins hold only the sprites asked of them, all on one shared page, and draw as the sprite
// does: the silhouette's alpha is the sprite's at every pixel, and the glow is centred on it.
TEST(TextureStoreTest, TwinsOfSpritesFromManyPagesShareOnePageAndFitTheirSprites) {
  ArtFolder art;
  art.Write("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120">
      <ellipse cx="90" cy="60" rx="70" ry="50" fill="#ff0000"/></svg>)");
  art.Box("blue", 200, 200, "#0000ff");
  art.Box("sky", 1100, 300, "#0000ff");  // a texture of its own
  constexpr int kTarget = 64;
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    TextureStore store(renderer, 0.5f);
    const Sprite dot = store.Get("dot"), blue = store.Get("blue"), sky = store.Get("sky");
    store.FinishArt();
    ASSERT_EQ(dot.texture, blue.texture);
    ASSERT_FALSE(dot.texture == sky.texture);
    const int textures = store.TextureCount();

    const Sprite flash = store.Silhouette(dot);
    const Sprite glow = store.Glow(dot);
    EXPECT_EQ(glow.texture, flash.texture);
    EXPECT_EQ(store.Silhouette(blue).texture, flash.texture);
    EXPECT_EQ(store.Glow(blue).texture, flash.texture);
    EXPECT_EQ(store.Silhouette(dot).uv_min, flash.uv_min);  // asked again, made once
    // Larger than a twin page, the sky's silhouette has a texture of its own, of its size.
    const Sprite sky_flash = store.Silhouette(sky);
    EXPECT_FALSE(sky_flash.texture == flash.texture);
    EXPECT_EQ(store.TextureCount(), textures + 2);
    const auto size = [&](TextureId id) {
      int w = 0, h = 0;
      SDL_QueryTexture(static_cast<SDL_Texture*>(store.NativeTexture(id)), nullptr, nullptr, &w,
                       &h);
      return glm::ivec2(w, h);
    };
    EXPECT_LT(size(sky_flash.texture).x, size(sky.texture).x);  // the sky, not its margin
    EXPECT_GE(size(sky_flash.texture).x, 550);
    EXPECT_EQ(size(flash.texture), glm::ivec2(256, 256));  // a quarter of the dot's page
    store.FinishArt();  // the sky had let its alpha go: it is made once more to have it
    EXPECT_EQ(MiddlePixel(store, renderer, target, store.Silhouette(sky)), 0xffffffffu);

    // Red over black and white over black: the red channel of each is its alpha, but for the
    // rounding of the rasteriser's colours at the soft edge (a pixel off would differ by far
    // more there).
    const auto sprite_pixels = Drawn(store, renderer, target, dot);
    const auto flash_pixels = Drawn(store, renderer, target, flash);
    int partial = 0;
    for (size_t i = 0; i < sprite_pixels.size(); ++i) {
      const int red = sprite_pixels[i] & 0xff, white = flash_pixels[i] & 0xff;
      EXPECT_NEAR(white, red, 4) << "pixel " << i;
      EXPECT_EQ(white, static_cast<int>(flash_pixels[i] >> 16 & 0xff)) << "pixel " << i;
      partial += red > 0 && red < 255;
    }
    EXPECT_GT(partial, 0);  // the ellipse's soft edge is in the picture

    // The glow covers the margin round the ellipse, fading out towards the rectangle's corners,
    // the same above it as below it. The glow's rectangle is 232 by 152 canvas pixels, the
    // ellipse's left edge at 36 and its top at 26.
    ASSERT_NEAR(glow.size.x, 232.0f, 1e-2f);
    ASSERT_NEAR(glow.size.y, 152.0f, 1e-2f);
    const auto glow_pixels = Drawn(store, renderer, target, glow);
    const auto at = [&](int x, int y) {
      return static_cast<int>(glow_pixels[static_cast<size_t>(y) * kTarget + x] & 0xff);
    };
    EXPECT_EQ(at(kTarget / 2, kTarget / 2), 255);
    EXPECT_LT(at(0, 0), 8);
    EXPECT_GT(at(8, kTarget / 2), 16);  // about 5 canvas pixels left of the ellipse
    EXPECT_LT(at(2, kTarget / 2), at(8, kTarget / 2));
    EXPECT_GT(at(kTarget / 2, 8), 16);  // about 6 above it
    EXPECT_NEAR(at(kTarget / 2, 8), at(kTarget / 2, kTarget - 1 - 8), 2);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

TEST(TextureStoreTest, CodeMadeTexturesClipUpdatesToTheirBounds) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    TextureStore store(renderer);
    const TextureId glyphs = store.CreateTexture(4, 4, nullptr);
    ASSERT_NE(store.NativeTexture(glyphs), nullptr);
    std::vector<uint32_t> patch(6 * 6, 0xffffffffu);
    store.UpdateTexture(glyphs, 2, 2, 6, 6, patch.data());    // hangs over the edge: clipped
    store.UpdateTexture(glyphs, -10, 0, 2, 2, patch.data());  // wholly outside: ignored
    store.DestroyTexture(glyphs);
    EXPECT_EQ(store.NativeTexture(glyphs), nullptr);
    EXPECT_FALSE(store.CreateTexture(0, 4, nullptr).id != 0);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// Reads the pixel at (x, y) of an RGBA32 surface.
SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
  const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST(TextureStoreTest, ArtMadeForAnEarlierScaleNeverLandsOnThePage) {
  ArtFolder art;
  art.Box("red", 200, 100, "#ff0000");
  art.Box("blue", 200, 100, "#0000ff");
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    // No workers: art is made only when asked to finish, in the order it was asked for.
    TextureStore store(renderer, 1.0f, 0);
    const Sprite red = store.Get("red");
    store.Get("blue");
    EXPECT_TRUE(store.ArtPending());
    EXPECT_EQ(store.NativeTexture(red.texture), nullptr);  // nothing made yet
    // Both are queued at full size; the window halves before they are made.
    store.SetRasterScale(0.5f);
    EXPECT_FALSE(store.ArtPending());

    // The page at half scale, 1:1: the red box is 100 by 50 pixels after 8 of padding.
    auto* page = static_cast<SDL_Texture*>(store.NativeTexture(red.texture));
    ASSERT_NE(page, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    const SDL_Rect whole{0, 0, 1024, 1024};
    SDL_RenderCopy(renderer, page, nullptr, &whole);
    SDL_RenderPresent(renderer);
    EXPECT_EQ(PixelAt(target, 50, 30).r, 255);
    // Beside it lies padding; the full-size red box made first would have covered it.
    EXPECT_EQ(PixelAt(target, 116, 30).a, 0);
    EXPECT_EQ(PixelAt(target, 50, 80).a, 0);
    EXPECT_EQ(PixelAt(target, 170, 30).b, 255);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// Draws a draw list onto a software target, batch by batch, and returns every pixel.
std::vector<uint32_t> Submitted(TextureStore& store, SDL_Renderer* renderer, SDL_Surface* target,
                                const DrawList& list) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (const DrawBatch& batch : list.Batches()) {
    std::vector<SDL_Vertex> vertices;
    for (uint32_t k = batch.first_index; k < batch.first_index + batch.index_count; ++k) {
      const DrawVertex& v = list.Vertices()[list.Indices()[k]];
      vertices.push_back({{v.position.x, v.position.y}, {255, 255, 255, 255}, {v.uv.x, v.uv.y}});
    }
    SDL_RenderGeometry(renderer, static_cast<SDL_Texture*>(store.NativeTexture(batch.texture)),
                       vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
  }
  const auto* pixels = static_cast<const uint32_t*>(target->pixels);
  return {pixels, pixels + static_cast<size_t>(target->w) * target->h};
}

// A quad of the whole sprite over the target's columns x0 to x1.
void AddSprite(DrawList& list, const Sprite& sprite, float x0, float x1, float height) {
  const glm::vec2 corners[4] = {{x0, 0.0f}, {x1, 0.0f}, {x1, height}, {x0, height}};
  const glm::vec2 uvs[4] = {sprite.uv_min,
                            {sprite.uv_max.x, sprite.uv_min.y},
                            sprite.uv_max,
                            {sprite.uv_min.x, sprite.uv_max.y}};
  list.AddQuad(sprite.texture, corners, uvs, Color(1.0f));
}

// What a scene draws of a page it mostly leaves undrawn is copied onto a page of its own, and
// the frame drawn from the copies is the frame drawn from the page, pixel for pixel.
// Two small pictures sharing a page with a large one: a page a scene mostly leaves undrawn.
void WriteMostlyUndrawnPage(ArtFolder& art) {
  // Four quarters of different colours, so that a copy read from a shifted place shows.
  art.Write("quarters.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
      <rect width="100" height="100" fill="#ff0000"/><rect x="100" width="100" height="100"
      fill="#00ff00"/><rect y="100" width="100" height="100" fill="#0000ff"/><rect x="100"
      y="100" width="100" height="100" fill="#ffff00"/></svg>)");
  art.Box("blue", 96, 296, "#0000ff");
  art.Box("filler", 1000, 900, "#00ffff");
}

TEST(TextureStoreTest, CompactingCopiesWhatIsDrawnAndTheFrameStaysTheSame) {
  ArtFolder art;
  WriteMostlyUndrawnPage(art);
  constexpr int kTarget = 64;
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    TextureStore store(renderer, 0.25f);  // pages of 512 by 512 pixels
    const Sprite filler = store.Get("filler");
    const Sprite quarters = store.Get("quarters");
    const Sprite blue = store.Get("blue");
    store.FinishArt();
    ASSERT_EQ(quarters.texture, filler.texture);
    ASSERT_EQ(blue.texture, filler.texture);
    const int textures = store.TextureCount();
    DrawList frame;
    AddSprite(frame, quarters, 0, 40, kTarget);
    AddSprite(frame, blue, 44, 64, kTarget);
    DrawList redirected;
    store.BeginScene();
    EXPECT_FALSE(store.Redirect(frame, redirected));  // nothing copied yet: the list as it is
    EXPECT_FALSE(store.Want(quarters.texture));
    const std::vector<uint32_t> before = Submitted(store, renderer, target, frame);
    ASSERT_EQ(before[static_cast<size_t>(kTarget) * 16 + 10], 0xff0000ffu);  // red on top left

    store.CompactDrawnArt();
    store.FinishArt();
    ASSERT_TRUE(store.Redirect(frame, redirected));
    EXPECT_EQ(store.TextureCount(), textures + 1);
    // The page is given back; both pictures draw from one page of copies, a sixteenth of it (its
    // sides powers of two, so that every place on it is exact in texture coordinates).
    EXPECT_EQ(store.NativeTexture(quarters.texture), nullptr);
    ASSERT_EQ(redirected.Batches().size(), 1u);
    auto* copies = static_cast<SDL_Texture*>(store.NativeTexture(redirected.Batches()[0].texture));
    ASSERT_NE(copies, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(copies, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 128);
    EXPECT_EQ(h, 128);
    EXPECT_EQ(Submitted(store, renderer, target, redirected), before);
    EXPECT_FALSE(store.Want(redirected.Batches()[0].texture));

    // Compacting again finds nothing to move: the copies are all drawn.
    store.CompactDrawnArt();
    EXPECT_EQ(store.TextureCount(), textures + 1);

    // A picture left behind is drawn from its page, made again; the copies stay.
    DrawList more = frame;
    AddSprite(more, filler, 0, 64, 8);
    ASSERT_TRUE(store.Redirect(more, redirected));
    ASSERT_EQ(redirected.Batches().size(), 2u);
    EXPECT_TRUE(store.Want(filler.texture));
    store.FinishArt();
    EXPECT_EQ(Submitted(store, renderer, target, redirected)[static_cast<size_t>(kTarget) * 4 + 2],
              0xffffff00u);

    // A copied picture's twin is made from its copy, and lies on it exactly: white to its
    // edges, with the frame as it was.
    const Sprite flash = store.Silhouette(quarters);
    store.FinishArt();
    for (uint32_t pixel : Drawn(store, renderer, target, store.Silhouette(quarters)))
      ASSERT_EQ(pixel, 0xffffffffu);
    ASSERT_TRUE(store.Redirect(frame, redirected));
    EXPECT_EQ(Submitted(store, renderer, target, redirected), before);
    EXPECT_EQ(flash.size, quarters.size);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

TEST(TextureStoreTest, APageThatFlashesIsCompactedTooAndItsPicturesFlashFromTheirCopies) {
  ArtFolder art;
  WriteMostlyUndrawnPage(art);
  constexpr int kTarget = 64;
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    TextureStore store(renderer, 0.25f);
    store.Get("filler");
    const Sprite quarters = store.Get("quarters");
    const Sprite blue = store.Get("blue");
    store.FinishArt();
    // A battle's unit flashes before the scene's first compaction: its page keeps its alpha.
    store.Silhouette(quarters);
    store.FinishArt();
    const size_t page_alpha = store.PixelBytesHeld();
    DrawList frame;
    AddSprite(frame, quarters, 0, 40, kTarget);
    AddSprite(frame, blue, 44, 64, kTarget);
    store.BeginScene();
    DrawList redirected;
    EXPECT_FALSE(store.Redirect(frame, redirected));
    EXPECT_FALSE(store.Want(quarters.texture));
    const std::vector<uint32_t> before = Submitted(store, renderer, target, frame);

    store.CompactDrawnArt();
    store.FinishArt();
    ASSERT_TRUE(store.Redirect(frame, redirected));
    EXPECT_EQ(store.NativeTexture(quarters.texture), nullptr);  // the page and its alpha went
    EXPECT_EQ(Submitted(store, renderer, target, redirected), before);
    // The copies keep the alpha of their own small page, so the next flash is whole at once,
    // without waiting for its pictures to be made again.
    EXPECT_LT(store.PixelBytesHeld(), page_alpha / 4);
    const Sprite flash = store.Silhouette(quarters);
    EXPECT_FALSE(store.ArtPending());
    EXPECT_NE(flash.texture, quarters.texture);
    for (uint32_t pixel : Drawn(store, renderer, target, flash)) ASSERT_EQ(pixel, 0xffffffffu);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

TEST(TextureStoreTest, GoesAwayWithArtStillBeingMade) {
  ArtFolder art;
  for (int i = 0; i < 40; ++i) art.Box("box" + std::to_string(i), 300, 300);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    TextureStore store(renderer, 1.0f, 4);
    for (int i = 0; i < 40; ++i) store.Get("box" + std::to_string(i));
    store.DeliverArt();  // some may have landed; most are queued or being made
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
}  // namespace engine
