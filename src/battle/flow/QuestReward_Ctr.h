#pragma once
// The row of five earned-reward icons under the quest panel: icon i shows the reward of the
// i-th cleared quest, read from the quest tracker. Its tab slides the icons off the screen's
// edge ("Hide") and back ("Active").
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
  engine::Handle<::StartBuff> StartBuff;    // its bubble is hidden with the row's
  engine::Handle<engine::Object> Icons;     // what slides: the five slots and their buttons
  engine::Handle<engine::Object> Tab_Mark;  // the tab's arrow, pointing the way the row goes
  std::array<engine::Handle<engine::Object>, 5> Slot_Lock;  // over each slot until it is earned
  bool isActive = true;                                     // the row is shown

  // Icon `idx` stands for `reward`: its button's bubble names it.
  void SetRewardIcon(int idx, int reward);
  void AllBubble_Hide();
  // The row's bubbles only: the badge's own tap still toggles its bubble.
  void HideRowBubbles();
  // The tab: plays "Hide" while the row is shown, else "Active"; then isActive flips.
  void Toggle_Reward();

 protected:
  void OnFrame() override;
};
