#include "Contrast_Check.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <unordered_map>

#include "Game_Session.h"
#include "Step_Runner.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/Markup.h"
#include "engine/ui/Contrast.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// A pixel counts as a letter's when a channel changed by more than this with the texts drawn;
// the faint rim of each letter is left out.
constexpr int kLetterChange = 40;
// A letter pixel "in the text's own colour" lies within this of it, summed over the channels
// (0 to 3): what a dim or a fade over the text leaves is further off.
constexpr float kOwnColour = 0.16f;
// Fewer letter pixels than this: the text is masked away or too small to judge.
constexpr int kFewestLetters = 12;
// Under this share of its letter pixels in its own colours, a text is half covered: the soft
// rim of dark letters under a dim still passes through their own colour on its way to the
// background, so a few such pixels do not make it seen.
constexpr float kOwnShare = 0.25f;

engine::Color ColourOf(uint32_t rgba) {
  const auto* b = reinterpret_cast<const uint8_t*>(&rgba);
  return {b[0] / 255.0f, b[1] / 255.0f, b[2] / 255.0f, 1.0f};
}

int Change(uint32_t a, uint32_t b) {
  const auto* x = reinterpret_cast<const uint8_t*>(&a);
  const auto* y = reinterpret_cast<const uint8_t*>(&b);
  int most = 0;
  for (int i = 0; i < 3; ++i) most = std::max(most, std::abs(int(x[i]) - int(y[i])));
  return most;
}

float Distance(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

struct Shown {
  engine::Text* text;
  engine::Color colour;
};

// Which shown text each window pixel's letters belong to, from the frame just built: every
// glyph quad claims the pixels it covers inside its clip, and what is drawn later claims them
// from what was drawn before: a text, or a picture drawn at full strength, which claims them for
// nobody. A pixel outside every shown text's glyphs is -1. So a text that a scroll view's mask
// cuts away has no letters there, nor one under an opaque picture drawn over it (a panel, a
// bubble); and a picture drawn over the whole game (the dim behind a popup, a fade) leaves
// nothing under it to be read. A picture that lets what is under it show through (a shade on a
// locked reward) claims nothing: the letters under it are weighed as they show.
std::vector<int> LetterOwners(const engine::RenderSystem& render, const std::vector<Shown>& shown,
                              glm::ivec2 window, std::vector<glm::ivec4>& boxes) {
  std::vector<int> owners(static_cast<size_t>(window.x) * window.y, -1);
  boxes.assign(shown.size(), glm::ivec4(window.x, window.y, 0, 0));
  std::unordered_map<const engine::Drawable*, int> index;
  for (size_t i = 0; i < shown.size(); ++i)
    index[static_cast<const engine::Drawable*>(shown[i].text)] = static_cast<int>(i);
  const auto& vertices = render.List().Vertices();
  const glm::vec4 view = render.Viewport();
  const glm::vec2 most(window);
  for (const engine::RenderSystem::Drawn& drawn : render.DrawnLast()) {
    const auto found = index.find(drawn.drawable);
    const bool text = found != index.end();
    const bool opaque =
        !text && dynamic_cast<const engine::Image*>(drawn.drawable) &&
        std::all_of(vertices.begin() + drawn.first_vertex, vertices.begin() + drawn.end_vertex,
                    [](const engine::DrawVertex& v) { return v.color.a >= 0.99f; });
    const int owner = text ? found->second : -1;
    // Cut to the window before whole pixels are taken: a missing clip is unbounded.
    const glm::ivec2 clip_lo(
        glm::clamp(glm::vec2(drawn.shown.x, drawn.shown.y), glm::vec2(0), most));
    const glm::ivec2 clip_hi(
        glm::clamp(glm::vec2(drawn.shown.z, drawn.shown.w), glm::vec2(0), most));
    for (uint32_t v = drawn.first_vertex; v + 4 <= drawn.end_vertex; v += 4) {
      glm::vec2 low(1e9f), high(-1e9f);
      for (uint32_t k = v; k < v + 4; ++k) {
        low = glm::min(low, vertices[k].position);
        high = glm::max(high, vertices[k].position);
      }
      if (!text && low.x <= view.x + 1.0f && low.y <= view.y + 1.0f &&
          high.x >= view.x + view.z - 1.0f && high.y >= view.y + view.w - 1.0f) {
        std::fill(owners.begin(), owners.end(), -1);
        break;
      }
      if (!text && !opaque) continue;
      const glm::ivec2 lo =
          glm::max(glm::ivec2(glm::floor(glm::clamp(low, glm::vec2(0), most))), clip_lo);
      const glm::ivec2 hi =
          glm::min(glm::ivec2(glm::ceil(glm::clamp(high, glm::vec2(0), most))), clip_hi);
      if (hi.x <= lo.x || hi.y <= lo.y) continue;
      if (text) {
        glm::ivec4& box = boxes[owner];
        box = {std::min(box.x, lo.x), std::min(box.y, lo.y), std::max(box.z, hi.x),
               std::max(box.w, hi.y)};
      }
      for (int y = lo.y; y < hi.y; ++y)
        std::fill_n(owners.begin() + static_cast<size_t>(y) * window.x + lo.x, hi.x - lo.x, owner);
    }
  }
  return owners;
}

}  // namespace

bool Contrast_Check::Look(Game_Session& session, std::vector<Fault>& faults, std::string& error) {
  std::vector<engine::Text*> all;
  for (engine::Object* root : session.World().Roots()) root->GetComponentsInChildren(all);
  std::vector<Shown> shown;
  for (engine::Text* text : all)
    if (text->ActiveAndEnabled() && !text->GetText().empty() && text->GetColor().a > 0.0f)
      shown.push_back({text, text->GetColor()});

  std::vector<uint32_t> with, without;
  glm::ivec2 size{0};
  if (!session.Pixels(with, size, error)) return false;
  std::vector<glm::ivec4> boxes;
  const std::vector<int> owners = LetterOwners(session.Render(), shown, size, boxes);
  for (const Shown& s : shown) s.text->SetColor({s.colour.r, s.colour.g, s.colour.b, 0.0f});
  const bool drawn = session.Pixels(without, size, error);
  for (const Shown& s : shown) s.text->SetColor(s.colour);
  if (!drawn) return false;

  std::vector<float> ratios;
  for (size_t i = 0; i < shown.size(); ++i) {
    const Shown& s = shown[i];
    engine::Text& text = *s.text;
    // A copy of the same words drawn later over it makes this one its shadow: depth, not words.
    const bool shadow = std::any_of(shown.begin() + i + 1, shown.end(), [&](const Shown& o) {
      return o.text->object().Parent() == text.object().Parent() &&
             o.text->GetText() == text.GetText();
    });
    if (shadow) continue;
    const glm::ivec2 lo(boxes[i].x, boxes[i].y), hi(boxes[i].z, boxes[i].w);
    // The colours its letters are drawn in: the text's own and those of its spans.
    const engine::StyledText styled = engine::ParseMarkup(
        text.GetText(), {s.colour.r, s.colour.g, s.colour.b, 1.0f}, text.Markup());
    std::vector<engine::Color> fills;
    for (const engine::Color& c : styled.colors)
      if (std::none_of(fills.begin(), fills.end(),
                       [&](const engine::Color& f) { return Distance(f, c) < 0.01f; }))
        fills.push_back({c.r, c.g, c.b, s.colour.a});
    const bool outlined = text.OutlineWidth() >= engine::kReadableOutline;
    const engine::Color outline = text.OutlineColor();

    int letters = 0, own = 0;
    std::vector<engine::Color> behind;
    for (int y = lo.y; y < hi.y; ++y)
      for (int x = lo.x; x < hi.x; ++x) {
        const size_t at = static_cast<size_t>(y) * size.x + x;
        if (owners[at] != static_cast<int>(i) || Change(with[at], without[at]) <= kLetterChange)
          continue;
        ++letters;
        const engine::Color back = ColourOf(without[at]);
        behind.push_back(back);
        const engine::Color seen = ColourOf(with[at]);
        const bool near_fill = std::any_of(fills.begin(), fills.end(), [&](engine::Color f) {
          return Distance(seen, engine::Over(f, back)) < kOwnColour;
        });
        if (near_fill || (outlined && Distance(seen, engine::Over(outline, back)) < kOwnColour))
          ++own;
      }
    if (letters < kFewestLetters || static_cast<float>(own) < kOwnShare * letters) continue;

    float worst = 21.0f;
    for (const engine::Color& fill : fills) {
      ratios.clear();
      for (const engine::Color& back : behind)
        ratios.push_back(
            engine::TextContrast(fill, back, outlined ? text.OutlineWidth() : 0.0f, outline));
      const size_t spare = static_cast<size_t>(static_cast<float>(ratios.size()) * kSpareShare);
      std::nth_element(ratios.begin(), ratios.begin() + spare, ratios.end());
      worst = std::min(worst, ratios[spare]);
    }
    if (worst < engine::kReadableContrast)
      faults.push_back({Step_Runner::PathOf(text.object()), text.GetText(), worst});
  }
  return true;
}
