#pragma once
// The start-up scene's component: as soon as its scene starts it loads the lobby (build index 1)
// directly, without the loading overlay.

#include "engine/core/Component.h"

class Loadingscene final : public engine::Component {
 public:
  static constexpr int kLobbyScene = 1;
  void OnStart() override;
};
