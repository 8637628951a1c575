#pragma once
// One icon of the boss column: the boss's face, and a bubble with its description that a tap
// shows for 3 s.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

namespace engine {
class Image;
class Text;
class Button;
}  // namespace engine
class BossInfo_Ctr;

class Boss_Icon final : public engine::Component {
 public:
  static constexpr float kBubbleSeconds = 3.0f;

  int BossIndex = -1;
  engine::Handle<engine::Image> Icon;
  engine::Handle<BossInfo_Ctr> Ctr;
  engine::Handle<engine::Object> Bubble;
  engine::Handle<engine::Text> Tx_Info;
  engine::Handle<engine::Button> Btn_Icon;

  void SetIcon(int boss);
  // Shows the bubble for 3 s in front of the other icons; hides it when it is already shown.
  void Bubble_On();
  void Bubble_Off();
  void RemoveIcon();

  ENGINE_NAMED_METHODS(Boss_Icon);

 protected:
  void OnStart() override;
};
