#pragma once
// A unit box on the shop's box shelf, with the count of its keys. Follows the key event while
// it is shown.

#include "cards/Box_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class KessrinBox_Item_Ctr final : public engine::Component {
 public:
  BOX_TYPE type = BOX_TYPE::Box_Gost;
  engine::Handle<engine::Text> Tx_KeyCount;

  void OnEnable() override;
  void OnDisable() override;
  void RefreshKey(int);
};
