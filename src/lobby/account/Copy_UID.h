#pragma once
// The player's user id on the settings page; a press copies it to the clipboard.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class Copy_UID final : public engine::Component {
 public:
  engine::Handle<engine::Text> Tx_Uid;

  void OnStart() override;
  void CopyClipBoard();
};
