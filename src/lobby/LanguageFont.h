#pragma once
// The faces of the game's type that the text table hands to texts: the faces of the Noto Sans
// CJK collection, numbered by their index in the collection file.

#include <cstdint>

enum class LanguageFont : uint8_t {
  kJapanese = 0,
  kKorean = 1,
  kSimplifiedChinese = 2,
  kTraditionalChinese = 3,
};
