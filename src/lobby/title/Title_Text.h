#pragma once
// The hooks of the title animation: its events call these by name, to start the title music,
// to play the logo's landing sound and to tell the title scene that the animation has ended.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"
#include "lobby/title/LoginScene.h"

class Title_Text final : public engine::Component {
 public:
  void EndAni();
  void Title_text_Sound();
  void Title_BGM();

  engine::Handle<LoginScene> login;  // scene data

  ENGINE_NAMED_METHODS(Title_Text);
};
