#pragma once
// One tile of the box result sheet: a card's picture in its grade frame, its name and its
// copies; a legend card turns a light behind it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Box_Result final : public engine::Component {
 public:
  engine::Handle<engine::Text> Tx_Name, Tx_Count;
  engine::Handle<engine::Image> Card_Image, Frame;
  engine::Handle<engine::Object> BackLight;
  bool Legend = false;

  // Degrees a second that a legend tile's light turns.
  static constexpr float kLightTurn = 30.0f;
  // Card indices from this one on are legend cards.
  static constexpr int kFirstLegendCard = 16;

  void SetResult(int idx, int count);
  // Pops the tile in from nothing.
  void PopIn();
  void OnFrame() override;
};
