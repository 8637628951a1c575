#pragma once
// The popup that announces a cleared quest's reward: its icon and title, for a moment.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Reward_Pop final : public engine::Component {
 public:
  static constexpr float kShowSeconds = 1.8f;

  std::vector<engine::Sprite> Sp_Icon;  // by reward index
  engine::Handle<engine::Image> Reward_Icon;
  engine::Handle<engine::Text> Tx_Reward;

  void Start_Reward(int idx);
  void Active_Off();

  ENGINE_NAMED_METHODS(Reward_Pop);
};
