#pragma once
// The league's texts in the current language; the key itself when no text table is loaded.
#include <string>

#include "lobby/LanguageManager.h"

inline std::string LeagueText(const std::string& key) {
  const LanguageManager* words = LanguageManager::Instance();
  return words ? words->translate(key) : key;
}
