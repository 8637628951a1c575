#pragma once
// The soul-piece box popup (lobby popup 28): a gauge of the pieces towards the box and the buy
// button, covered below thirty pieces. The service opens the box and takes the pieces; the
// player's copy loses them once it has answered.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/DrawList.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SoulPieceBox_Pop final : public engine::Component {
 public:
  engine::Handle<engine::Image> GageBar;
  engine::Handle<engine::Text> Tx_Gage;
  engine::Handle<engine::Object> Hide;
  engine::Color Col_Normal, Col_Max;

  void OnCreated() override;
  void SetPop();
  void Buy_Box();
  void BuyItemSuccess();
};
