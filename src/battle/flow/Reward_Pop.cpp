/*
 * Fills the reward card for an index and hides it again 1.8 s later through a call by name.
 */
#include "battle/flow/Reward_Pop.h"

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"

ENGINE_METHOD_TABLE(Reward_Pop, engine::Component, {"Active_Off", &Reward_Pop::Active_Off})

void Reward_Pop::Start_Reward(int idx) {
  if (Reward_Icon && idx >= 0 && idx < static_cast<int>(Sp_Icon.size()))
    Reward_Icon->SetSprite(Sp_Icon[static_cast<size_t>(idx)]);
  if (Tx_Reward && LanguageManager::Instance())
    Tx_Reward->SetText(
        LanguageManager::Instance()->translate(fmt::format("Mission_Reward_Title_{}", idx + 1)));
  // A second reward within that time drops the pending hide, so the newer one is shown for its
  // full time.
  CancelInvoke("Active_Off");
  Invoke("Active_Off", kShowSeconds);
}

void Reward_Pop::Active_Off() {
  object().SetActive(false);
}
