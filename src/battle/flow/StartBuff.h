#pragma once
// The HUD badge of the chosen start buff; a tap shows its explanation for 3 s, and a second
// tap hides it.
#include <vector>

#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class QuestReward_Ctr;

class StartBuff final : public engine::Component {
 public:
  static constexpr float kBubbleSeconds = 3.0f;
  engine::Handle<engine::Object> Text_Bubble;
  engine::Handle<engine::Text> Tx_BuffEx;
  engine::Handle<engine::Text> Tx_Name;
  std::vector<engine::Sprite> Sp_BuffImage;  // by buff value
  engine::Handle<engine::Image> BuffImage;
  engine::Handle<QuestReward_Ctr> RewardCtr;  // the reward row, whose bubbles make way

  void SetBuff(Start_Buff buff);
  void Bubble_On();
  void Bubble_Off();

  ENGINE_NAMED_METHODS(StartBuff);

 protected:
  void OnCreated() override { Bubble_Off(); }
};
