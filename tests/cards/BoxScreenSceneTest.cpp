// The box screen in the lobby as the game loads it, as a scene: hidden until a box is bought,
// and found by the box's answer all the same.
#include <gtest/gtest.h>

#include "cards/BoxOpen_Manager.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop_View.h"
#include "lobby/Lobby_View.h"
#include "platform/Preferences.h"

namespace {

// Loads the lobby as scene 1 behind a title scene, then drives it as a box answer would. The
// language, loading and player objects are built first, because the lobby comes up on top of them.
// After a second of frames the test takes the screen from its static handle while its popup is
// still inactive, fills it, and only then shows it.
TEST(BoxScreenScene, TheFirstBoxOfALoadedLobbyFindsItsHiddenScreen) {
  engine::ManualClock clock;
  engine::World world(clock);
  engine::UiSystem::Install(world);
  world.SetErrorHandler([](const std::string& e) { ADD_FAILURE() << e; });
  platform::Preferences::Instance().DeleteAll();
  std::vector<engine::SceneBuilder> scenes;
  scenes.push_back([](engine::World& w) { w.CreateObject("Title"); });
  scenes.push_back(
      [](engine::World& w) { BuildLobby(w, {.battle_scene = [](int) { return -1; }}); });
  world.SetSceneList(std::move(scenes));
  BuildLanguageManager(world);
  BuildLoadingOverlay(world, {.tip_count = 24, .pattern_count = 4, .store_page = ""});
  engine::Object& managers = world.CreateObject("Game_Data");
  // These objects exist before the scene change and must outlive it, since the lobby is built
  // during the load.
  world.DontDestroyOnLoad(managers);
  managers.AddComponent<Data_Manager>();
  Player_Manager& player = managers.AddComponent<Player_Manager>();
  player.SetDefaultInfo();
  player.UserName = "Tester";
  player.ChangeUserName = true;
  world.LoadScene(1);
  // Sixty steps of 1/60 make one second; clock and tick advance by the same amount so that timers
  // and frame updates agree.
  for (int frame = 0; frame < 60; ++frame) {
    clock.Advance(1.0 / 60);
    world.Tick(1.0 / 60);
  }
  BoxOpen_Manager* screen = BoxOpen_Manager::inst.Get();
  ASSERT_TRUE(screen) << "the box answer would find no screen and show nothing";
  EXPECT_FALSE(screen->Box_Pop->ActiveInHierarchy());
  screen->SetBoxInfo(0, 0, {{3, 1}});
  screen->BoxActive_On(0);
  EXPECT_TRUE(screen->Box_Pop->ActiveInHierarchy());
  platform::Preferences::Instance().DeleteAll();
}

}  // namespace
