/*
 * Fills the claim card from a reward index and, on closing, sets the battle to normal speed.
 */
#include "battle/flow/S_Reward.h"

#include <string>

#include "battle/flow/Ingame_Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"

void S_Reward::SetPanel(int idx) {
  if (const LanguageManager* text = LanguageManager::Instance(); text && Tx_Reward) {
    // Keys count from 1 and icons from 0: index 2 reads Mission_Reward_3 and shows Sp_Icon[2].
    Tx_Reward->SetText(text->translate("Mission_Reward_" + std::to_string(idx + 1)));
    text->SetKessrinsFont(*Tx_Reward);
  }
  if (Icon && idx >= 0 && idx < static_cast<int>(Sp_Icon.size()))
    Icon->SetSprite(Sp_Icon[static_cast<size_t>(idx)]);
}

void S_Reward::Active_Off() {
  if (Ingame_Manager* hub = Ingame_Manager::inst.Get()) hub->SetGameSpeed(GAMESPEED::Speed_Normal);
  object().SetActive(false);
}
