#pragma once
// The closing of a lobby popup: one close sound, the frame's scale-out, and the popup
// deactivated when that ends. Sits on the popup's root beside its engine::Popup.

#include "engine/core/Component.h"

class PopUp_Back final : public engine::Component {
 public:
  void Pop_Off();
};
