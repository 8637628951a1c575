#include "battle/flow/QuestReward_Ctr.h"

#include "battle/flow/Quast_Manager.h"
#include "battle/flow/QuestReward_Btn.h"
#include "battle/flow/StartBuff.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

void QuestReward_Ctr::OnFrame() {
  const Quast_Manager* quests = Quast_Manager::inst.Get();
  const int cleared = quests ? quests->Clear_Count : 0;
  for (size_t i = 0; i < Reward_Icon.size(); ++i) {
    engine::Image* icon = Reward_Icon[i].Get();
    if (!icon) continue;
    const bool earned = static_cast<int>(i) < cleared;
    icon->object().SetActive(earned);
    const int reward = quests ? quests->Reward_Index[i] : 0;
    if (earned && reward >= 0 && reward < static_cast<int>(Sp_Reward.size()))
      icon->SetSprite(Sp_Reward[static_cast<size_t>(reward)]);
    if (QuestReward_Btn* button = RewardBtn_List[i].Get()) {
      if (earned && (button->Index != reward || !button->object().ActiveSelf()))
        SetRewardIcon(static_cast<int>(i), reward);
      // An icon not earned yet has nothing to tell.
      button->object().SetActive(earned);
    }
  }
}

void QuestReward_Ctr::SetRewardIcon(int idx, int reward) {
  if (idx < 0 || idx >= static_cast<int>(RewardBtn_List.size())) return;
  if (QuestReward_Btn* button = RewardBtn_List[static_cast<size_t>(idx)].Get())
    button->SetIndex(reward);
}

void QuestReward_Ctr::AllBubble_Hide() {
  if (StartBuff) StartBuff->Bubble_Off();
  HideRowBubbles();
}

void QuestReward_Ctr::HideRowBubbles() {
  for (const auto& button : RewardBtn_List)
    if (button) button->Bubble_Off();
}
