#include "app/scenes/SceneList.h"

#include "app/scenes/OnlineManagers.h"
#include "battle/Battle_Scene.h"
#include "battle/flow/Sound_Object.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop_View.h"
#include "lobby/Lobby_View.h"
#include "online/LoginScene_View.h"

namespace {

constexpr int kStagesPerPart = 15;

// The managers every scene relies on. Built again when the title is shown again, the copies
// find the first ones alive and remove themselves.
void BuildPersistentManagers(engine::World& world, const SceneListData& data) {
  Create_Sound_Object(world);
  BuildLanguageManager(world);
  BuildLoadingOverlay(world, {.store_page = data.store_page});
  BuildOnlineManagers(world);
  BuildLobbyServices(world);
}

void BuildLobbyScene(engine::World& world) {
  BuildLobby(world, {.battle_scene = StoryBattleScene});
}

}  // namespace

std::vector<engine::SceneBuilder> GameScenes(const SceneListData& data) {
  return {
      [data](engine::World& world) {
        BuildPersistentManagers(world, data);
        BuildLoginScene(world);
      },
      BuildLobbyScene,
      // The lesson is not in the game yet; its index leads to the lobby.
      BuildLobbyScene,
      [](engine::World& world) { BuildStoryBattle(world, 1); },
  };
}

int StoryBattleScene(int part) {
  return part == 1 ? kPart1BattleScene : -1;
}

bool EnterStageDirectly(engine::World& world, int part, int stage, const SceneListData& data) {
  const int scene = StoryBattleScene(part);
  if (scene < 0 || stage < 1 || stage > kStagesPerPart) return false;
  BuildPersistentManagers(world, data);
  engine::Object& managers = world.CreateObject("Game_Data");
  managers.AddComponent<Data_Manager>().Select_Stage = stage;
  managers.AddComponent<Player_Manager>();
  Player_Manager::inst->SetDefaultInfo();
  world.LoadScene(scene);
  return true;
}
