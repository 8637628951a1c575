#pragma once
// Put on a fixed text of a scene: fills it with the words of `Key` when it starts, once the
// text table exists; before that the text keeps what the scene gave it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class TextLoad final : public engine::Component {
 public:
  void OnCreated() override;
  void OnStart() override;

  std::string Key;  // scene data
  engine::Handle<engine::Text> Tx_Text;
};
