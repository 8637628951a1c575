#pragma once
// The game's one palette and one type scale. A bright storybook at dusk: warm creams and
// oranges on a violet evening, everything edged with the same dark ink. Widgets of the kit and
// game screens take their colours and sizes from here and nowhere else.

#include "engine/render/DrawList.h"

namespace engine::theme {

constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
  return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f,
          float(rgb & 0xFF) / 255.0f, alpha};
}

// Palette.
constexpr Color kInk = Hex(0x2B1D3A);   // outlines, text outlines, dark text
constexpr Color kDusk = Hex(0x3B2F63);  // backdrops behind the UI
constexpr Color kDuskDeep = Hex(0x241B45);
constexpr Color kCream = Hex(0xFFF3D6);  // panels
constexpr Color kCreamShade = Hex(0xF0D6A4);
constexpr Color kTextLight = Hex(0xFFF8EC);  // text over art and buttons
constexpr Color kTextDark = Hex(0x3A2A45);   // text on cream panels
constexpr Color kTextMuted = Hex(0x8A7A96);  // placeholders, hints
constexpr Color kPrimary = Hex(0xFF9A3C);    // the button that moves on
constexpr Color kSecondary = Hex(0x4CC2B0);
constexpr Color kDanger = Hex(0xF0555A);  // close, cancel
constexpr Color kGold = Hex(0xFFD45A);
constexpr Color kDia = Hex(0x6FD3FF);
constexpr Color kGood = Hex(0x7ED957);        // progress, switched on
constexpr Color kDim = Hex(0x0E0A1C, 0.62f);  // behind popups
constexpr Color kToast = Hex(0x2B1D3A, 0.9f);

// Frame colours of the card grades, from normal to legend.
constexpr Color kGradeFrames[4] = {Hex(0xB9C2CC), Hex(0x5FA8FF), Hex(0xB476FF), Hex(0xFFB52E)};

// Type scale, in canvas pixels per em. No text is ever smaller than kMinText.
constexpr float kMinText = 26.0f;
constexpr float kCaption = 30.0f;
constexpr float kBody = 38.0f;
constexpr float kButton = 46.0f;
constexpr float kTitle = 58.0f;
constexpr float kHeadline = 76.0f;
// Outline of text over art, relative to its size.
constexpr float kOutlineShare = 0.09f;

}  // namespace engine::theme
