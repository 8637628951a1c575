#pragma once
// The lobby's gauge of soul pieces towards the soul-piece box: it rolls up to the count shortly
// after it shows and whenever the count changes, and glows once the box can be opened.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/DrawList.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SoulPiece_UI final : public engine::Component {
 public:
  engine::Handle<engine::Object> BackLight, BarEffect;
  engine::Handle<engine::Text> Tx_Gage;
  engine::Handle<engine::Image> GageBar;
  engine::Color Col_Normal, Col_Max;

  // The rolls wait this long, then take this long.
  static constexpr float kRollDelay = 1.2f;
  static constexpr float kRollSeconds = 0.5f;

  void OnCreated() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetBox();
  void Action_Max();
  void Action_Normal();

 private:
  engine::Routine Rolling(float end);
  engine::Routine Text_Rolling(int end);
};
