#pragma once
// The game's scenes by build index, and what the back key does in each.

#include <string>
#include <vector>

#include "core/Battle_Types.h"
#include "engine/core/World.h"

constexpr int kTitleScene = 0;
constexpr int kLobbyScene = 1;
constexpr int kTutorialScene = 2;
constexpr int kPart1BattleScene = 3;
constexpr int kPart2BattleScene = 4;
constexpr int kPart3BattleScene = 5;
constexpr int kPart4BattleScene = 9;
constexpr int kPart5BattleScene = 10;
// The map authoring scene: the game never enters it; the map tool and the scripted player do.
constexpr int kMapEditorScene = 11;

struct SceneListData {
  std::string store_page;  // the configured store link of the update popup
};

// Scene 0 is the title, which also builds the managers that live for the whole run; scene 1 is
// the lobby; scenes 3, 4, 5, 9 and 10 the battles of story parts 1 to 5. The lesson (2) and the
// league maps (6 to 8) are not in the game yet and lead to the lobby.
std::vector<engine::SceneBuilder> GameScenes(const SceneListData& data);

// The build index of the battle scene of story part `part` (1 to 5), or -1.
int StoryBattleScene(int part);

// The battle mode of stage `stage` (1 to 15) of any part: normal up to 10, then the special
// modes 1 to 5.
GAMEMODE StageMode(int stage);

// Enters stage `stage` of story part `part` straight away, without title and lobby: the
// developer's way into a battle, with the default profile and nothing saved. False when there is
// no such stage.
bool EnterStageDirectly(engine::World& world, int part, int stage, const SceneListData& data);
