#include "lobby/Translator.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"

void Translator::OnCreated() {
  // Scenes are built after the text table exists; without one there is nothing to look up.
  const LanguageManager* language = LanguageManager::Instance();
  engine::Text* text = object().GetComponent<engine::Text>();
  if (!language || !text) return;
  text->SetText(language->translate(wordId));
  language->SetKessrinsFont(*text);
}
