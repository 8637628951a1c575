#pragma once
// The lobby scene (build index 1): the page strip with its five pages, the top bar, the tab
// bar and the lobby's popups, wired to the hub.

#include <functional>

namespace engine {
class World;
}

struct LobbyOptions {
  // The build index of story part `part`'s battle scene, or -1 while the game has none.
  std::function<int(int part)> battle_scene;
};

void BuildLobby(engine::World& world, const LobbyOptions& options);

// The mail and notice managers, which live for the whole run; built with the other managers
// before the sign-in, which hands the notices over.
void BuildLobbyServices(engine::World& world);
