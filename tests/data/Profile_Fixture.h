/*
 * Builds a fresh world for each test, with the data hub, the profile and the save recorder on one
 * object. The tick must come before SetDefaultInfo so that the tables are there, and SetSaves
 * comes before any operation that would ask for a save. Tests then act on the player and compare
 * the recorder's calls.
 */
#pragma once
// A world holding the game data hub and the player profile, with the shipped tables loaded and
// a save facade that records what it was asked to write.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "data/Profile_Saves.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"

// Writes nothing; keeps the order of the requests.
class Recorded_Saves final : public Profile_Saves {
 public:
  // One entry for each request, its numbers appended after spaces, so EditDeck can leave "Deck 1
  // 2". Tests compare the whole list, which makes an extra, missing or reordered save fail.
  std::vector<std::string> calls;

  void SaveUserGold() override { calls.push_back("Gold"); }
  void SaveCollectionGold(int count) override {
    calls.push_back("CollectionGold " + std::to_string(count));
  }
  void SaveUserDia() override { calls.push_back("Dia"); }
  void SaveCollectionDia(int count) override {
    calls.push_back("CollectionDia " + std::to_string(count));
  }
  void SaveUserSoulePiece() override { calls.push_back("SoulPiece"); }
  void SaveUserEnergy() override { calls.push_back("Energy"); }
  void SaveDeck(int tab, int idx) override {
    calls.push_back("Deck " + std::to_string(tab) + " " + std::to_string(idx));
  }
  void SaveLeagueTimelabCheckReward(const std::vector<bool>&) override {
    calls.push_back("CheckReward");
  }
  void Save_LeagueTimelabInfo() override { calls.push_back("LeagueInfo"); }
  void SaveLeagueTimelabCurrentTime(int time) override {
    calls.push_back("CurrentTime " + std::to_string(time));
  }
  void SavePurchaseCount() override { calls.push_back("PurchaseCount"); }
  void Save_Tutorial() override { calls.push_back("Tutorial"); }
  void ChangeUserName(std::function<void(bool)> saved) override {
    calls.push_back("UserName");
    // Holding is checked before the callback is, so an empty callback can be held too; test it
    // before calling. A second held request replaces the first.
    if (hold_name_answer)
      held_name_answer = std::move(saved);
    else if (saved)
      saved(server_takes_name);
  }
  bool server_takes_name = true;
  bool hold_name_answer = false;  // the answer waits in held_name_answer
  std::function<void(bool)> held_name_answer;
};

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<engine::World>(clock);
    world->Instantiate([this](engine::World& w) -> engine::Object& {
      engine::Object& o = w.CreateObject("Managers");
      data = &o.AddComponent<Data_Manager>();
      player = &o.AddComponent<Player_Manager>();
      saves = &o.AddComponent<Recorded_Saves>();
      return o;
    });
    world->Tick(0.0);  // starts the managers: the tables load
    player->SetSaves(saves);
    player->SetDefaultInfo();
  }
  // The world owns the components, so data, player and saves dangle after this.
  void TearDown() override { world.reset(); }

  // Declared before the world built on it, so it is destroyed after the world.
  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  Data_Manager* data = nullptr;
  Player_Manager* player = nullptr;
  Recorded_Saves* saves = nullptr;
};
