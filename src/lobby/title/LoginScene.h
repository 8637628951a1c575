#pragma once
// The title scene's controller: the state label and the version label under the title picture,
// the start of the sign-in chain when the title animation has ended, and on the first start the
// choice between a guest account and the game service, with a warning before a guest is made.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class LoginScene final : public engine::Component {
 public:
  static engine::Handle<LoginScene> inst;

  // The state label: the text of key `contents` followed by two dots, in the language's face.
  void SetStateText(std::string_view contents);
  // The version label: the build's version text.
  void SetVersionText();
  // The title animation has ended: the connection probe, then the chain.
  void TitleEndAni();
  void AppCheck();
  // The stored sign-in kind decides: 0 the choice, 1 the guest sign-in, 2 the game service.
  void LoginTypeCheck();
  void Login_Select();
  // The choice panel's guest button, and the warning popup's close and confirm.
  void GuestWarringPop_On();
  void GuestWarringPop_Off();
  void GuestWarringPop_Enter();
  // The choice panel's game-service button. The kind is stored only once the sign-in holds.
  void GoogleLogin();
  // The game service refused: the kind stored before stays and the choice opens again.
  void SocialRefused();

  void OnCreated() override;
  void OnDestroyed() override;
  void OnStart() override;

  // Scene data.
  engine::Handle<engine::Object> Sigin_Select;       // the sign-in choice panel
  engine::Handle<engine::Object> googleLoginButton;  // the game service's button on it
  engine::Handle<engine::Object> GuestWarring_Pop;   // the guest-account warning popup
  engine::Handle<engine::Text> Tx_state;
  engine::Handle<engine::Text> Tx_version;
  bool EndAni = false;
};
