#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

#include "engine/core/Object.h"
#include "engine/render/DrawScope.h"
#include "engine/render/TextureStore.h"

namespace engine {
namespace {

glm::vec4 Intersect(glm::vec4 a, glm::vec4 b) {
  if (a.z <= 0.0f) return b;
  if (b.z <= 0.0f) return a;
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
  // An empty intersection still clips everything: keep a tiny positive width.
  return {x0, y0, std::max(x1 - x0, 0.001f), std::max(y1 - y0, 0.0f)};
}

// Canvas pixels from the viewport's centre, y up, 1080 across the viewport.
glm::mat3 DefaultCanvas(glm::vec4 viewport, float& pixels_per_unit) {
  pixels_per_unit = viewport.z / Camera::kCanvasWidth;
  return glm::mat3(pixels_per_unit, 0.0f, 0.0f, 0.0f, -pixels_per_unit, 0.0f,
                   viewport.x + viewport.z * 0.5f, viewport.y + viewport.w * 0.5f, 1.0f);
}

uint8_t Byte(float channel) {
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

constexpr uint32_t kUnplaced = std::numeric_limits<uint32_t>::max();

glm::vec2 WholePixel(glm::vec2 p) {
  return {std::floor(p.x + 0.5f), std::floor(p.y + 0.5f)};
}

// A corner of a polygon being cut to the window.
struct Corner {
  glm::vec2 position;
  glm::vec2 uv;
  Color color;
};

// At most a quad's four corners, and one more for each window edge that cuts it.
struct Polygon {
  std::array<Corner, 8> corners;
  int count = 0;
};

Corner Between(const Corner& a, const Corner& b, float t) {
  return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
          a.color + (b.color - a.color) * t};
}

// Keeps the part of `in` whose coordinate `axis` is at least (or, with `below`, at most) `bound`.
Polygon Cut(const Polygon& in, int axis, float bound, bool below) {
  Polygon out;
  const auto inside = [&](const Corner& c) {
    return below ? c.position[axis] <= bound : c.position[axis] >= bound;
  };
  for (int i = 0; i < in.count; ++i) {
    const Corner& a = in.corners[i];
    const Corner& b = in.corners[(i + 1) % in.count];
    const bool a_in = inside(a), b_in = inside(b);
    if (a_in) out.corners[out.count++] = a;
    if (a_in != b_in) {
      const float t = (bound - a.position[axis]) / (b.position[axis] - a.position[axis]);
      Corner at = Between(a, b, t);
      at.position[axis] = bound;
      out.corners[out.count++] = at;
    }
  }
  return out;
}

// SDL's software triangle filler multiplies a texture coordinate in texels by eight times the
// triangle's area in pixels in a 32-bit integer. Triangles are split until that product stays
// under a quarter of the range.
constexpr double kMostTexelsTimesArea = 2147483648.0 / 8.0 / 4.0;
constexpr int kMostSplits = 10;  // a full-screen triangle on the largest page needs 4

double Area(const Corner& a, const Corner& b, const Corner& c) {
  const glm::vec2 u = b.position - a.position, v = c.position - a.position;
  return std::abs(static_cast<double>(u.x) * v.y - static_cast<double>(u.y) * v.x) * 0.5;
}

// 1 when the first side of the four points runs across, 2 when it runs down, 0 when they are no
// axis-aligned rectangle.
int RectangleSide(const glm::vec2 (&p)[4]) {
  if (p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x) return 1;
  if (p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y) return 2;
  return 0;
}

}  // namespace

RenderSystem::RenderSystem(TextureStore& store, SDL_Renderer* renderer)
    : store_(store), renderer_(renderer) {
  SDL_RendererInfo info;
  whole_pixels_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                  (info.flags & SDL_RENDERER_SOFTWARE);
}

void RenderSystem::SetWindowSize(glm::vec2 pixels) {
  window_ = glm::max(pixels, glm::vec2(1.0f));
  viewport_ = Camera::ViewportFor(window_);
  if (Camera* camera = camera_.Get()) camera->SetViewport(viewport_);
}

uint32_t RenderSystem::EnterScopes(Object& object, uint32_t scope) {
  for (const auto& component : object.Components()) {
    auto* draw_scope = dynamic_cast<DrawScope*>(component.get());
    if (!draw_scope || !draw_scope->ActiveAndEnabled()) continue;
    Scope next = scopes_[scope];
    glm::mat3 to_window;
    float pixels_per_unit = 1.0f;
    if (draw_scope->CanvasToWindow(viewport_, to_window, pixels_per_unit)) {
      next.ui_to_window = to_window;
      next.ui_pixels_per_unit = pixels_per_unit;
    }
    if (glm::vec4 rect; draw_scope->ClipRect(next.ui_to_window, rect)) {
      next.clip = Intersect(next.clip, rect);
      next.hidden =
          next.hidden || next.clip.z < DrawList::kEmptyClip || next.clip.w < DrawList::kEmptyClip;
    }
    next.alpha *= draw_scope->GroupAlpha();
    scopes_.push_back(next);
    scope = static_cast<uint32_t>(scopes_.size() - 1);
  }
  return scope;
}

void RenderSystem::Collect(Object& object, uint32_t scope) {
  if (!object.ActiveInHierarchy()) return;
  scope = EnterScopes(object, scope);
  for (const auto& component : object.Components()) {
    if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
      // A subtree clipped away entirely (a page of a strip off screen) is not drawn at all.
      if (drawable->Visible() && drawable->ActiveAndEnabled() && !scopes_[scope].hidden)
        entries_.push_back({drawable, static_cast<int>(drawable->Layer()), drawable->Order(),
                            static_cast<uint32_t>(entries_.size()), scope});
    } else if (!frame_camera_) {
      if (auto* camera = dynamic_cast<Camera*>(component.get());
          camera && camera->ActiveAndEnabled())
        frame_camera_ = camera;
    }
  }
  for (Object* child : object.Children()) Collect(*child, scope);
}

void RenderSystem::Build(World& world) {
  list_.Clear();
  entries_.clear();
  drawn_.clear();
  scopes_.clear();
  frame_camera_ = nullptr;
  Scope root;
  root.ui_to_window = DefaultCanvas(viewport_, root.ui_pixels_per_unit);
  root.clip = glm::vec4(0.0f);
  root.hidden = false;
  root.alpha = 1.0f;
  scopes_.push_back(root);
  for (Object* object : world.Roots()) Collect(*object, 0);

  camera_ = frame_camera_;
  glm::mat3 world_to_window;
  float world_pixels_per_unit;
  if (frame_camera_) {
    frame_camera_->SetViewport(viewport_);
    world_to_window = frame_camera_->WorldToWindow();
    world_pixels_per_unit = frame_camera_->PixelsPerUnit();
    background_ = frame_camera_->Background();
  } else {
    world_pixels_per_unit =
        viewport_.w / (2.0f * Camera::TallScreenSize(viewport_.w / viewport_.z));
    world_to_window =
        glm::mat3(world_pixels_per_unit, 0.0f, 0.0f, 0.0f, -world_pixels_per_unit, 0.0f,
                  viewport_.x + viewport_.z * 0.5f, viewport_.y + viewport_.w * 0.5f, 1.0f);
    background_ = Color(0.0f, 0.0f, 0.0f, 1.0f);
  }

  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });

  // Everything is kept inside the viewport; a scope's clip narrows it further.
  list_.PushClip(viewport_);
  glm::vec4 clip(0.0f);
  for (const Entry& entry : entries_) {
    const Scope& scope = scopes_[entry.scope];
    if (scope.clip != clip) {
      if (clip.z > 0.0f) list_.PopClip();
      clip = scope.clip;
      if (clip.z > 0.0f) list_.PushClip(clip);
    }
    const bool ui = entry.layer == static_cast<int>(SortingLayer::kUi);
    DrawContext context{list_, ui ? scope.ui_to_window : world_to_window,
                        ui ? scope.ui_pixels_per_unit : world_pixels_per_unit, scope.alpha};
    const auto first = static_cast<uint32_t>(list_.Vertices().size());
    entry.drawable->Draw(context);
    const auto end = static_cast<uint32_t>(list_.Vertices().size());
    if (end > first) drawn_.push_back({entry.drawable, first, end, list_.ClipBounds()});
  }
  list_.MergeDisjointBatches();
  shown_ = store_.Redirect(list_, redirected_) ? &redirected_ : &list_;
  stats_.drawables = static_cast<int>(entries_.size());
  stats_.vertices = static_cast<int>(list_.Vertices().size());
  stats_.triangles = static_cast<int>(list_.Indices().size() / 3);
  stats_.draw_calls = 0;
}

void RenderSystem::Submit() {
  if (!renderer_) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawColor(renderer_, Byte(background_.r), Byte(background_.g), Byte(background_.b),
                         255);
  const SDL_FRect view{viewport_.x, viewport_.y, viewport_.z, viewport_.w};
  SDL_RenderFillRectF(renderer_, &view);

  const auto& vertices = shown_->Vertices();
  const auto& indices = shown_->Indices();
  const auto& batches = shown_->Batches();
  if (vertices.empty()) return;
  // SDL reads and checks every vertex it is handed on every call, so each batch is handed only
  // its own: the vertices are laid out again batch by batch, in the order the batch first uses
  // them, and its indices count from its first vertex.
  placed_.assign(vertices.size(), kUnplaced);
  submit_vertices_.clear();
  submit_indices_.clear();
  batch_first_vertex_.resize(batches.size());
  batch_first_index_.resize(batches.size());
  for (size_t b = 0; b < batches.size(); ++b) {
    const DrawBatch& batch = batches[b];
    const auto first = static_cast<uint32_t>(submit_vertices_.size());
    batch_first_vertex_[b] = first;
    batch_first_index_[b] = static_cast<uint32_t>(submit_indices_.size());
    const uint32_t end = batch.first_index + batch.index_count;
    // Untextured triangles blend colours the same way, in steps of 1/255.
    float texels = 256.0f;
    if (auto* texture = static_cast<SDL_Texture*>(store_.NativeTexture(batch.texture))) {
      int w = 0, h = 0;
      if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0)
        texels = static_cast<float>(std::max({w, h, 1}));
    }
    for (uint32_t k = batch.first_index; k + 3 <= end;)
      k += PlaceTriangles(indices, k, end, first, texels);
  }

  glm::vec4 clip(-1.0f);
  int calls = 0;
  for (size_t b = 0; b < batches.size(); ++b) {
    const DrawBatch& batch = batches[b];
    const bool last = b + 1 == batches.size();
    const uint32_t first_index = batch_first_index_[b];
    const uint32_t index_count =
        (last ? static_cast<uint32_t>(submit_indices_.size()) : batch_first_index_[b + 1]) -
        first_index;
    if (index_count == 0) continue;
    auto* texture = static_cast<SDL_Texture*>(store_.NativeTexture(batch.texture));
    if (batch.texture.id != 0 && !texture) continue;  // art that failed to load draws nothing
    if (batch.clip != clip) {
      clip = batch.clip;
      if (clip.z > 0.0f) {
        const glm::ivec4 pixels = DrawList::ClipPixels(clip);
        const SDL_Rect rect{pixels.x, pixels.y, pixels.z - pixels.x, pixels.w - pixels.y};
        SDL_RenderSetClipRect(renderer_, &rect);
      } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
      }
    }
    const SDL_BlendMode blend =
        batch.blend == Blend::kAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture) {
      SDL_SetTextureBlendMode(texture, blend);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    const uint32_t first = batch_first_vertex_[b];
    const uint32_t count =
        (last ? static_cast<uint32_t>(submit_vertices_.size()) : batch_first_vertex_[b + 1]) -
        first;
    const SubmitVertex& v = submit_vertices_[first];
    SDL_RenderGeometryRaw(renderer_, texture, &v.position.x, sizeof(SubmitVertex),
                          reinterpret_cast<const SDL_Color*>(v.color), sizeof(SubmitVertex),
                          &v.uv.x, sizeof(SubmitVertex), static_cast<int>(count),
                          submit_indices_.data() + first_index, static_cast<int>(index_count), 4);
    ++calls;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  stats_.draw_calls = calls;
}

uint32_t RenderSystem::Place(uint32_t vertex, uint32_t first) {
  uint32_t& at = placed_[vertex];
  if (at == kUnplaced || at < first) {
    at = static_cast<uint32_t>(submit_vertices_.size());
    const DrawVertex& v = shown_->Vertices()[vertex];
    submit_vertices_.push_back(
        {whole_pixels_ ? WholePixel(v.position) : v.position,
         v.uv,
         {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)}});
  }
  return at - first;
}

uint32_t RenderSystem::PlaceTriangles(const std::vector<uint32_t>& indices, uint32_t k,
                                      uint32_t end, uint32_t first, float texels) {
  const bool quad =
      k + 6 <= end && indices[k + 3] == indices[k] && indices[k + 4] == indices[k + 2];
  const uint32_t taken = quad ? 6 : 3;
  const auto as_listed = [&] {
    for (uint32_t i = k; i < k + taken; ++i) submit_indices_.push_back(Place(indices[i], first));
    return taken;
  };
  if (!whole_pixels_) return as_listed();

  const auto& vertices = shown_->Vertices();
  const uint32_t ring[4] = {indices[k], indices[k + 1], indices[k + 2],
                            quad ? indices[k + 5] : indices[k + 2]};
  const int corners = quad ? 4 : 3;
  Polygon polygon;
  bool inside = true;
  for (int i = 0; i < corners; ++i) {
    const DrawVertex& v = vertices[ring[i]];
    const glm::vec2 p = WholePixel(v.position);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return taken;  // nowhere to draw it
    inside = inside && p.x >= 0.0f && p.y >= 0.0f && p.x <= window_.x && p.y <= window_.y;
    polygon.corners[polygon.count++] = {p, v.uv, v.color};
  }
  if (quad) {
    // A plain rectangle of one colour is drawn as a rectangle, which is clipped safely.
    glm::vec2 positions[4], uvs[4];
    bool one_colour = true;
    for (int i = 0; i < 4; ++i) {
      positions[i] = polygon.corners[i].position;
      uvs[i] = polygon.corners[i].uv;
      one_colour = one_colour && polygon.corners[i].color == polygon.corners[0].color;
    }
    const int side = RectangleSide(positions);
    if (one_colour && side != 0 && side == RectangleSide(uvs)) return as_listed();
  }
  // The largest texel coordinate that the filler may multiply by an area.
  float reach = 0.0f;
  for (int i = 0; i < corners; ++i)
    reach = std::max({reach, polygon.corners[i].uv.x, polygon.corners[i].uv.y});
  const double texel_reach = std::max(1.0, static_cast<double>(reach) * texels);
  const auto small = [&](const Corner& a, const Corner& b, const Corner& c) {
    return texel_reach * Area(a, b, c) <= kMostTexelsTimesArea;
  };
  const auto& p = polygon.corners;
  if (inside && small(p[0], p[1], p[2]) && (!quad || small(p[0], p[2], p[3]))) return as_listed();

  for (int axis = 0; axis < 2 && polygon.count >= 3; ++axis) {
    polygon = Cut(polygon, axis, 0.0f, false);
    if (polygon.count >= 3) polygon = Cut(polygon, axis, window_[axis], true);
  }
  if (polygon.count < 3) return taken;  // wholly outside the window
  const auto add = [&](const Corner& c) {
    submit_indices_.push_back(static_cast<uint32_t>(submit_vertices_.size()) - first);
    // Cutting may land a hair outside the texture, which SDL would refuse for the whole batch.
    submit_vertices_.push_back(
        {c.position,
         glm::clamp(c.uv, glm::vec2(0.0f), glm::vec2(1.0f)),
         {Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(c.color.a)}});
  };
  // Each triangle of the cut polygon's fan, split into four at its sides' middles until small.
  const auto split = [&](const auto& self, const Corner& a, const Corner& b, const Corner& c,
                         int splits) -> void {
    if (splits >= kMostSplits || small(a, b, c)) {
      add(a);
      add(b);
      add(c);
      return;
    }
    const Corner ab = Between(a, b, 0.5f), bc = Between(b, c, 0.5f), ca = Between(c, a, 0.5f);
    self(self, a, ab, ca, splits + 1);
    self(self, ab, b, bc, splits + 1);
    self(self, ca, bc, c, splits + 1);
    self(self, ab, bc, ca, splits + 1);
  };
  for (int i = 1; i + 1 < polygon.count; ++i)
    split(split, polygon.corners[0], polygon.corners[i], polygon.corners[i + 1], 0);
  return taken;
}

void RenderSystem::Draw(World& world) {
  if (world.ActiveScene() != scene_) {
    scene_ = world.ActiveScene();
    frames_in_scene_ = 0;
    store_.BeginScene();
  }
  store_.DeliverArt();
  held_ = hold_for_art_ && store_.ArtPending();
  if (!held_) store_.FinishArt();
  // Built even when held: the camera found is the one that pointer input goes through.
  Build(world);
  // Art given back earlier is made again before a frame draws from it.
  bool remade = false;
  for (const DrawBatch& batch : shown_->Batches())
    if (batch.texture.id != 0) remade = store_.Want(batch.texture) || remade;
  if (remade) {
    held_ = hold_for_art_ && store_.ArtPending();
    if (!held_) {
      store_.FinishArt();
      Build(world);
    }
  }
  if (held_) return;
  Submit();
  if (++frames_in_scene_ == kForgetAfterFrames) store_.ForgetUndrawnArt();
  if (frames_in_scene_ % kForgetAfterFrames == 0) store_.CompactDrawnArt();
}

void RenderSystem::OnLateFrame(World& /*world*/) {
  store_.DeliverArt();
}

}  // namespace engine
