#include "battle/flow/QuestReward_Ctr.h"

#include "battle/flow/Quast_Manager.h"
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
  }
}
