#pragma once
// Lobby popup 10: tells the player that gold, dia, keys or energy are missing and offers the way
// to the matching section of the shop.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class Shortage_Pop final : public engine::Component {
 public:
  static constexpr int kGold = 0, kDia = 1, kKey = 2, kEnergy = 3;

  engine::Handle<engine::Text> Tx_Name, Tx_Title, Tx_Ex;
  int Type = kGold;

  // Fills the popup for shortage kind `type` (0 gold, 1 dia, 2 key, 3 energy); another kind
  // keeps the texts it had.
  void SetPop(int type);
  // The shop button: closes the popup and brings the shop to the section of the kind.
  void MoveItem();
  void Pop_Off();
};
