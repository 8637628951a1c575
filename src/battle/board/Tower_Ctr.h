#pragma once
// The unit controller of a battle: it creates the units of summons, merges and copies, keeps
// them in one list and answers which unit stands on a tile.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Tower;

class Tower_Ctr final : public engine::Component {
 public:
  std::vector<engine::Handle<Tower>> Tower_List;

  // The unit standing on tile `tile` of zone `zone`, or null.
  Tower* FindTower(int zone, int tile) const;
};
