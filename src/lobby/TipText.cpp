/*
 * Picks a random tip number and shows its translation, or the bare key when there is no text
 * table.
 */
#include "lobby/TipText.h"

#include "engine/core/World.h"
#include "lobby/LanguageManager.h"

void TipText::SetTip() {
  // Range leaves out its upper bound, hence the + 1: MaxIdx 5 draws 1 to 5.
  TipIdx = world().random().Range(1, MaxIdx + 1);
  const std::string key = "Tip_" + std::to_string(TipIdx);
  const LanguageManager* language = LanguageManager::Instance();
  Tx_Tip.text = language ? language->translate(key) : key;
  if (language) language->SetKessrinsFont(Tx_Tip);
}
