#pragma once
// A world on a real server over loopback with the game's managers in it: the card table, the
// profile and both online clients, with no listeners or preferences left from another test.

#include <nlohmann/json.hpp>

#include "OnlineTestWorld.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/assets/Assets.h"
#include "engine/ui/UiSystem.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "platform/Preferences.h"

class GameManagersWorld : public OnlineTestWorld {
 protected:
  GameManagersWorld() {
    engine::UiSystem::Install(world);
    platform::Preferences::Instance().DeleteAll();
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
    engine::Object& managers = world.CreateObject("Managers");
    data = &managers.AddComponent<Data_Manager>();
    data->SetData_Common_TowerInfo(nlohmann::json::parse(
        engine::Assets::ReadFile("tables/Tower_Info.json").value_or("[]"), nullptr, false));
    player = &managers.AddComponent<Player_Manager>();
    db = &world.CreateObject("Firebase_Manager").AddComponent<Firebase_Manager>();
    world.CreateObject("DBHelper").AddComponent<DBHelper>();
    Frame();
  }
  ~GameManagersWorld() override {
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
    platform::Preferences::Instance().DeleteAll();
  }

  Data_Manager* data = nullptr;
  Player_Manager* player = nullptr;
  Firebase_Manager* db = nullptr;
};
