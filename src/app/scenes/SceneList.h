#pragma once
// The game's scenes by build index, and what the back key does in each.

#include <string>
#include <vector>

#include "engine/core/World.h"

constexpr int kTitleScene = 0;
constexpr int kLobbyScene = 1;
constexpr int kTutorialScene = 2;
constexpr int kPart1BattleScene = 3;

struct SceneListData {
  std::string store_page;  // the configured store link of the update popup
};

// Scene 0 is the title, which also builds the managers that live for the whole run; scene 1 is
// the lobby; scene 3 the battles of story part 1.
std::vector<engine::SceneBuilder> GameScenes(const SceneListData& data);

// The build index of the battle scene of story part `part` (1 to 5), or -1.
int StoryBattleScene(int part);

// Enters stage `stage` of story part `part` straight away, without title and lobby: the
// developer's way into a battle. False when the game has no scene for that part yet.
bool EnterStageDirectly(engine::World& world, int part, int stage, const SceneListData& data);
