/*
 * Measures contrast by turning each colour into a luminance and comparing two of them as a ratio;
 * TextContrast first blends the fill and outline over the background.
 */
#include "engine/ui/Contrast.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Linear(float channel) {
  const float c = std::clamp(channel, 0.0f, 1.0f);
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float RelativeLuminance(Color color) {
  return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

float ContrastRatio(float luminance_a, float luminance_b) {
  const float lighter = std::max(luminance_a, luminance_b);
  const float darker = std::min(luminance_a, luminance_b);
  // The added 0.05 keeps the divisor above zero: white on black is 1.05 / 0.05 = 21.
  return (lighter + 0.05f) / (darker + 0.05f);
}

float ContrastRatio(Color a, Color b) {
  return ContrastRatio(RelativeLuminance(a), RelativeLuminance(b));
}

Color Over(Color top, Color bottom) {
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  return {top.r * a + bottom.r * (1.0f - a), top.g * a + bottom.g * (1.0f - a),
          top.b * a + bottom.b * (1.0f - a), 1.0f};
}

float TextContrast(Color fill, Color background, float outline_width, Color outline) {
  const Color seen = Over(fill, background);
  const float plain = ContrastRatio(seen, background);
  if (outline_width < kReadableOutline) return plain;
  // The better of the two edges counts, so an outline can raise the result but never lower it.
  return std::max(plain, ContrastRatio(seen, Over(outline, background)));
}

}  // namespace engine
