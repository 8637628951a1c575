#pragma once
// The settings page's switches for music and sound effects, stored at once ("Music" and
// "Sound" true mean muted), and the state of the game-service sign-in button.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class Setting final : public engine::Component {
 public:
  // [0] shown while it plays, [1] while it is muted.
  std::array<engine::Handle<engine::Object>, 2> musicToggle, soundToggle;
  // The switches themselves, on while music or sound plays.
  engine::Handle<engine::Toggle> musicSwitch, soundSwitch;
  engine::Handle<engine::Object> googleLoginButton;
  engine::Handle<engine::Object> googleHide;  // covers the button once signed in
  engine::Handle<engine::Text> socialLoginText;

  void OnStart() override;
  void OnMusicToggle();
  void OnSoundToggle();
  void SetMusicToggleButton(bool isMute);
  void SetSoundToggleButton(bool isMute);
  void SocialWarring();
  // Shows the sign-in button as signed in or not.
  void ShowSignIn(bool signed_in);
};
