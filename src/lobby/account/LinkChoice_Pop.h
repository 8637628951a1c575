#pragma once
// The question an account link asks when the game service's account already has progress of
// its own: keep this device's record, or the service account's. Each side shows its name,
// gold, dia, keys and stars; the record not kept stays behind on the server, and the popup says
// so. Closing it links nothing: the player stays the guest they were.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "online/Account_Link.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class LinkChoice_Pop final : public engine::Component {
 public:
  // The figures of one record, and its keep button.
  struct Side {
    engine::Handle<engine::Text> Tx_Name, Tx_Gold, Tx_Dia, Tx_Keys, Tx_Stars;
    engine::Handle<engine::Object> Btn_Keep;
  };
  std::array<Side, 2> sides;  // this device, then the service's account

  // From now on, and while the popup exists, the sign-in chain asks its question here; the
  // lobby's layout calls it when it builds the popup, which starts hidden.
  void Listen();

  void Show(const Link_Conflict& conflict);
  // The keep buttons and the close button (`kAsk`).
  void Keep(LinkKeep keep);
};
