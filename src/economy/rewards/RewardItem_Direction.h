#pragma once
// Lobby popup 31: a row of rewards that fly in one after another, then a collect button. It
// shows only; whoever opens it has credited the rewards already (league part and season
// rewards).

#include <vector>

#include "core/Product_Type.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

// One slot of the row.
class Direction_Item final : public engine::Component {
 public:
  engine::Handle<engine::Image> Item_Icon;
  engine::Handle<engine::Text> Tx_Count;

  static constexpr float kFlySeconds = 0.3f;
  static constexpr float kFlyScale = 3.0f;

  // Fills the slot and drops it in from three times its size.
  void SetItem(Product_Type type, int count);
  // Called by name when the drop has landed.
  void MoveComplete();

  ENGINE_NAMED_METHODS(Direction_Item);  // "MoveComplete"
};

class RewardItem_Direction final : public engine::Component {
 public:
  engine::Handle<engine::Object> Btn_Get;  // the collect button
  engine::Handle<engine::Text> Tx_BtnText;
  std::vector<engine::Handle<Direction_Item>> Item_List;  // as many as can be shown

  static constexpr float kSlotStep = 0.05f;
  static constexpr float kButtonWait = 0.2f;
  // The shown slots stand in centred rows of five, this far apart (canvas pixels).
  static constexpr int kPerRow = 5;
  static constexpr float kColumnGap = 180.0f, kRowGap = 240.0f, kRowsCentreY = 40.0f;

  // `count[i]` is the amount of `items[i]`; rewards past the last slot are not shown.
  void SetPop(const std::vector<Product_Type>& items, const std::vector<int>& count);
  void Pop_Off();
  // The collect button can be pressed.
  bool Ready() const { return ready_; }

 private:
  engine::Routine Cor_Fill(std::vector<Product_Type> items, std::vector<int> count);
  void ShowButton(bool usable);
  bool ready_ = false;
};
