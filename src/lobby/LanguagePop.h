#pragma once
// The language popup of the settings page: four buttons, one per language. A choice is stored
// and the lobby is loaded again, so that every text is set anew in the new language.

#include "engine/core/Component.h"

class LanguagePop final : public engine::Component {
 public:
  static constexpr int kLobbyScene = 1;
  // `index`: 0 English, 1 Korean, 2 Japanese, 3 Traditional Chinese.
  void ChangeLanguage(int index);
};
