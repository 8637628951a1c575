/*
 * Fills the lesson's quest card with the text, count, bar fill and reward icon its caller passes
 * in, and toggles the bubble that explains the reward; each widget is checked first, so a missing
 * one leaves the others working.
 */
#include "tutorial/TutorialQuest.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"

void TutorialQuest::SetTutorialQuestTempUI(const std::string& _name, const std::string& _rewardName,
                                           const std::string& _count, float _amount) {
  if (questNameText) questNameText->SetText(_name);
  if (questRewardText) questRewardText->SetText(_rewardName);
  if (questAmountText) questAmountText->SetPlainText(_count);
  // The fill is a fraction: 0.4 gives a bar at 40%, while 1.3 is held at 1 and a negative at 0.
  if (questGaugeAmount) questGaugeAmount->SetLocalScale({std::clamp(_amount, 0.0f, 1.0f), 1, 1});
}

void TutorialQuest::SetTutorialQuestRewardUI(const engine::Sprite& _sp) {
  if (rewardIcon) rewardIcon->SetSprite(_sp);
  const LanguageManager* words = LanguageManager::Instance();
  if (rewardIconText && words) rewardIconText->SetText(words->translate("Mission_Reward_1"));
}

void TutorialQuest::QuestIconButton() {
  if (!bubble) return;
  const bool show = !bubble->ActiveSelf();
  bubble->SetActive(show);
  // Nothing here turns the mask back on, so the caption stays uncovered after the bubble closes.
  if (show && rewardMask) rewardMask->SetActive(false);
}
