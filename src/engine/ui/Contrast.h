#pragma once
// How well a text stands apart from what lies behind it, as the accessibility guidelines for
// the web measure it: the relative luminance of each colour (0 black to 1 white, by the sRGB
// transfer curve and the eye's weights) and the ratio of the lighter to the darker, 1 to 21.
// Every text in the game reads at kReadableContrast or better.

#include "engine/render/DrawList.h"

namespace engine {

constexpr float kReadableContrast = 4.5f;

// Of the colour's red, green and blue; alpha is not looked at.
float RelativeLuminance(Color color);
float ContrastRatio(float luminance_a, float luminance_b);
float ContrastRatio(Color a, Color b);

// What the eye sees of `top` drawn with its alpha over an opaque `bottom`.
Color Over(Color top, Color bottom);

// The contrast of a text's letters with the `background` behind them. A text with an outline
// of at least kReadableOutline canvas pixels reads by the outline's edge as well: its letters
// stand apart from the outline, or the outline and the letters from the background.
constexpr float kReadableOutline = 2.0f;
float TextContrast(Color fill, Color background, float outline_width, Color outline);

}  // namespace engine
