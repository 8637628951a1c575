/*
 * Runs the lobby on a clock that moves only when a test says so, with presses fed straight to the
 * UI system between frames. A test sets profile and preference values first, then calls Build,
 * which makes the scene, runs one frame and fetches the hub. Until then hub is null, so nothing
 * that uses it may run earlier.
 */
#pragma once
// The lobby scene built in a world without a window, with a fresh profile and preference store,
// for tests that tap and swipe the lobby as a player does.

#include <gtest/gtest.h>

#include <string_view>

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "lobby/Lobby_View.h"
#include "lobby/Main_Manager.h"
#include "platform/Preferences.h"

class LobbyFixture : public ::testing::Test {
 protected:
  LobbyFixture() : ui(engine::UiSystem::Install(world)), input(*world.GetSystem<engine::Input>()) {
    // An error the world reports fails the running test but does not stop it.
    world.SetErrorHandler([](const std::string& e) { ADD_FAILURE() << e; });
    platform::Preferences::Instance().DeleteAll();
    engine::Object& managers = world.CreateObject("Game_Data");
    data = &managers.AddComponent<Data_Manager>();
    player = &managers.AddComponent<Player_Manager>();
    player->SetDefaultInfo();
  }
  ~LobbyFixture() override { platform::Preferences::Instance().DeleteAll(); }

  void Build() {
    BuildLobby(world, {.battle_scene = [](int) { return -1; }});
    Frame();
    hub = Main_Manager::inst.Get();
    ASSERT_TRUE(hub);
  }
  void Frame(double seconds = 1.0 / 60) {
    clock.Advance(seconds);
    world.Tick(seconds);
  }
  // Rounds up to whole frames: 0.02 seconds runs two, at t = 0 and t = 1/60.
  void Frames(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) Frame();
  }
  void Tap(glm::vec2 at) {
    ui.Press(at);
    Frame();
    ui.Release(at);
    Frame();
  }
  // The last move already lands on the target, so the release adds no jump of its own.
  void Swipe(glm::vec2 from, glm::vec2 to, int steps = 8) {
    ui.Press(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      ui.Move(from + (to - from) * (float(i) / float(steps)));
      Frame();
    }
    ui.Release(to);
    Frame();
  }
  // The canvas centre of the first object of that name.
  glm::vec2 Where(std::string_view name) const {
    const engine::Object* o = Find(name);
    EXPECT_TRUE(o) << name;
    return o ? glm::vec2(o->Position()) : glm::vec2(0.0f);
  }
  // Depth first, the parent before its children. Inactive objects are found too, and of several
  // with one name the first wins.
  engine::Object* Find(std::string_view name) const {
    for (engine::Object* root : world.Roots())
      if (engine::Object* found = FindIn(*root, name)) return found;
    return nullptr;
  }
  static engine::Object* FindIn(engine::Object& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (engine::Object* child : root.Children())
      if (engine::Object* found = FindIn(*child, name)) return found;
    return nullptr;
  }

  engine::ManualClock clock;
  engine::World world{clock};
  engine::UiSystem& ui;
  engine::Input& input;
  Data_Manager* data = nullptr;
  Player_Manager* player = nullptr;
  Main_Manager* hub = nullptr;
};
