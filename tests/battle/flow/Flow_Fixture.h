#pragma once
// A story battle without board or monsters: the hub, its goal, quest tracker and time-attack
// clock, the game data and the profile, and the popups the hub opens. Deaths are played out by
// calling the hub as a monster would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "battle/flow/Continue_Pop.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Lose_Pop.h"
#include "battle/flow/Pause_Pop.h"
#include "battle/flow/Quast_Manager.h"
#include "battle/flow/Time_Attack.h"
#include "battle/flow/Win_Pop.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"

class Flow_Fixture : public ::testing::Test {
 protected:
  void SetUp() override { Build(GAMEMODE::Mode_Normal, 10); }
  void TearDown() override { world.reset(); }

  void Build(GAMEMODE mode, int wave_max) {
    world = std::make_unique<engine::World>(clock, 11);
    world->SetErrorHandler([](const std::string& e) { ADD_FAILURE() << e; });
    world->Instantiate([&](engine::World& w) -> engine::Object& {
      engine::Object& o = w.CreateObject("Managers");
      data = &o.AddComponent<Data_Manager>();
      player = &o.AddComponent<Player_Manager>();
      return o;
    });
    world->Tick(0.0);
    player->SetDefaultInfo();
    data->Game_Mode = mode;
    data->Select_Stage = 1;
    player->SelectPart = 1;
    world->Instantiate([&](engine::World& w) -> engine::Object& {
      engine::Object& root = w.CreateObject("Ingame");
      hub = &root.AddComponent<Ingame_Manager>();
      goal = &w.CreateObject("Goal", &root).AddComponent<Goal>();
      quests = &w.CreateObject("Quest", &root).AddComponent<Quast_Manager>();
      engine::Object& clock_object = w.CreateObject("Time_Attack", &root);
      clock_face = &clock_object.AddComponent<Time_Attack>();
      hub->Goal = goal;
      hub->Time_Attack = &clock_object;
      for (int i = 0; i <= 10; ++i) {
        engine::Object& pop = w.CreateObject("Popup_" + std::to_string(i), &root);
        hub->Popup_List.emplace_back(&pop);
      }
      hub->Popup_List[Ingame_Manager::kPopWin]->AddComponent<Win_Pop>();
      hub->Popup_List[Ingame_Manager::kPopLose]->AddComponent<Lose_Pop>();
      hub->Popup_List[Ingame_Manager::kPopPause]->AddComponent<Pause_Pop>();
      offer = &hub->Popup_List[Ingame_Manager::kPopContinue]->AddComponent<Continue_Pop>();
      if (dress) dress(w, root);
      hub->Part1_StartSoul = {50, 60};
      hub->Part1_WaveAddSoul = {5, 6};
      return root;
    });
    world->Tick(0.016);
    hub->Wave_Max = wave_max;
  }

  void Frames(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.05f) world->Tick(0.05);
  }
  // Plays out the running wave: one monster, its death.
  void ClearWave() {
    hub->StartWave();
    hub->MonsterLiveCount = 1;
    hub->KillMonster();
  }
  bool Shown(size_t popup) const { return hub->Popup_List[popup]->ActiveSelf(); }

  // Called while the battle is built, for the parts a test adds.
  std::function<void(engine::World&, engine::Object& root)> dress;
  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  Data_Manager* data = nullptr;
  Player_Manager* player = nullptr;
  Ingame_Manager* hub = nullptr;
  Goal* goal = nullptr;
  Quast_Manager* quests = nullptr;
  Time_Attack* clock_face = nullptr;
  Continue_Pop* offer = nullptr;
};
