#pragma once
// Lobby popup 21: every box key the player holds, the three premium keys and the five Kessrin
// family keys, with the way to the shop's premium boxes.

#include <array>

#include "core/records/UserRecord.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class KeyInfo_Pop final : public engine::Component {
 public:
  // Gold, dia, soul.
  std::array<engine::Handle<engine::Text>, 3> premiumKey_Text;
  // Animal, human, ghost, fairy, machine.
  std::array<engine::Handle<engine::Text>, 5> kessrinsKey_Text;

  void SetKeyInfo(const core::Box_Key& keys);
  // Hides the popup and brings the shop to its premium boxes.
  void GotoShop();
  void Pop_Off();
};
