#pragma once
// The colours of the card views: the copies gauge and the level-up arrow while copies are short
// and once they are enough, the grey of cards not owned, and a value a level-up raises. Grade
// frames are the theme's.

#include "core/records/Tower_Info.h"
#include "engine/ui/Theme.h"

namespace card_look {

constexpr engine::Color kEmptyGage = engine::theme::Hex(0x8FA3C8);
constexpr engine::Color kFullGage = engine::theme::kGood;
constexpr engine::Color kEmptyArrow = engine::theme::Hex(0x9A90A8);
constexpr engine::Color kFullArrow = engine::theme::kGold;
constexpr engine::Color kNotOwned = engine::theme::Hex(0x6E6878);
// A value that a level-up raises, after its arrow.
constexpr engine::Color kGainText = engine::theme::Hex(0xE0701C);

inline engine::Color GradeFrame(Card_Grade grade) {
  const int g = static_cast<int>(grade);
  return g >= 0 && g < 4 ? engine::theme::kGradeFrames[g] : engine::theme::kCreamShade;
}

}  // namespace card_look
