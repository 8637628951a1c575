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

class QuestReward_Ctr final : public engine::Component {
 public:
  std::vector<engine::Sprite> Sp_Reward;  // by reward index
  std::array<engine::Handle<engine::Image>, 5> Reward_Icon;

 protected:
  void OnFrame() override;
};
