/*
 * Fills the badge from a buff value and toggles its bubble. Opening schedules Bubble_Off by name,
 * which is why that method stands in the method table.
 */
#include "battle/flow/StartBuff.h"

#include "battle/flow/QuestReward_Ctr.h"

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"

ENGINE_METHOD_TABLE(StartBuff, engine::Component, {"Bubble_Off", &StartBuff::Bubble_Off})

void StartBuff::SetBuff(Start_Buff buff) {
  const int value = static_cast<int>(buff);
  const LanguageManager* text = LanguageManager::Instance();
  // Values run from 0 to 12 while text keys and the shown number start at 1, so value 0 reads
  // Start_Buff_Ex_1 and shows "1".
  if (value < 0 || value > 12 || !text) return;
  if (Tx_BuffEx) Tx_BuffEx->SetText(text->translate(fmt::format("Start_Buff_Ex_{}", value + 1)));
  if (Tx_Name) Tx_Name->SetPlainText(fmt::format("{}", value + 1));
  if (BuffImage && value < static_cast<int>(Sp_BuffImage.size()))
    BuffImage->SetSprite(Sp_BuffImage[static_cast<size_t>(value)]);
}

void StartBuff::Bubble_On() {
  if (RewardCtr) RewardCtr->HideRowBubbles();
  if (Text_Bubble && Text_Bubble->ActiveSelf()) {
    Bubble_Off();
    return;
  }
  // Drops a hide left from an earlier opening: closed by a tap at 1 s and reopened at 2 s, the
  // bubble would otherwise vanish at 3 s.
  CancelInvoke("Bubble_Off");
  if (Text_Bubble) Text_Bubble->SetActive(true);
  Invoke("Bubble_Off", kBubbleSeconds);
}

void StartBuff::Bubble_Off() {
  if (Text_Bubble) Text_Bubble->SetActive(false);
}
