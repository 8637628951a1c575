#pragma once
// One row of the boss collection: the boss slots of one part.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "lobby/map/BossCollection_Item.h"

class BossCollection_ItemCtr final : public engine::Component {
 public:
  std::vector<engine::Handle<BossCollection_Item>> itemArr;

  // Slot j shows entry j of part `partNum`'s boss list.
  void SetCollectionItem(int partNum);
};
