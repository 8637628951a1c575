/*
 * Writes the player's key counts into the popup's texts and handles its two ways out, plain
 * closing and the jump to the shop.
 */
#include "cards/KeyInfo_Pop.h"

#include <string>

#include "engine/ui/Text.h"
#include "lobby/Main_Manager.h"
#include "lobby/pages/Main_Layer.h"

namespace {

constexpr int kPremiumBoxSection = 2;

void Show(const engine::Handle<engine::Text>& text, int count) {
  if (engine::Text* t = text.Get()) t->SetPlainText("x " + std::to_string(count));
}

}  // namespace

void KeyInfo_Pop::SetKeyInfo(const core::Box_Key& keys) {
  // The slot order here must match the order of the text arrays in the scene.
  Show(premiumKey_Text[0], keys.Key_Gold);
  Show(premiumKey_Text[1], keys.Key_Dia);
  Show(premiumKey_Text[2], keys.Key_Soul);
  Show(kessrinsKey_Text[0], keys.Key_Animal);
  Show(kessrinsKey_Text[1], keys.Key_Human);
  Show(kessrinsKey_Text[2], keys.Key_Gost);
  Show(kessrinsKey_Text[3], keys.Key_Fairy);
  Show(kessrinsKey_Text[4], keys.Key_Machine);
}

void KeyInfo_Pop::GotoShop() {
  Main_Manager* hub = Main_Manager::inst.Get();
  if (!hub) return;
  // The popup closes before the shop scrolls, and does so even without a page layer.
  hub->KeyInfo_Pop_Off();
  if (Main_Layer* layer = hub->Main_Layer.Get()) layer->FocusShop_Item(kPremiumBoxSection);
}

void KeyInfo_Pop::Pop_Off() {
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->KeyInfo_Pop_Off();
}
