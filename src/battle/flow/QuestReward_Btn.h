#pragma once
// One icon of the quest reward row: a tap shows the name of the reward it stands for, what it
// does and that it already did so when its quest was cleared, in a bubble for 3 s, hiding the
// other bubbles of the row and the start-buff badge's.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

namespace engine {
class Text;
}
class QuestReward_Ctr;

class QuestReward_Btn final : public engine::Component {
 public:
  static constexpr float kBubbleSeconds = 3.0f;

  int Index = 0;  // the reward shown; read by the stage result's analytics
  bool isActive = false;
  engine::Handle<engine::Object> Bubble;
  engine::Handle<engine::Text> Tx_RewardText;   // the reward's name
  engine::Handle<engine::Text> Tx_RewardEx;     // what it does
  engine::Handle<engine::Text> Tx_RewardState;  // that it is used: nothing waits for the player
  engine::Handle<QuestReward_Ctr> Reward_Ctr;

  void SetIndex(int idx);
  void SetReward_Text();
  void Bubble_Toggle();
  void Bubble_On();
  void Bubble_Off();

  ENGINE_NAMED_METHODS(QuestReward_Btn);  // "Bubble_Off"
};
