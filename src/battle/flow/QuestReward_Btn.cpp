/*
 * Fills a reward's bubble with translated text and shows it for a limited time. The row's
 * controller supplies the index that picks the texts. Opening first has that controller close the
 * other bubbles, then starts a named timer that closes this one.
 */
#include "battle/flow/QuestReward_Btn.h"

#include <string>

#include "battle/flow/QuestReward_Ctr.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"

ENGINE_METHOD_TABLE(QuestReward_Btn, engine::Component,
                    {"Bubble_Off", &QuestReward_Btn::Bubble_Off})

void QuestReward_Btn::SetIndex(int idx) {
  Index = idx;
  SetReward_Text();
}

void QuestReward_Btn::SetReward_Text() {
  const LanguageManager* text = LanguageManager::Instance();
  if (!text) return;
  if (Tx_RewardText) {
    // Indices start at 0 but the text keys at 1: Index 0 reads Mission_Reward_1 and
    // Quest_Reward_Ex_1.
    Tx_RewardText->SetText(text->translate("Mission_Reward_" + std::to_string(Index + 1)));
    text->SetKessrinsFont(*Tx_RewardText);
  }
  if (Tx_RewardEx) {
    Tx_RewardEx->SetText(text->translate("Quest_Reward_Ex_" + std::to_string(Index + 1)));
    text->SetKessrinsFont(*Tx_RewardEx);
  }
  if (Tx_RewardState) {
    Tx_RewardState->SetText(text->translate("Quest_Reward_Used"));
    text->SetKessrinsFont(*Tx_RewardState);
  }
}

void QuestReward_Btn::Bubble_Toggle() {
  if (isActive)
    Bubble_Off();
  else
    Bubble_On();
  isActive = !isActive;
}

void QuestReward_Btn::Bubble_On() {
  if (Bubble && Bubble->ActiveSelf()) {
    Bubble_Off();
    return;
  }
  if (Reward_Ctr) Reward_Ctr->AllBubble_Hide();
  // A timer left from an earlier opening would cut this one short: reopened 2 s later, the bubble
  // would vanish after 1 s.
  CancelInvoke("Bubble_Off");
  if (Bubble) Bubble->SetActive(true);
  Invoke("Bubble_Off", kBubbleSeconds);
}

void QuestReward_Btn::Bubble_Off() {
  if (Bubble) Bubble->SetActive(false);
}
