/*
 * Turns a shortage kind into the popup's translated texts and leads from its button to the shop.
 * SetPop stores the kind, and MoveItem reads it later to choose the shop section, so SetPop has to
 * run before the button is used. Closing goes through the hub.
 */
#include "economy/Shortage_Pop.h"

#include <array>

#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"
#include "lobby/pages/Main_Layer.h"

namespace {

struct Shortage_Texts {
  const char* name;
  const char* explanation;
};

// Indexed by kind, so the order must follow kGold, kDia, kKey, kEnergy: type 2 reads the key pair.
constexpr std::array<Shortage_Texts, 4> kTexts = {{{"Shortage_Gold_Name", "Shortage_Gold_Ex"},
                                                   {"Shortage_Dia_Name", "Shortage_Dia_Ex"},
                                                   {"Shortage_Key_Name", "Shortage_Key_Ex"},
                                                   {"Shortage_Energy_Name", "Shortage_Energy_Ex"}}};

}  // namespace

void Shortage_Pop::SetPop(int type) {
  // Stored ahead of the checks, so MoveItem has the kind even when no language manager supplies
  // texts.
  Type = type;
  if (type < 0 || type >= static_cast<int>(kTexts.size())) return;
  const LanguageManager* language = LanguageManager::Instance();
  if (!language) return;
  const Shortage_Texts& texts = kTexts[static_cast<size_t>(type)];
  const std::string name = language->translate(texts.name);
  if (engine::Text* t = Tx_Name.Get()) t->SetText(name);
  if (engine::Text* t = Tx_Title.Get()) t->SetText(name);
  if (engine::Text* t = Tx_Ex.Get()) t->SetText(language->translate(texts.explanation));
}

void Shortage_Pop::MoveItem() {
  Pop_Off();
  if (Main_Manager* hub = Main_Manager::inst.Get())
    if (Main_Layer* layer = hub->Main_Layer.Get()) layer->FocusShop_Item(Type);
}

void Shortage_Pop::Pop_Off() {
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->ShortagePop_Off();
}
