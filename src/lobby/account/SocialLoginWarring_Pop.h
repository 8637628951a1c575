#pragma once
// Lobby popup 22: a warning before a guest account is linked to the platform's game service.
// Confirming stores the platform sign-in kind and starts that sign-in; the account's record
// is loaded or made, and the chain takes the player back to the lobby.

#include "engine/core/Component.h"

class SocialLoginWarring_Pop final : public engine::Component {
 public:
  void SocialLogin();
  void PopupOff();
};
