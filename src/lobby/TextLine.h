#pragma once
// A line of text as game code sets it: the words and the face they are shown in. Anything that
// LanguageManager::SetKessrinsFont can dress has Font() and SetFont(); this is the plain form.

#include <string>

#include "lobby/LanguageFont.h"

struct TextLine {
  std::string text;
  LanguageFont font = LanguageFont::kKorean;

  LanguageFont Font() const { return font; }
  void SetFont(LanguageFont face) { font = face; }
};
