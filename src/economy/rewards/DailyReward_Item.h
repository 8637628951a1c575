#pragma once
// One day of the daily login reward: the reward's icon and amount, the day's number, and the
// tick and darkening of a day already taken.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class DailyReward_Item final : public engine::Component {
 public:
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Text> Tx_Amount, Tx_Day;
  engine::Handle<engine::Object> CheckIcon, Black_Base, Black_Label;

  static constexpr float kTickScale = 2.0f, kTickSeconds = 0.3f;

  void InitItem(int type, int amount, int day);
  void OnState();   // open
  void OffState();  // taken
  // Taken just now: the tick lands with a thump.
  void OffAction();
  bool Taken() const;
};
