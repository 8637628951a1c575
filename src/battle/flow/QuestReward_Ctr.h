#pragma once
// The row of five earned-reward icons under the quest panel: icon i shows the reward of the
// i-th cleared quest, read from the quest tracker.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}
class QuestReward_Btn;
class StartBuff;

class QuestReward_Ctr final : public engine::Component {
 public:
  std::vector<engine::Sprite> Sp_Reward;  // by reward index
  std::array<engine::Handle<engine::Image>, 5> Reward_Icon;
  std::array<engine::Handle<QuestReward_Btn>, 5> RewardBtn_List;  // the icons' buttons
  engine::Handle<::StartBuff> StartBuff;  // its bubble is hidden with the row's

  // Icon `idx` stands for `reward`: its button's bubble names it.
  void SetRewardIcon(int idx, int reward);
  void AllBubble_Hide();
  // The row's bubbles only: the badge's own tap still toggles its bubble.
  void HideRowBubbles();

 protected:
  void OnFrame() override;
};
