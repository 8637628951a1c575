#include "lobby/Loadingscene.h"

#include "engine/core/World.h"

void Loadingscene::OnStart() {
  // Asynchronous with activation allowed: the switch happens between frames, not in the middle
  // of this scene's start.
  world().LoadSceneAsync(kLobbyScene);
}
