#pragma once
// The boss collection (lobby popup 19): every stage boss, part by part, whatever the player has
// reached; there are no locks.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "lobby/map/BossCollection_ItemCtr.h"

class BossCollection_Pop final : public engine::Component {
 public:
  std::vector<engine::Handle<BossCollection_ItemCtr>> CtrArr;  // row i shows part i + 1

  void SetBossCollection();
  void CloseButton();
};
