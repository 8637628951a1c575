#pragma once
// The popup that repairs a broken tile for souls (entry 7 of the hub's popup list). Its cover
// lies over the repair button while the player cannot pay; one repair per opening.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}

class BrokenTile_Pop final : public engine::Component {
 public:
  static constexpr int kRepairPrice = 500;  // souls

  engine::Handle<engine::Object> Hide;  // shown while the souls do not cover the price
  bool bFixed = false;                  // a repair was made since the popup opened

  void SetPop();
  // The repair button: pays and repairs the hub's selected tile, then closes.
  void FixTile();
  void PopOff();
};
