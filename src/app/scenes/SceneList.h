#pragma once
// The game's scenes by build index, and what the back key does in each.

#include <string>
#include <vector>

#include "engine/core/World.h"

constexpr int kTitleScene = 0;
constexpr int kLobbyScene = 1;

struct SceneListData {
  std::string store_page;  // the configured store link of the update popup
};

// Scene 0 is the title, which also builds the managers that live for the whole run; scene 1 is
// the lobby.
std::vector<engine::SceneBuilder> GameScenes(const SceneListData& data);

// Escape: nothing on the title and while a scene change covers the screen; in the lobby, back
// to the title.
void OnBackKey(engine::World& world);
