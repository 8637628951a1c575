/*
 * Finds the Text on its own object at creation, then at start fills it with the translation of Key
 * and applies the language's font.
 */
#include "lobby/TextLoad.h"

#include "engine/core/Object.h"
#include "lobby/LanguageManager.h"

void TextLoad::OnCreated() {
  Tx_Text = object().GetComponent<engine::Text>();
}

void TextLoad::OnStart() {
  const LanguageManager* language = LanguageManager::Instance();
  engine::Text* text = Tx_Text.Get();
  if (!language || !text) return;
  // translate already turns backslash-n into line breaks.
  text->SetText(language->translate(Key));
  language->SetKessrinsFont(*text);
}
