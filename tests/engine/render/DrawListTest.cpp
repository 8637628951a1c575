/*
 * Checks that a draw list saves batches without changing the picture, and drops quads its clip
 * hides. The first two tests add small squares and compare the resulting batches, indices and
 * vertices with what is expected. The last draws a random crowd of squares before and after
 * merging and compares the pixels. Merging works on the list in place, so whatever describes the
 * unmerged state has to be read first.
 */
#include "engine/render/DrawList.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Square {
  uint32_t texture;
  float x, y;
  float size = 10.0f;
  Blend blend = Blend::kAlpha;
};

// Goes round the corners from the top left, in window pixels with y down. Each square that is kept
// adds four vertices and six indices, which Batches() relies on to number the squares.
void Add(DrawList& list, const Square& s) {
  const glm::vec2 corners[4] = {
      {s.x, s.y}, {s.x + s.size, s.y}, {s.x + s.size, s.y + s.size}, {s.x, s.y + s.size}};
  const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  list.AddQuad({s.texture}, corners, uvs, Color(1.0f), s.blend);
}

// Each batch as its texture and the squares it draws, in order, by the number they were added.
std::vector<std::pair<uint32_t, std::vector<uint32_t>>> Batches(const DrawList& list) {
  std::vector<std::pair<uint32_t, std::vector<uint32_t>>> out;
  for (const DrawBatch& batch : list.Batches()) {
    out.push_back({batch.texture.id, {}});
    // Steps one quad at a time and turns its first index into a square number: square 3 owns
    // vertices 12 to 15, and any of them divided by 4 gives 3. This holds only while no square
    // added earlier was dropped by a clip.
    for (uint32_t k = batch.first_index; k < batch.first_index + batch.index_count; k += 6)
      out.back().second.push_back(list.Indices()[k] / 4);
  }
  return out;
}

TEST(DrawListTest, BatchesMergeOnlyPastWhatTheyStayClearOf) {
  using Result = std::vector<std::pair<uint32_t, std::vector<uint32_t>>>;
  struct Case {
    const char* what;
    std::vector<Square> squares;
    Result merged;
  };
  // Squares are 10 pixels wide unless a size is given. In the first row the label at 2 to 8 is
  // clear of the image at 40 to 50, so that image can be drawn before it; in the second the label
  // reaches 15 and the image starts at 12, so it cannot.
  const Case cases[] = {
      {"a row of buttons, each an image under its label",
       {{1, 0, 0}, {2, 2, 2, 6}, {1, 40, 0}, {2, 42, 2, 6}, {1, 80, 0}, {2, 82, 2, 6}},
       {{1, {0, 2, 4}}, {2, {1, 3, 5}}}},
      {"a label that reaches over the next image keeps it above",
       {{1, 0, 0}, {2, 5, 5}, {1, 12, 0}},
       {{1, {0}}, {2, {1}}, {1, {2}}}},
      {"edges that meet count as overlapping",
       {{1, 0, 0}, {2, 10, 0}, {1, 20, 0}},
       {{1, {0}}, {2, {1}}, {1, {2}}}},
      {"a batch moves past several that it clears",
       {{1, 0, 0}, {2, 20, 0}, {3, 40, 0}, {1, 60, 0}},
       {{1, {0, 3}}, {2, {1}}, {3, {2}}}},
      {"it stops at the first in its way",
       {{1, 0, 0}, {2, 60, 0}, {3, 40, 0}, {1, 62, 0}},
       {{1, {0}}, {2, {1}}, {3, {2}}, {1, {3}}}},
      {"additive light is not drawn with plain art",
       {{1, 0, 0}, {2, 20, 0}, {1, 40, 0, 10, Blend::kAdditive}},
       {{1, {0}}, {2, {1}}, {1, {2}}}},
  };
  for (const Case& c : cases) {
    DrawList list;
    for (const Square& s : c.squares) Add(list, s);
    list.MergeDisjointBatches();
    EXPECT_EQ(Batches(list), c.merged) << c.what;
  }

  // Different clips stay apart, and drawing goes on after a merge.
  DrawList list;
  Add(list, {1, 0, 0});
  Add(list, {2, 20, 0});
  list.PushClip({0, 0, 100, 100});
  Add(list, {1, 40, 0});
  list.PopClip();
  // Square 3 joins square 1 past the clipped batch, as it spans 60 to 70 and that one 40 to 50.
  Add(list, {2, 60, 0});
  list.MergeDisjointBatches();
  EXPECT_EQ(Batches(list), (Result{{1, {0}}, {2, {1, 3}}, {1, {2}}}));
  // Has the texture of the last batch but not its clip, so it opens a new one; nothing merges it
  // back until the next merge.
  Add(list, {1, 80, 0});
  EXPECT_EQ(Batches(list), (Result{{1, {0}}, {2, {1, 3}}, {1, {2}}, {1, {4}}}));
}

TEST(DrawListTest, GeometryItsClipHidesIsDropped) {
  // The clip lets pixels 10 to 30 across and 10 to 29 down through: a square that covers part
  // of one of them is kept, one that ends on their edge is not.
  const glm::vec4 clip{10.5f, 10.0f, 20.0f, 20.0f};
  struct Case {
    const char* what;
    Square square;
    bool kept;
  };
  // The square at 30.9 starts beyond the clip's own right side, 30.5, and is still kept, because
  // pixel 30 runs on to 31.
  const Case cases[] = {
      {"inside", {1, 15, 15}, true},
      {"ending on the clip's first pixel's left edge", {1, 0, 15}, false},
      {"reaching a hair into that pixel", {1, 0.2f, 15}, true},
      {"starting on the right edge of the last pixel", {1, 31, 15}, false},
      {"starting inside the last pixel", {1, 30.9f, 15}, true},
      {"below", {1, 15, 30}, false},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.PushClip(clip);
    Add(list, c.square);
    EXPECT_EQ(list.Indices().size(), c.kept ? 6u : 0u) << c.what;
    EXPECT_EQ(list.Batches().size(), c.kept ? 1u : 0u) << c.what;
  }

  // A clip inside one it misses lets nothing through; once it is popped, drawing goes on.
  DrawList list;
  list.PushClip(clip);
  list.PushClip({100, 100, 50, 50});
  // One square lies in the outer clip and one in the inner, but neither in both. Dropped quads
  // must leave no vertices behind either.
  Add(list, {1, 15, 15});
  Add(list, {1, 110, 110});
  EXPECT_TRUE(list.Vertices().empty());
  list.PopClip();
  Add(list, {1, 15, 15});
  EXPECT_EQ(list.Indices().size(), 6u);
  list.PopClip();
  Add(list, {1, 500, 500});  // no clip: everything shows
  EXPECT_EQ(list.Indices().size(), 12u);
}

// Many half-transparent squares of three colours, overlapping here and there, drawn with the
// software renderer as they were added and after merging: the pictures must be the same.
TEST(DrawListTest, MergingLeavesTheFrameUnchanged) {
  constexpr int kSize = 512;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  // The empty slot 0 lets texture ids 1 to 3 index this directly.
  std::vector<SDL_Texture*> textures{nullptr};
  for (const uint32_t pixel : {0x800000ffu, 0x8000ff00u, 0xc0ff0000u}) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    SDL_UpdateTexture(t, nullptr, &pixel, 4);
    // With blending, overlapping squares give a different colour in a different order, so a wrong
    // merge shows in the pixels.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    textures.push_back(t);
  }
  const auto draw = [&](const DrawList& list) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const auto& v = list.Vertices();
    std::vector<SDL_Color> colors(v.size(), SDL_Color{255, 255, 255, 255});
    for (const DrawBatch& batch : list.Batches())
      SDL_RenderGeometryRaw(
          renderer, textures[batch.texture.id], &v[0].position.x, sizeof(DrawVertex), colors.data(),
          sizeof(SDL_Color), &v[0].uv.x, sizeof(DrawVertex), static_cast<int>(v.size()),
          list.Indices().data() + batch.first_index, static_cast<int>(batch.index_count), 4);
    const auto* pixels = static_cast<const uint8_t*>(target->pixels);
    // A copy, since the next call draws over the same surface.
    return std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(target->pitch) * kSize);
  };

  // A fixed seed repeats the same squares on every run with the same standard library. The largest
  // corner is below 492 + 16 = 508, so they all stay inside the picture.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(0.0f, kSize - 20.0f), size(4.0f, 16.0f);
  std::uniform_int_distribution<uint32_t> texture(1, 3);
  DrawList list;
  for (int i = 0; i < 300; ++i)
    Add(list, {texture(random), place(random), place(random), size(random)});
  const std::vector<uint8_t> as_added = draw(list);
  const size_t batches = list.Batches().size();
  list.MergeDisjointBatches();
  // Demands that over a quarter of the batches go, or the comparison below would also pass if
  // merging did nothing.
  EXPECT_LT(list.Batches().size(), batches * 3 / 4);
  EXPECT_EQ(draw(list), as_added);

  // Textures go before the renderer that owns them, and the renderer before the surface it draws
  // into.
  for (SDL_Texture* t : textures)
    if (t) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
}  // namespace engine
