#include "engine/render/TextureStore.h"

#include <SDL.h>
#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/WorkQueue.h"

namespace engine {
namespace {

TextureStore* g_instance = nullptr;

// Every packed picture keeps this much transparent room around it, so that the glow twin of a
// page never bleeds from one picture into its neighbour.
constexpr int kPad = static_cast<int>(TextureStore::kGlowMargin);
// The glow is two box blurs of this radius (canvas pixels) over the alpha, then brightened.
constexpr float kGlowBlurRadius = 7.0f;
constexpr float kGlowGain = 2.2f;

// Reads one attribute of an XML start tag; `name` must stand as a whole word.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    const size_t after = at + name.size();
    const bool word_start = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    size_t eq = after;
    while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq]))) ++eq;
    if (word_start && eq < tag.size() && tag[eq] == '=') {
      size_t quote = eq + 1;
      while (quote < tag.size() && std::isspace(static_cast<unsigned char>(tag[quote]))) ++quote;
      if (quote >= tag.size() || (tag[quote] != '"' && tag[quote] != '\'')) return std::nullopt;
      const size_t end = tag.find(tag[quote], quote + 1);
      if (end == std::string_view::npos) return std::nullopt;
      return std::string(tag.substr(quote + 1, end - quote - 1));
    }
    at = after;
  }
  return std::nullopt;
}

// A length such as "240", "240px" or "240.5"; other units are not used by our art.
std::optional<float> Length(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  char* end = nullptr;
  const float value = std::strtof(text->c_str(), &end);
  if (end == text->c_str() || value <= 0.0f || !std::isfinite(value)) return std::nullopt;
  const std::string_view unit(end);
  if (!unit.empty() && unit != "px") return std::nullopt;
  return value;
}

// The size an SVG file declares on its root element, in canvas pixels.
std::optional<glm::vec2> SvgSize(std::string_view svg) {
  const size_t start = svg.find("<svg");
  if (start == std::string_view::npos) return std::nullopt;
  const size_t end = svg.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = svg.substr(start, end - start);
  auto width = Length(Attribute(tag, "width"));
  auto height = Length(Attribute(tag, "height"));
  if (!width || !height) {
    if (auto box = Attribute(tag, "viewBox")) {
      float x = 0, y = 0, w = 0, h = 0;
      if (std::sscanf(box->c_str(), "%f %f %f %f", &x, &y, &w, &h) == 4 ||
          std::sscanf(box->c_str(), "%f,%f,%f,%f", &x, &y, &w, &h) == 4) {
        if (!width && w > 0) width = w;
        if (!height && h > 0) height = h;
      }
    }
  }
  if (!width || !height) return std::nullopt;
  return glm::vec2(*width, *height);
}

// A PNG's pixel size from its header, without decoding it.
std::optional<glm::vec2> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::memcmp(header, kSignature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0)
    return std::nullopt;
  auto be32 = [&](int at) {
    return (uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) |
           (uint32_t{header[at + 2]} << 8) | uint32_t{header[at + 3]};
  };
  const uint32_t w = be32(16), h = be32(20);
  if (w == 0 || h == 0 || w > 16384 || h > 16384) return std::nullopt;
  return glm::vec2(static_cast<float>(w), static_cast<float>(h));
}

std::optional<std::string> ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Texture {
  bool live = false;
  // Art follows the raster scale: its layout is in canvas pixels and its pixel size is the
  // canvas size times the scale. Code-made textures are fixed in pixels.
  bool art = false;
  bool atlas = false;
  int canvas_w = 0, canvas_h = 0;
  int width = 0, height = 0;
  // The alpha of every pixel, which the hit-flash and glow twins are made from. The colours live
  // in the renderer's texture only. Empty without a renderer, and for the twins themselves.
  std::vector<uint8_t> alpha;
  SDL_Texture* native = nullptr;
  // A source: the twins made of its rectangles (indices into Impl::twins).
  std::vector<uint32_t> twins;
  // A twin page: the hit-flash and glow twins of sprites, each in a rectangle of its own, in
  // pixels; `on_page` lists them. It has no alpha of its own.
  bool twin_page = false;
  std::vector<uint32_t> on_page;
  // Pictures of this texture still being rasterised; its twins wait until none is left.
  int rastering = 0;
  // Art: its pixels and the renderer's texture exist (they are made when its first picture
  // arrives, and again after they were given back).
  bool made = false;
  // Art that nothing new will land on: a full atlas page, or a picture's own texture.
  bool closed = false;
  // A twin was asked of it, so its alpha is kept; other art lets its alpha go once it is whole.
  bool twins_wanted = false;
  // Art whose pixels were given back because no frame of the scene drew it; drawing it again
  // makes them anew from the sources.
  bool forgotten = false;
  uint64_t drawn_in = 0;  // the scene count when a frame last drew it
  // Shelf packer state of an atlas page, in canvas pixels (of a twin page, in pixels).
  int shelf_x = 0, shelf_y = 0, shelf_h = 0;
  // A page of copies made by CompactDrawnArt, which no sprite names.
  bool copies = false;
  // An atlas page: the pictures whose own place lies in each cell of kCell canvas pixels.
  int cells_x = 0;
  std::vector<std::vector<uint32_t>> cells;
};

// Side of a cell of an atlas page's index from places to pictures, in canvas pixels.
constexpr int kCell = 64;
// CompactDrawnArt copies what a scene draws from a page when it covers less than this share of
// the page.
constexpr double kCompactBelow = 0.5;

// The white silhouette or the soft glow of one sprite: the sprite's rectangle of its source with
// a margin round it, made from the source's alpha and packed on a twin page. Only what flashes
// or glows is held, rather than a whole page's copy for every page a flashing sprite is on.
struct TwinRegion {
  uint32_t source = 0;  // 0: its source has gone
  bool glow = false;
  glm::vec2 uv_min{0.0f}, uv_max{0.0f};  // the sprite's rectangle of the source
  SDL_Rect from{};                       // pixels of the source it covers
  uint32_t page = 0;
  glm::ivec2 at{0};   // where `from` lies on the page, pixels
  bool stale = true;  // its pixels wait to be made (again)
};

struct TwinKey {
  uint32_t source;
  glm::vec2 uv_min, uv_max;
  bool glow;
  bool operator==(const TwinKey&) const = default;
};

struct TwinKeyHash {
  size_t operator()(const TwinKey& key) const {
    size_t h = std::hash<uint32_t>{}(key.source) * 2 + (key.glow ? 1 : 0);
    for (float f : {key.uv_min.x, key.uv_min.y, key.uv_max.x, key.uv_max.y})
      h = h * 1000003u ^ std::hash<float>{}(f);
    return h;
  }
};

// Twin pages are this many canvas pixels square (a few units' worth at once); a twin larger
// than that gets a texture of its own.
constexpr int kTwinPageCanvas = 512;

struct Picture {
  std::filesystem::path file;
  bool svg = false;
  Sprite sprite;
  glm::ivec2 at{0};  // top-left of the picture inside its texture, canvas pixels
  // Where its pixels are drawn from: its own place, or (copy != 0) a page of copies.
  uint32_t copy = 0;
  glm::ivec2 copy_at{0};
  uint64_t drawn_in = 0;  // the scene count when a frame last drew it
  uint32_t Source() const { return copy ? copy : sprite.texture.id; }
  glm::ivec2 SourceAt() const { return copy ? copy_at : at; }
};

// Pictures being copied onto pages of copies; they are drawn from there once all are in.
struct Copying {
  std::vector<uint32_t> pages;
  struct Item {
    size_t picture;
    uint32_t from;  // the texture it was drawn from when the copy began
    uint32_t page;
    glm::ivec2 at;
  };
  std::vector<Item> items;
  int left = 0;
};

uint8_t* Bytes(std::vector<uint32_t>& pixels) {
  return reinterpret_cast<uint8_t*>(pixels.data());
}

// Rows of transparent pixels written at a time when a texture is cleared.
constexpr int kClearRows = 64;

// Two passes of a running box blur over one channel, horizontally then vertically.
void BoxBlur(std::vector<float>& a, int w, int h, int r) {
  if (r <= 0) return;
  std::vector<float> line(static_cast<size_t>(std::max(w, h)));
  const float norm = 1.0f / static_cast<float>(2 * r + 1);
  auto pass = [&](int count, int length, auto at) {
    for (int c = 0; c < count; ++c) {
      float sum = 0.0f;
      for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < length) ? a[at(c, i)] : 0.0f;
      for (int i = 0; i < length; ++i) {
        line[static_cast<size_t>(i)] = sum * norm;
        const int out = i - r, in = i + r + 1;
        if (out >= 0) sum -= a[at(c, out)];
        if (in < length) sum += a[at(c, in)];
      }
      for (int i = 0; i < length; ++i) a[at(c, i)] = line[static_cast<size_t>(i)];
    }
  };
  pass(h, w, [w](int y, int x) { return static_cast<size_t>(y) * w + x; });
  pass(w, h, [w](int x, int y) { return static_cast<size_t>(y) * w + x; });
}

// A picture's pixels at the size it is drawn at, or why there are none.
struct Rastered {
  std::vector<uint32_t> pixels;  // RGBA bytes in memory order, row by row
  int width = 0, height = 0;
  std::string error;
};

// Reads and rasterises one picture at `w` by `h` pixels. Touches nothing of the store, so it runs
// on any thread.
Rastered RasterPicture(const std::filesystem::path& file, bool svg, int w, int h) {
  Rastered out;
  SDL_Surface* loaded = nullptr;
  if (svg) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (rw) {
      loaded = IMG_LoadSizedSVG_RW(rw, w, h);
      SDL_RWclose(rw);
    }
  } else {
    loaded = IMG_Load(file.c_str());
  }
  if (!loaded) {
    out.error = SDL_GetError();
    if (out.error.empty()) out.error = "unreadable";
    return out;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    out.error = SDL_GetError();
    return out;
  }
  if (rgba->w != w || rgba->h != h) {
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (sized && SDL_SoftStretchLinear(rgba, nullptr, sized, nullptr) == 0) {
      SDL_FreeSurface(rgba);
      rgba = sized;
    } else if (sized) {
      SDL_FreeSurface(sized);
    }
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  SDL_LockSurface(rgba);
  for (int y = 0; y < out.height; ++y)
    std::memcpy(&out.pixels[static_cast<size_t>(y) * out.width],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(out.width) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace

struct TextureStore::Impl {
  SDL_Renderer* renderer = nullptr;
  float scale = 1.0f;
  std::vector<Texture> textures{1};  // id 0 is "no texture"
  std::vector<Picture> pictures;
  std::unordered_map<std::string, int> by_name;  // -1: looked for and missing
  uint32_t open_page = 0;
  std::vector<TwinRegion> twins;
  std::unordered_map<TwinKey, uint32_t, TwinKeyHash> twin_by_key;
  uint32_t open_twin_page = 0;
  uint64_t scene = 1;              // counts BeginScene calls
  std::optional<Copying> copying;  // at most one set of copies at a time
  // Scratch of Redirect: each triangle's picture, and where each vertex went in a run.
  std::vector<int32_t> triangle_picture;
  std::vector<uint32_t> vertex_run, vertex_at;
  std::vector<DrawVertex> run_vertices;
  std::vector<uint32_t> run_indices;
  // Counts the raster scales used; a picture made at an older one is not copied in.
  uint32_t generation = 0;
  // Rasterises SVG art off this thread; null without a renderer. Declared last so that it
  // stops before the textures go.
  std::unique_ptr<WorkQueue> workers;

  bool HasPixels() const { return renderer != nullptr; }

  uint32_t NewTexture() {
    for (uint32_t id = 1; id < textures.size(); ++id)
      if (!textures[id].live) {
        textures[id] = Texture{};
        textures[id].live = true;
        return id;
      }
    textures.emplace_back();
    textures.back().live = true;
    return static_cast<uint32_t>(textures.size() - 1);
  }

  Texture* Find(TextureId id) {
    return id.id > 0 && id.id < textures.size() && textures[id.id].live ? &textures[id.id]
                                                                        : nullptr;
  }

  int Pixels(int canvas) const {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(canvas) * scale)));
  }

  // Sizes an art texture for the current scale. Its pixels are made when its first picture
  // arrives, not here: a new page is asked for in the middle of building a scene.
  void SizeArtTexture(Texture& t) {
    t.width = Pixels(t.canvas_w);
    t.height = Pixels(t.canvas_h);
    std::vector<uint8_t>().swap(t.alpha);
    if (t.native) SDL_DestroyTexture(t.native);
    t.native = nullptr;
    t.made = false;
    t.forgotten = false;
    StaleTwins(t, nullptr);
  }

  // The twins of `source` that cover any of `rect` (all of them when null) are made again when
  // next asked for.
  void StaleTwins(const Texture& source, const SDL_Rect* rect) {
    for (uint32_t i : source.twins)
      if (!rect || SDL_HasIntersection(&twins[i].from, rect)) twins[i].stale = true;
  }

  // Art that no twin needs keeps no alpha once nothing more lands on it.
  static void LetAlphaGoWhenWhole(Texture& t) {
    if (t.art && t.closed && t.rastering == 0 && !t.twins_wanted && !t.alpha.empty())
      std::vector<uint8_t>().swap(t.alpha);
  }

  // Rasterises every picture of an art texture again, e.g. after its pixels were given back.
  void Remake(uint32_t id) {
    for (size_t i = 0; i < pictures.size(); ++i)
      if (pictures[i].Source() == id) QueueRaster(i);
  }

  // The picture whose place (with its padding) on atlas page `page` holds the point `uv`.
  int32_t PictureAt(const Texture& page, glm::vec2 uv) const {
    if (page.cells.empty()) return -1;
    const glm::vec2 point = uv * glm::vec2(page.canvas_w, page.canvas_h);
    const int cx = static_cast<int>(std::floor(point.x / kCell));
    const int cy = static_cast<int>(std::floor(point.y / kCell));
    const int cells_y = static_cast<int>(page.cells.size()) / page.cells_x;
    if (cx < 0 || cy < 0 || cx >= page.cells_x || cy >= cells_y) return -1;
    for (uint32_t i : page.cells[static_cast<size_t>(cy) * page.cells_x + cx]) {
      const Picture& p = pictures[i];
      const glm::vec2 lo = glm::vec2(p.at - kPad), hi = glm::vec2(p.at + kPad) + p.sprite.size;
      if (point.x >= lo.x && point.y >= lo.y && point.x < hi.x && point.y < hi.y)
        return static_cast<int32_t>(i);
    }
    return -1;
  }

  // Enters a picture just placed on an atlas page into the page's index.
  void Index(size_t index) {
    const Picture& p = pictures[index];
    Texture& page = textures[p.sprite.texture.id];
    if (!page.atlas) return;
    if (page.cells.empty()) {
      page.cells_x = (page.canvas_w + kCell - 1) / kCell;
      page.cells.resize(static_cast<size_t>(page.cells_x) * ((page.canvas_h + kCell - 1) / kCell));
    }
    const int cells_y = static_cast<int>(page.cells.size()) / page.cells_x;
    const glm::ivec2 lo = p.at - kPad;
    const glm::ivec2 hi = p.at + kPad + glm::ivec2(glm::ceil(p.sprite.size));
    for (int y = std::max(lo.y / kCell, 0); y <= std::min((hi.y - 1) / kCell, cells_y - 1); ++y)
      for (int x = std::max(lo.x / kCell, 0); x <= std::min((hi.x - 1) / kCell, page.cells_x - 1);
           ++x)
        page.cells[static_cast<size_t>(y) * page.cells_x + x].push_back(
            static_cast<uint32_t>(index));
  }

  // Lets go of an art texture's pixels; drawing it again makes them anew (see Want).
  void GiveBack(Texture& t) {
    SDL_DestroyTexture(t.native);
    t.native = nullptr;
    std::vector<uint8_t>().swap(t.alpha);
    t.made = false;
    t.forgotten = true;
    StaleTwins(t, nullptr);
  }

  // A page of copies that no picture is drawn from any more goes altogether.
  void DropEmptyCopies() {
    for (uint32_t id = 1; id < textures.size(); ++id) {
      Texture& t = textures[id];
      if (!t.live || !t.copies || t.rastering > 0) continue;
      if (copying &&
          std::find(copying->pages.begin(), copying->pages.end(), id) != copying->pages.end())
        continue;
      const bool used = std::any_of(pictures.begin(), pictures.end(),
                                    [id](const Picture& p) { return p.copy == id; });
      if (used) continue;
      for (uint32_t i : t.twins) {
        TwinRegion& r = twins[i];
        twin_by_key.erase(TwinKey{r.source, r.uv_min, r.uv_max, r.glow});
        r.source = 0;
      }
      if (t.native) SDL_DestroyTexture(t.native);
      t = Texture{};
    }
  }

  // All copies are in: the pictures are drawn from them from now on, and the pages they came
  // from give their pixels back unless a frame drew something else of them meanwhile.
  void FinishCopying() {
    Copying done = std::move(*copying);
    copying.reset();
    std::vector<uint32_t> sources;
    int given_back = 0;
    for (const Copying::Item& item : done.items) {
      Picture& p = pictures[item.picture];
      if (p.Source() != item.from) continue;  // drawn from elsewhere meanwhile
      p.copy = item.page;
      p.copy_at = item.at;
      if (std::find(sources.begin(), sources.end(), item.from) == sources.end())
        sources.push_back(item.from);
    }
    for (uint32_t id : sources) {
      Texture& t = textures[id];
      if (!t.live || !t.native || t.rastering > 0) continue;
      const bool still_drawn = std::any_of(pictures.begin(), pictures.end(), [&](const Picture& p) {
        return p.Source() == id && p.drawn_in == scene;
      });
      if (!still_drawn) {
        GiveBack(t);
        ++given_back;
      }
    }
    DropEmptyCopies();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    log::info("{} pictures drawn from {} pages of copies; {} pages given back", done.items.size(),
              done.pages.size(), given_back);
  }

  // A point of a picture's own place, in the uvs of its copy.
  glm::vec2 OnCopy(const Picture& p, glm::vec2 uv) const {
    const Texture& home = textures[p.sprite.texture.id];
    const Texture& copy = textures[p.copy];
    const glm::vec2 canvas =
        uv * glm::vec2(home.canvas_w, home.canvas_h) - glm::vec2(p.at) + glm::vec2(p.copy_at);
    return canvas / glm::vec2(copy.canvas_w, copy.canvas_h);
  }

  // The sprite as frames draw it now: on its picture's copy, when it has one.
  Sprite Current(const Sprite& sprite) {
    const Texture* page = Find(sprite.texture);
    if (!page) return sprite;
    const int32_t index = PictureAt(*page, (sprite.uv_min + sprite.uv_max) * 0.5f);
    if (index < 0 || !pictures[static_cast<size_t>(index)].copy) return sprite;
    const Picture& p = pictures[static_cast<size_t>(index)];
    Sprite out = sprite;
    out.texture.id = p.copy;
    out.uv_min = OnCopy(p, sprite.uv_min);
    out.uv_max = OnCopy(p, sprite.uv_max);
    return out;
  }

  // Makes the renderer's texture anew at the texture's size; its pixels are not yet set.
  bool MakeNative(Texture& t) {
    if (t.native) SDL_DestroyTexture(t.native);
    t.native = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                 t.width, t.height);
    if (!t.native) {
      log::error("could not make a {}x{} texture: {}", t.width, t.height, SDL_GetError());
      return false;
    }
    SDL_SetTextureBlendMode(t.native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.native, SDL_ScaleModeLinear);
    return true;
  }

  // Makes every pixel of the renderer's texture transparent, a band of rows at a time.
  static void Clear(Texture& t) {
    const std::vector<uint32_t> zeros(static_cast<size_t>(t.width) * kClearRows, 0u);
    for (int y = 0; y < t.height; y += kClearRows) {
      const SDL_Rect band{0, y, t.width, std::min(kClearRows, t.height - y)};
      SDL_UpdateTexture(t.native, &band, zeros.data(), t.width * 4);
    }
  }

  // Writes RGBA rows, `pitch` bytes apart, into a rectangle that lies inside the texture.
  static void Write(Texture& t, const SDL_Rect& rect, const uint8_t* rgba, int pitch) {
    if (t.native) SDL_UpdateTexture(t.native, &rect, rgba, pitch);
    if (t.alpha.empty()) return;
    for (int y = 0; y < rect.h; ++y) {
      const uint8_t* from = rgba + static_cast<size_t>(y) * pitch;
      uint8_t* to = &t.alpha[static_cast<size_t>(rect.y + y) * t.width + rect.x];
      for (int x = 0; x < rect.w; ++x) to[x] = from[x * 4 + 3];
    }
  }

  // Finds room for a picture of `size` canvas pixels (plus padding) and returns its texture.
  uint32_t Place(glm::vec2 size, glm::ivec2& at) {
    const int w = static_cast<int>(std::ceil(size.x)) + 2 * kPad;
    const int h = static_cast<int>(std::ceil(size.y)) + 2 * kPad;
    if (size.x > kLargestPacked || size.y > kLargestPacked) {
      const uint32_t id = NewTexture();
      Texture& t = textures[id];
      t.art = true;
      t.canvas_w = w;
      t.canvas_h = h;
      t.closed = true;
      SizeArtTexture(t);
      at = {kPad, kPad};
      return id;
    }
    Texture* page = open_page ? &textures[open_page] : nullptr;
    if (page) {
      if (page->shelf_x + w > kPageSize) {
        page->shelf_y += page->shelf_h;
        page->shelf_x = 0;
        page->shelf_h = 0;
      }
      if (page->shelf_y + h > kPageSize) {
        page->closed = true;
        LetAlphaGoWhenWhole(*page);
        page = nullptr;
      }
    }
    if (!page) {
      open_page = NewTexture();
      page = &textures[open_page];
      page->art = page->atlas = true;
      page->canvas_w = page->canvas_h = kPageSize;
      SizeArtTexture(*page);
    }
    at = {page->shelf_x + kPad, page->shelf_y + kPad};
    page->shelf_x += w;
    page->shelf_h = std::max(page->shelf_h, h);
    return open_page;
  }

  // Rasterises a picture on a worker (SVG) or at once (PNG) and copies it into its texture when
  // it is done.
  void QueueRaster(size_t index) {
    const Picture& p = pictures[index];
    QueueRaster(index, p.Source(), p.SourceAt(), false);
  }
  // Rasterises a picture into `texture` at `at` (canvas pixels); `copy`: for `copying`.
  void QueueRaster(size_t index, uint32_t texture, glm::ivec2 at, bool copy) {
    const Picture& p = pictures[index];
    Texture& t = textures[texture];
    if (!HasPixels()) return;
    const int w = Pixels(static_cast<int>(std::lround(p.sprite.size.x)));
    const int h = Pixels(static_cast<int>(std::lround(p.sprite.size.y)));
    ++t.rastering;
    // PNGs are few and cheap, and the image library sets up its PNG decoder lazily on first use,
    // which we do not want to race; they stay on this thread.
    if (!p.svg || !workers) {
      Blit(index, texture, at, copy, generation, RasterPicture(p.file, p.svg, w, h));
      return;
    }
    workers->Post([this, index, texture, at, copy, generation = generation, file = p.file, w, h] {
      return WorkQueue::Completion(
          [this, index, texture, at, copy, generation, picture = RasterPicture(file, true, w, h)] {
            Blit(index, texture, at, copy, generation, picture);
          });
    });
  }

  // Copies a rasterised picture into its texture and sends that rectangle to the renderer.
  // Pictures made at an earlier raster scale are dropped: they have been queued again.
  void Blit(size_t index, uint32_t texture, glm::ivec2 at, bool copy, uint32_t made_at,
            const Rastered& picture) {
    const Picture& p = pictures[index];
    Texture& t = textures[texture];
    if (made_at != generation) return;
    --t.rastering;
    if (copy && !copying) return;  // given up
    if (copy && --copying->left == 0) {
      // The last copy: it lands first, then the pictures switch over.
      BlitInto(t, p, at, picture);
      FinishCopying();
      return;
    }
    BlitInto(t, p, at, picture);
  }

  void BlitInto(Texture& t, const Picture& p, glm::ivec2 at, const Rastered& picture) {
    if (!picture.error.empty()) {
      log::warn("could not draw {}: {}", p.file.string(), picture.error);
      return;
    }
    if (!t.made) {
      // The page's first picture: its renderer texture is made now, all transparent.
      t.made = true;
      if (t.twins_wanted || !t.closed) t.alpha.assign(static_cast<size_t>(t.width) * t.height, 0);
      if (MakeNative(t)) Clear(t);
    }
    const int x0 = Pixels(at.x), y0 = Pixels(at.y);
    const int count = std::min(picture.width, t.width - x0);
    const int rows = std::min(picture.height, t.height - y0);
    if (count <= 0 || rows <= 0) return;
    const SDL_Rect rect{x0, y0, count, rows};
    const auto* rgba = reinterpret_cast<const uint8_t*>(picture.pixels.data());
    Write(t, rect, rgba, picture.width * 4);
    if (!t.atlas) Extrude(t, rect, picture);
    const SDL_Rect written{rect.x - 1, rect.y - 1, rect.w + 2, rect.h + 2};  // the extrusion too
    StaleTwins(t, &written);
    LetAlphaGoWhenWhole(t);
  }

  // A picture with a texture of its own is a backdrop (a sky, a ground, a pattern tile) whose
  // edges are meant to meet the screen's edge or the next tile. Its outermost pixels are copied
  // once more into the transparent margin around it, so that filtering at its edge reads its
  // own colour instead of fading into the margin, which showed as a seam.
  static void Extrude(Texture& t, const SDL_Rect& rect, const Rastered& picture) {
    const auto* rgba = reinterpret_cast<const uint8_t*>(picture.pixels.data());
    const int pitch = picture.width * 4;
    const auto pixel = [&](int x, int y) { return rgba + static_cast<size_t>(y) * pitch + x * 4; };
    const int last_x = rect.w - 1, last_y = rect.h - 1;
    if (rect.y > 0) Write(t, {rect.x, rect.y - 1, rect.w, 1}, pixel(0, 0), pitch);
    if (rect.y + rect.h < t.height)
      Write(t, {rect.x, rect.y + rect.h, rect.w, 1}, pixel(0, last_y), pitch);
    std::vector<uint8_t> column(static_cast<size_t>(rect.h + 2) * 4);
    for (const auto& [from, to] : {std::pair{0, rect.x - 1}, std::pair{last_x, rect.x + rect.w}}) {
      if (to < 0 || to >= t.width) continue;
      for (int y = -1; y <= rect.h; ++y)
        std::memcpy(&column[static_cast<size_t>(y + 1) * 4], pixel(from, std::clamp(y, 0, last_y)),
                    4);
      const int top = std::max(rect.y - 1, 0), bottom = std::min(rect.y + rect.h + 1, t.height);
      Write(t, {to, top, 1, bottom - top}, &column[static_cast<size_t>(top - (rect.y - 1)) * 4], 4);
    }
  }

  // The pixels of the source a twin of the sprite's rectangle covers: the rectangle with room
  // round it for the glow's margin (or, for a silhouette, for the filter's reach), inside the
  // source.
  SDL_Rect TwinRect(const Texture& source, glm::vec2 uv_min, glm::vec2 uv_max, bool glow) const {
    const float pixels_per_canvas = source.art ? scale : 1.0f;  // code-made: already pixels
    const int margin =
        (glow ? static_cast<int>(std::ceil(TextureStore::kGlowMargin * pixels_per_canvas)) : 0) + 2;
    const int x0 = std::max(0, static_cast<int>(std::floor(uv_min.x * source.width)) - margin);
    const int y0 = std::max(0, static_cast<int>(std::floor(uv_min.y * source.height)) - margin);
    const int x1 =
        std::min(source.width, static_cast<int>(std::ceil(uv_max.x * source.width)) + margin);
    const int y1 =
        std::min(source.height, static_cast<int>(std::ceil(uv_max.y * source.height)) + margin);
    return {x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
  }

  // Finds room for a twin on the open twin page (or a texture of its own) and sets its place.
  void PlaceTwin(uint32_t index) {
    TwinRegion& r = twins[index];
    const int w = r.from.w, h = r.from.h;
    const int side = Pixels(kTwinPageCanvas);
    uint32_t page_id = 0;
    if (w > side || h > side) {
      page_id = NewTexture();
      Texture& own = textures[page_id];
      own.twin_page = true;
      own.width = own.canvas_w = w;
      own.height = own.canvas_h = h;
      twins[index].at = {0, 0};
    } else {
      Texture* page = open_twin_page ? &textures[open_twin_page] : nullptr;
      if (page) {
        if (page->shelf_x + w > side) {
          page->shelf_y += page->shelf_h;
          page->shelf_x = 0;
          page->shelf_h = 0;
        }
        if (page->shelf_y + h > side) page = nullptr;
      }
      if (!page) {
        open_twin_page = NewTexture();
        page = &textures[open_twin_page];
        page->twin_page = true;
        page->width = page->canvas_w = side;
        page->height = page->canvas_h = side;
      }
      twins[index].at = {page->shelf_x, page->shelf_y};
      page->shelf_x += w;
      page->shelf_h = std::max(page->shelf_h, h);
      page_id = open_twin_page;
    }
    twins[index].page = page_id;
    textures[page_id].on_page.push_back(index);
  }

  // Makes a twin's pixels from its source's alpha and sends them to its page.
  void BuildTwin(uint32_t index) {
    TwinRegion& r = twins[index];
    r.stale = false;
    if (!HasPixels() || !r.source) return;
    Texture& page = textures[r.page];
    if (!page.native) {
      // The page was given back (or is new): what else lies on it is made when next asked for.
      if (!MakeNative(page)) return;
      Clear(page);
      for (uint32_t other : page.on_page) twins[other].stale = other != index;
    }
    const Texture& source = textures[r.source];
    const SDL_Rect from = r.from;
    const size_t count = static_cast<size_t>(from.w) * from.h;
    std::vector<uint32_t> pixels(count, 0u);
    if (!source.alpha.empty()) {
      // Nothing drawn on the source (yet) leaves the twin transparent.
      std::vector<uint8_t> alpha(count);
      for (int y = 0; y < from.h; ++y)
        std::memcpy(&alpha[static_cast<size_t>(y) * from.w],
                    &source.alpha[static_cast<size_t>(from.y + y) * source.width + from.x],
                    static_cast<size_t>(from.w));
      uint8_t* to = Bytes(pixels);
      if (!r.glow) {
        for (size_t i = 0; i < count; ++i) {
          to[i * 4] = to[i * 4 + 1] = to[i * 4 + 2] = 255;
          to[i * 4 + 3] = alpha[i];
        }
      } else {
        // Outside the sprite's margin lies only its padding and its neighbour's (see kPad), so
        // the blur of the rectangle alone is the blur of the whole page there.
        std::vector<float> soft(count);
        for (size_t i = 0; i < count; ++i) soft[i] = alpha[i] / 255.0f;
        const float pixels_per_canvas = source.art ? scale : 1.0f;
        const int radius =
            std::max(1, static_cast<int>(std::lround(kGlowBlurRadius * pixels_per_canvas)));
        BoxBlur(soft, from.w, from.h, radius);
        BoxBlur(soft, from.w, from.h, radius);
        for (size_t i = 0; i < count; ++i) {
          to[i * 4] = to[i * 4 + 1] = to[i * 4 + 2] = 255;
          to[i * 4 + 3] = static_cast<uint8_t>(std::min(1.0f, soft[i] * kGlowGain) * 255.0f);
        }
      }
    }
    const SDL_Rect rect{r.at.x, r.at.y, from.w, from.h};
    SDL_UpdateTexture(page.native, &rect, pixels.data(), from.w * 4);
  }

  // The twin of a sprite's rectangle, made the first time it is asked for and again once its
  // source's pixels there changed; null when the sprite has no texture.
  const TwinRegion* Twin(const Sprite& sprite, bool glow) {
    Texture* source = Find(sprite.texture);
    if (!source || source->twin_page) return nullptr;
    if (!source->twins_wanted) {
      source->twins_wanted = true;
      // Its alpha went when it was whole: the pictures are made once more to have it again.
      if (HasPixels() && source->art && source->made && source->alpha.empty()) {
        source->alpha.assign(static_cast<size_t>(source->width) * source->height, 0);
        Remake(sprite.texture.id);
      }
    }
    const TwinKey key{sprite.texture.id, sprite.uv_min, sprite.uv_max, glow};
    auto it = twin_by_key.find(key);
    if (it == twin_by_key.end()) {
      const auto index = static_cast<uint32_t>(twins.size());
      TwinRegion r;
      r.source = sprite.texture.id;
      r.glow = glow;
      r.uv_min = sprite.uv_min;
      r.uv_max = sprite.uv_max;
      r.from = TwinRect(textures[r.source], r.uv_min, r.uv_max, glow);
      twins.push_back(r);
      PlaceTwin(index);  // may move `textures`
      textures[sprite.texture.id].twins.push_back(index);
      it = twin_by_key.emplace(key, index).first;
    }
    if (twins[it->second].stale) BuildTwin(it->second);
    return &twins[it->second];
  }

  // A point of a twin's source in the uvs of its page.
  glm::vec2 OnTwinPage(const TwinRegion& r, glm::vec2 uv) const {
    const Texture& source = textures[r.source];
    const Texture& page = textures[r.page];
    const glm::vec2 pixel = uv * glm::vec2(source.width, source.height) -
                            glm::vec2(r.from.x, r.from.y) + glm::vec2(r.at);
    return pixel / glm::vec2(page.width, page.height);
  }

  // Sizes every twin for the current scale and packs them anew, on pages made again.
  void RepackTwins() {
    for (Texture& t : textures) {
      if (t.twin_page) {
        if (t.native) SDL_DestroyTexture(t.native);
        t = Texture{};
      }
    }
    open_twin_page = 0;
    for (uint32_t i = 0; i < twins.size(); ++i) {
      TwinRegion& r = twins[i];
      if (!r.source) continue;
      r.from = TwinRect(textures[r.source], r.uv_min, r.uv_max, r.glow);
      r.stale = true;
      PlaceTwin(i);
    }
  }

  std::optional<int> Load(std::string_view name) {
    for (const char* extension : {".svg", ".png"}) {
      const auto file = Assets::Path("art/" + std::string(name) + extension);
      std::error_code error;
      if (file.empty() || !std::filesystem::is_regular_file(file, error)) continue;
      Picture p;
      p.file = file;
      p.svg = std::string_view(extension) == ".svg";
      std::optional<glm::vec2> size;
      if (p.svg) {
        if (auto text = ReadText(file)) size = SvgSize(*text);
      } else {
        size = PngSize(file);
      }
      if (!size) {
        log::warn("art {} has no readable size", file.string());
        return std::nullopt;
      }
      p.sprite.size = *size;
      ReadSidecar(file, p.sprite);
      p.sprite.texture.id = Place(p.sprite.size, p.at);
      const Texture& t = textures[p.sprite.texture.id];
      p.sprite.uv_min = glm::vec2(p.at) / glm::vec2(t.canvas_w, t.canvas_h);
      p.sprite.uv_max = (glm::vec2(p.at) + p.sprite.size) / glm::vec2(t.canvas_w, t.canvas_h);
      pictures.push_back(std::move(p));
      Index(pictures.size() - 1);
      QueueRaster(pictures.size() - 1);
      return static_cast<int>(pictures.size() - 1);
    }
    return std::nullopt;
  }

  static void ReadSidecar(const std::filesystem::path& art, Sprite& sprite) {
    auto file = art;
    file.replace_extension(".json");
    auto text = ReadText(file);
    if (!text) return;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
      log::warn("ignoring unreadable {}", file.string());
      return;
    }
    auto numbers = [&](const char* key, int count, float* out) {
      const auto it = json.find(key);
      if (it == json.end()) return;
      if (!it->is_array() || it->size() != static_cast<size_t>(count)) {
        log::warn("{}: \"{}\" needs {} numbers", file.string(), key, count);
        return;
      }
      for (int i = 0; i < count; ++i)
        if ((*it)[i].is_number()) out[i] = (*it)[i].get<float>();
    };
    numbers("pivot", 2, &sprite.pivot.x);
    numbers("border", 4, &sprite.border.x);
  }
};

TextureStore::TextureStore(SDL_Renderer* renderer, float raster_scale, int raster_workers)
    : impl_(std::make_unique<Impl>()) {
  impl_->renderer = renderer;
  impl_->scale = std::max(raster_scale, 0.05f);
  if (renderer)
    impl_->workers = std::make_unique<WorkQueue>(
        raster_workers < 0 ? WorkQueue::WorkersForThisMachine() : raster_workers);
}

TextureStore::~TextureStore() {
  impl_->workers.reset();
  for (auto& t : impl_->textures)
    if (t.native) SDL_DestroyTexture(t.native);
  if (g_instance == this) g_instance = nullptr;
}

TextureStore* TextureStore::Instance() {
  return g_instance;
}
Sprite TextureStore::Art(std::string_view name) {
  return g_instance ? g_instance->Get(name) : Sprite{};
}
void TextureStore::Install(TextureStore* store) {
  g_instance = store;
}

Sprite TextureStore::Get(std::string_view name) {
  const std::string key(name);
  auto it = impl_->by_name.find(key);
  if (it == impl_->by_name.end()) {
    const auto index = impl_->Load(name);
    if (!index) log::warn("no art named \"{}\"", name);
    it = impl_->by_name.emplace(key, index.value_or(-1)).first;
  }
  return it->second < 0 ? Sprite{} : impl_->pictures[static_cast<size_t>(it->second)].sprite;
}

void TextureStore::DeliverArt() {
  if (impl_->workers) impl_->workers->Deliver(kDeliverSeconds);
}

bool TextureStore::ArtPending() const {
  return impl_->workers && impl_->workers->Pending() > 0;
}

void TextureStore::FinishArt() {
  if (impl_->workers) impl_->workers->Finish();
}

void TextureStore::SetRasterScale(float scale) {
  scale = std::max(scale, 0.05f);
  if (scale == impl_->scale) return;
  impl_->scale = scale;
  ++impl_->generation;
  // Copies under way are dropped; those already made follow the new scale with the rest.
  if (impl_->copying) {
    const std::vector<uint32_t> pages = impl_->copying->pages;
    impl_->copying.reset();
    for (uint32_t page : pages) impl_->textures[page].rastering = 0;
    impl_->DropEmptyCopies();
  }
  for (auto& t : impl_->textures)
    if (t.live && t.art) {
      impl_->SizeArtTexture(t);
      t.rastering = 0;
    }
  for (size_t i = 0; i < impl_->pictures.size(); ++i) impl_->QueueRaster(i);
  // A new size is drawn only once all of it is made, as quickly as the workers and this thread
  // together can.
  FinishArt();
  impl_->RepackTwins();
  for (uint32_t i = 0; i < impl_->twins.size(); ++i)
    if (impl_->twins[i].source) impl_->BuildTwin(i);
}

void TextureStore::BeginScene() {
  ++impl_->scene;
}

void TextureStore::ForgetUndrawnArt() {
  if (!impl_->HasPixels()) return;
  for (uint32_t id = 1; id < impl_->textures.size(); ++id) {
    Texture& t = impl_->textures[id];
    if (!t.live || t.drawn_in == impl_->scene || !t.native) continue;
    if (t.art && t.rastering == 0) {
      impl_->GiveBack(t);
    } else if (t.twin_page) {
      // Twins not drawn are made again from their sources' alpha when next asked for.
      SDL_DestroyTexture(t.native);
      t.native = nullptr;
      for (uint32_t i : t.on_page) impl_->twins[i].stale = true;
    }
  }
#if defined(__GLIBC__)
  // The pages given back were large blocks amid the allocator's heap, which keeps freed memory
  // for its next requests; this hands the whole free pages among them back to the system.
  malloc_trim(0);
#endif
}

bool TextureStore::Want(TextureId texture) {
  Texture* t = impl_->Find(texture);
  if (!t) return false;
  t->drawn_in = impl_->scene;
  // A twin is drawn with its sprite, which asks for its source itself.
  if (!t->forgotten) return false;
  t->forgotten = false;
  impl_->Remake(texture.id);
  return true;
}

void TextureStore::CompactDrawnArt() {
  Impl& s = *impl_;
  if (!s.HasPixels() || s.copying) return;
  const auto footprint = [](const Picture& p) {
    return (std::ceil(p.sprite.size.x) + 2 * kPad) * (std::ceil(p.sprite.size.y) + 2 * kPad);
  };
  // What this scene drew of each page whose pictures it mostly leaves undrawn.
  std::vector<size_t> moving;
  for (uint32_t id = 1; id < s.textures.size(); ++id) {
    const Texture& t = s.textures[id];
    if (!t.live || !t.atlas || !t.native || t.rastering > 0 || t.drawn_in != s.scene) continue;
    double held = 0.0, drawn = 0.0;
    std::vector<size_t> here;
    for (size_t i = 0; i < s.pictures.size(); ++i) {
      const Picture& p = s.pictures[i];
      if (p.Source() != id) continue;
      held += footprint(p);
      if (p.drawn_in != s.scene) continue;
      drawn += footprint(p);
      here.push_back(i);
    }
    if (!here.empty() && drawn < kCompactBelow * held)
      moving.insert(moving.end(), here.begin(), here.end());
  }
  if (moving.empty()) return;

  // Tallest first, on shelves, onto pages of up to kPageSize by kPageSize / 2 (taller only for
  // a shelf that needs it). Each page's sides are powers of two, so that a point's texture
  // coordinates on it are as exact as on the pages the pictures came from, and a copy samples
  // the very texels its picture did.
  std::stable_sort(moving.begin(), moving.end(), [&](size_t a, size_t b) {
    return s.pictures[a].sprite.size.y > s.pictures[b].sprite.size.y;
  });
  const auto power_of_two = [](int n) {
    int side = kCell;
    while (side < n) side *= 2;
    return side;
  };
  Copying copying;
  int x = 0, y = 0, shelf = 0, width = 0;
  size_t first_on_page = 0;
  const auto close_page = [&] {
    if (copying.items.size() == first_on_page) return;
    const uint32_t id = s.NewTexture();
    Texture& page = s.textures[id];
    page.art = page.atlas = page.copies = page.closed = true;
    page.canvas_w = power_of_two(width);
    page.canvas_h = power_of_two(y + shelf);
    s.SizeArtTexture(page);
    page.drawn_in = s.scene;
    copying.pages.push_back(id);
    for (size_t k = first_on_page; k < copying.items.size(); ++k) {
      copying.items[k].page = id;
      // Pictures that flash or glow keep flashing from their copies: the copy keeps its alpha
      // from its first picture on, rather than being made twice to have it.
      if (s.textures[copying.items[k].from].twins_wanted) page.twins_wanted = true;
    }
    first_on_page = copying.items.size();
    x = y = shelf = width = 0;
  };
  for (size_t i : moving) {
    const Picture& p = s.pictures[i];
    const int w = static_cast<int>(std::ceil(p.sprite.size.x)) + 2 * kPad;
    const int h = static_cast<int>(std::ceil(p.sprite.size.y)) + 2 * kPad;
    if (x + w > kPageSize) {
      y += shelf;
      x = 0;
      shelf = 0;
    }
    if (y > 0 && y + h > kPageSize / 2) close_page();
    copying.items.push_back({i, p.Source(), 0, {x + kPad, y + kPad}});
    x += w;
    shelf = std::max(shelf, h);
    width = std::max(width, x);
  }
  close_page();
  copying.left = static_cast<int>(copying.items.size());
  const std::vector<Copying::Item> items = copying.items;
  s.copying = std::move(copying);
  // The last copy to land switches the pictures over, possibly within this loop (PNGs).
  for (const Copying::Item& item : items) s.QueueRaster(item.picture, item.page, item.at, true);
}

bool TextureStore::Redirect(const DrawList& list, DrawList& out) {
  Impl& s = *impl_;
  if (!s.HasPixels()) return false;
  const auto& vertices = list.Vertices();
  const auto& indices = list.Indices();
  const auto& batches = list.Batches();
  // Which picture each triangle draws (by its middle), and whether any is drawn from a copy.
  s.triangle_picture.assign(indices.size() / 3, -1);
  bool moved = false;
  for (const DrawBatch& batch : batches) {
    const Texture* page = s.Find(batch.texture);
    if (!page || page->cells.empty()) continue;
    for (uint32_t k = batch.first_index; k + 3 <= batch.first_index + batch.index_count; k += 3) {
      const glm::vec2 middle =
          (vertices[indices[k]].uv + vertices[indices[k + 1]].uv + vertices[indices[k + 2]].uv) /
          3.0f;
      const int32_t picture = s.PictureAt(*page, middle);
      if (picture < 0) continue;
      Picture& p = s.pictures[static_cast<size_t>(picture)];
      p.drawn_in = s.scene;
      if (p.copy) {
        s.triangle_picture[k / 3] = picture;
        moved = true;
      }
    }
  }
  if (!moved) return false;

  // The list again, batch by batch, each run of triangles from one texture added at once with
  // its vertices shared as they were (a quad stays a quad).
  out.Clear();
  s.vertex_run.assign(vertices.size(), 0);
  s.vertex_at.resize(vertices.size());
  uint32_t run = 0;
  for (const DrawBatch& batch : batches) {
    const bool clipped = batch.clip.z > 0.0f;
    if (clipped) out.PushClip(batch.clip);
    TextureId texture = batch.texture;
    const auto flush = [&] {
      if (!s.run_indices.empty())
        out.AddTriangles(texture, s.run_vertices.data(),
                         static_cast<uint32_t>(s.run_vertices.size()), s.run_indices.data(),
                         static_cast<uint32_t>(s.run_indices.size()), batch.blend);
      s.run_vertices.clear();
      s.run_indices.clear();
      ++run;
    };
    ++run;
    for (uint32_t k = batch.first_index; k + 3 <= batch.first_index + batch.index_count; k += 3) {
      const int32_t picture = s.triangle_picture[k / 3];
      const Picture* p = picture >= 0 ? &s.pictures[static_cast<size_t>(picture)] : nullptr;
      const TextureId target = p ? TextureId{p->copy} : batch.texture;
      if (!(target == texture)) {
        flush();
        texture = target;
      }
      for (uint32_t i = k; i < k + 3; ++i) {
        const uint32_t v = indices[i];
        if (s.vertex_run[v] != run) {
          s.vertex_run[v] = run;
          s.vertex_at[v] = static_cast<uint32_t>(s.run_vertices.size());
          DrawVertex vertex = vertices[v];
          if (p) vertex.uv = s.OnCopy(*p, vertex.uv);  // the same point, on its copy
          s.run_vertices.push_back(vertex);
        }
        s.run_indices.push_back(s.vertex_at[v]);
      }
    }
    flush();
    if (clipped) out.PopClip();
  }
  out.MergeDisjointBatches();
  return true;
}

float TextureStore::RasterScale() const {
  return impl_->scale;
}

TextureId TextureStore::CreateTexture(int width, int height, const uint32_t* rgba) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return {};
  const uint32_t id = impl_->NewTexture();
  Texture& t = impl_->textures[id];
  t.width = t.canvas_w = width;
  t.height = t.canvas_h = height;
  if (impl_->HasPixels()) {
    t.alpha.assign(static_cast<size_t>(width) * height, 0);
    if (impl_->MakeNative(t)) {
      if (rgba) {
        Impl::Write(t, {0, 0, width, height}, reinterpret_cast<const uint8_t*>(rgba), width * 4);
      } else {
        Impl::Clear(t);
      }
    }
  }
  return {id};
}

void TextureStore::UpdateTexture(TextureId texture, int x, int y, int width, int height,
                                 const uint32_t* rgba) {
  Texture* t = impl_->Find(texture);
  if (!t || t->art || !rgba || t->alpha.empty()) return;
  // Only the part that lies inside the texture is written.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + width, t->width), y1 = std::min(y + height, t->height);
  if (x1 <= x0 || y1 <= y0) return;
  const uint32_t* first = rgba + static_cast<size_t>(y0 - y) * width + (x0 - x);
  const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
  Impl::Write(*t, rect, reinterpret_cast<const uint8_t*>(first), width * 4);
  impl_->StaleTwins(*t, &rect);
}

void TextureStore::DestroyTexture(TextureId texture) {
  Texture* t = impl_->Find(texture);
  if (!t || t->art || t->twin_page) return;  // art and twin pages live as long as the store
  // Its twins go with it; their room on the twin pages stays unused.
  for (uint32_t i : t->twins) {
    TwinRegion& r = impl_->twins[i];
    impl_->twin_by_key.erase(TwinKey{r.source, r.uv_min, r.uv_max, r.glow});
    r.source = 0;
  }
  if (t->native) SDL_DestroyTexture(t->native);
  *t = Texture{};
}

void* TextureStore::NativeTexture(TextureId texture) const {
  Texture* t = impl_->Find(texture);
  return t ? t->native : nullptr;
}

Sprite TextureStore::Silhouette(const Sprite& asked) {
  // A copied picture's twin is made from its copy, whose page keeps its alpha from then on.
  const Sprite sprite = impl_->Current(asked);
  Sprite out = asked;
  if (const TwinRegion* twin = impl_->Twin(sprite, false)) {
    out.texture.id = twin->page;
    out.uv_min = impl_->OnTwinPage(*twin, sprite.uv_min);
    out.uv_max = impl_->OnTwinPage(*twin, sprite.uv_max);
  }
  return out;
}

Sprite TextureStore::Glow(const Sprite& asked) {
  const Sprite sprite = impl_->Current(asked);
  Sprite out = asked;
  const TwinRegion* twin = impl_->Twin(sprite, true);
  if (!twin) return out;
  const Texture& t = impl_->textures[twin->source];
  const glm::vec2 margin_uv = glm::vec2(kGlowMargin) / glm::vec2(t.canvas_w, t.canvas_h);
  out.uv_min = glm::max(sprite.uv_min - margin_uv, glm::vec2(0.0f));
  out.uv_max = glm::min(sprite.uv_max + margin_uv, glm::vec2(1.0f));
  // Size and pivot follow the rectangle actually covered, so the glow stays centred on the art.
  const glm::vec2 per_uv = sprite.size / glm::max(sprite.uv_max - sprite.uv_min, glm::vec2(1e-6f));
  const glm::vec2 grow_min = (sprite.uv_min - out.uv_min) * per_uv;
  out.size = (out.uv_max - out.uv_min) * per_uv;
  // The pivot is measured from the bottom, the uvs from the top.
  const glm::vec2 grow_bottom_left{grow_min.x, (out.uv_max.y - sprite.uv_max.y) * per_uv.y};
  out.pivot =
      (sprite.pivot * sprite.size + grow_bottom_left) / glm::max(out.size, glm::vec2(1e-6f));
  out.border = glm::vec4(0.0f);
  out.texture.id = twin->page;
  out.uv_min = impl_->OnTwinPage(*twin, out.uv_min);
  out.uv_max = impl_->OnTwinPage(*twin, out.uv_max);
  return out;
}

size_t TextureStore::PixelBytesHeld() const {
  size_t bytes = 0;
  for (const Texture& t : impl_->textures) bytes += t.alpha.size();
  return bytes;
}

int TextureStore::TextureCount() const {
  return static_cast<int>(std::count_if(impl_->textures.begin(), impl_->textures.end(),
                                        [](const Texture& t) { return t.live; }));
}

}  // namespace engine
