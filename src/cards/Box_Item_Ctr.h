#pragma once
// A premium box on the shop's box shelf: its price label, or, while the player holds keys for
// it, the key label with their count. Follows the key event while it is shown.

#include "cards/Box_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class Box_Item_Ctr final : public engine::Component {
 public:
  BOX_TYPE type = BOX_TYPE::Box_Gold;
  engine::Handle<engine::Object> Price_Dia, Price_Key;
  engine::Handle<engine::Text> Tx_KeyCount;

  void OnEnable() override;
  void OnDisable() override;
  void RefreshKey(int);
};
