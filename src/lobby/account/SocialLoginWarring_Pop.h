#pragma once
// Lobby popup 22: a warning before a guest account is linked to the platform's game service.
// Confirming stores the platform sign-in kind and starts the link: the guest's own account
// takes the service's identity, so its record stays the player's (when the service's account
// has a record too, the player is asked which to keep), and the chain takes the player back to
// the lobby.

#include "engine/core/Component.h"

class SocialLoginWarring_Pop final : public engine::Component {
 public:
  void SocialLogin();
  void PopupOff();
};
