#pragma once
// The title scene's controller: the state label and the version label under the title picture,
// and what happens when the title animation has ended. Until the sign-in chain exists, the end
// of the animation invites the player to touch the screen, and a touch goes to the lobby.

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
  // The title animation has ended.
  void TitleEndAni();
  // A touch anywhere once the title is up: to the lobby through the loading overlay. Touches
  // before the animation has ended, or during a scene change, do nothing.
  void TouchToStart();

  void OnCreated() override;
  void OnStart() override;

  // Scene data.
  engine::Handle<engine::Text> Tx_state;
  engine::Handle<engine::Text> Tx_version;
  engine::Handle<engine::Object> TouchStart;  // the pulsing "touch to start" line
  bool EndAni = false;

 private:
  engine::Routine Cor_Pulse();
  bool started_lobby_ = false;
};
