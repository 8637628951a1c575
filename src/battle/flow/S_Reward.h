#pragma once
// The mission panel's reward card: it names the reward of the done mission and claims it. The
// battle stands still while it is open.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class S_Reward final : public engine::Component {
 public:
  std::vector<engine::Sprite> Sp_Icon;  // by reward index
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Text> Tx_Reward;

  void SetPanel(int idx);
  // Closed without claiming: the battle goes on.
  void Active_Off();
};
