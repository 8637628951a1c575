#pragma once
// One boss slot of the boss collection: the boss's icon; a tap opens its information.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BossCollection_Item final : public engine::Component {
 public:
  int item_Index = 0;    // position in the part's boss list
  int item_partNum = 1;  // part 1 to 5
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> Tx_Name;  // the boss's name under its icon

  void SetItem(int partNum, int index);
  void BossInfoButton();
};
