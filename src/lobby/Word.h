#pragma once
// One entry of the word table: a text key and its text in the four languages of the game,
// always in the order English, Korean, Japanese, Traditional Chinese.

#include <array>
#include <string>

#include "platform/Device.h"

struct Translated {
  platform::SystemLanguage lang = platform::SystemLanguage::English;
  std::string str;  // may be empty: an untranslated cell
};

struct Word {
  std::string id;
  std::array<Translated, 4> str;
};
