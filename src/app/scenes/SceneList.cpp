/*
 * Holds the table of scene builders and the arithmetic that turns part and stage numbers into
 * scene indexes and battle modes. A builder's position in GameScenes is its build index, so the
 * table, the scene constants and StoryBattleScene must change together. The title scene and
 * EnterStageDirectly both build the persistent managers first, since either may be the start of a
 * run.
 */
#include "app/scenes/SceneList.h"

#include "app/scenes/OnlineManagers.h"
#include "battle/Battle_Scene.h"
#include "battle/board/tools/Map_Editor.h"
#include "battle/flow/Sound_Object.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop_View.h"
#include "lobby/Lobby_View.h"
#include "lobby/title/LoginScene_View.h"
#include "tutorial/Tutorial_Scene.h"

namespace {

constexpr int kStagesPerPart = 15;
constexpr int kFirstLeagueBattlePart = 10001;
// Must stay the position of the first league builder in GameScenes.
constexpr int kFirstLeagueScene = 6;

// The managers every scene relies on. Built again when the title is shown again, the copies
// find the first ones alive and remove themselves.
void BuildPersistentManagers(engine::World& world, const SceneListData& data) {
  Create_Sound_Object(world);
  BuildLanguageManager(world);
  BuildLoadingOverlay(world, {.store_page = data.store_page});
  BuildOnlineManagers(world);
  BuildLobbyServices(world);
}

// Gives BuildLobby the signature of a scene builder and hands it StoryBattleScene for finding a
// part's battle.
void BuildLobbyScene(engine::World& world) {
  BuildLobby(world, {.battle_scene = StoryBattleScene});
}

}  // namespace

// The title's builder holds its own copy of the data, as it runs after this call has returned.
std::vector<engine::SceneBuilder> GameScenes(const SceneListData& data) {
  return {
      [data](engine::World& world) {
        BuildPersistentManagers(world, data);
        BuildLoginScene(world);
      },
      BuildLobbyScene,
      BuildTutorialScene,
      [](engine::World& world) { BuildStoryBattle(world, 1); },
      [](engine::World& world) { BuildStoryBattle(world, 2); },
      [](engine::World& world) { BuildStoryBattle(world, 3); },
      // The three league maps, league parts 1 to 3.
      [](engine::World& world) { BuildStoryBattle(world, kFirstLeagueBattlePart); },
      [](engine::World& world) { BuildStoryBattle(world, kFirstLeagueBattlePart + 1); },
      [](engine::World& world) { BuildStoryBattle(world, kFirstLeagueBattlePart + 2); },
      [](engine::World& world) { BuildStoryBattle(world, 4); },
      [](engine::World& world) { BuildStoryBattle(world, 5); },
      BuildMapEditor,
  };
}

int StoryBattleScene(int part) {
  // A table, because the indexes are not consecutive: part 3 is scene 5 but part 4 is scene 9.
  constexpr int kScenes[] = {kPart1BattleScene, kPart2BattleScene, kPart3BattleScene,
                             kPart4BattleScene, kPart5BattleScene};
  return part >= 1 && part <= 5 ? kScenes[part - 1] : -1;
}

GAMEMODE StageMode(int stage) {
  constexpr int kNormalStages = 10;
  // The cast relies on the special modes having the values 1 to 5: stage 11 gives 1 and stage 15
  // gives 5. Numbers outside 1 to 15 count as normal.
  return stage > kNormalStages && stage <= kStagesPerPart
             ? static_cast<GAMEMODE>(stage - kNormalStages)
             : GAMEMODE::Mode_Normal;
}

bool EnterStageDirectly(engine::World& world, int part, int stage, const SceneListData& data) {
  // A league map is its league part's battle part number, 10001 to 10003: scenes 6 to 8.
  const bool league = part >= kFirstLeagueBattlePart && part < kFirstLeagueBattlePart + 3;
  // Part 10002 gives 6 + 10002 - 10001 = 7. Part 10004 is no league map and falls through to
  // StoryBattleScene, which returns -1.
  const int scene =
      league ? kFirstLeagueScene + part - kFirstLeagueBattlePart : StoryBattleScene(part);
  // Checked before anything is built, so a refused number leaves the world as it was.
  if (scene < 0 || stage < 1 || stage > kStagesPerPart) return false;
  // The persistent managers include the game data and the profile.
  BuildPersistentManagers(world, data);
  Data_Manager* selection = Data_Manager::inst.Get();
  Player_Manager* player = Player_Manager::inst.Get();
  if (!selection || !player) return false;
  selection->Select_Part = part;
  selection->Select_Stage = stage;
  // League maps play in normal mode at every stage, even above 10.
  selection->Game_Mode = league ? GAMEMODE::Mode_Normal : StageMode(stage);
  player->SetDefaultInfo();
  // Set after the defaults so that the chosen part is the value that remains.
  if (!league) player->SelectPart = part;
  world.LoadScene(scene);
  return true;
}
