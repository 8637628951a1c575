#include "Contrast_Check.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "Game_Session.h"
#include "Step_Runner.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/text/Markup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Contrast.h"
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

// The text's box, grown by its outline, in window pixels, cut to the window.
bool WindowBox(engine::Text& text, glm::ivec2 window, glm::ivec2& lo, glm::ivec2& hi) {
  const engine::Canvas* canvas = engine::Canvas::Of(text.object());
  if (!canvas) return false;
  const glm::mat3 to_window = canvas->CanvasToWindow() * text.object().WorldMatrix();
  const engine::Rect& rect = text.Rect().LocalRect();
  const glm::vec2 grow(text.OutlineWidth() + 4.0f);
  const glm::vec2 a = rect.min - grow, b = rect.Max() + grow;
  glm::vec2 low(1e9f), high(-1e9f);
  for (const glm::vec2 corner : {a, b, glm::vec2(a.x, b.y), glm::vec2(b.x, a.y)}) {
    const glm::vec3 p = to_window * glm::vec3(corner, 1.0f);
    low = glm::min(low, glm::vec2(p));
    high = glm::max(high, glm::vec2(p));
  }
  lo = glm::clamp(glm::ivec2(glm::floor(low)), glm::ivec2(0), window);
  hi = glm::clamp(glm::ivec2(glm::ceil(high)), glm::ivec2(0), window);
  return hi.x > lo.x && hi.y > lo.y;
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
    glm::ivec2 lo, hi;
    if (!WindowBox(text, size, lo, hi)) continue;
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
        if (Change(with[at], without[at]) <= kLetterChange) continue;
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
