// A wave clear counts the daily missions in the profile and stores the counts and clears on the
// server, so that the lobby and the next session see them.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "battle/flow/Ingame_Manager.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineTestWorld.h"

namespace {

// Plays one wave clear against the test server and reads the result back from there, not from the
// profile in memory. The constructor sets up the data, the profile and the online components. The
// test then signs in, stores a first record, clears a wave through the hub and waits for the
// requests to end before it compares.
class Daily_MissionSave : public OnlineTestWorld {
 protected:
  Daily_MissionSave() {
    // The receiver lists are static and outlive a test's world, so they are emptied before and
    // after each test.
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
    engine::Object& managers = world.CreateObject("Managers");
    data = &managers.AddComponent<Data_Manager>();
    player = &managers.AddComponent<Player_Manager>();
    db = &world.CreateObject("Firebase_Manager").AddComponent<Firebase_Manager>();
    world.CreateObject("DBHelper").AddComponent<DBHelper>();
    Frame();
  }
  ~Daily_MissionSave() override {
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
  }

  Data_Manager* data;
  Player_Manager* player;
  Firebase_Manager* db;
};

TEST_F(Daily_MissionSave, AWaveClearStoresTheCountsAndTheClears) {
  auto signin = db->Signin_Anonymity();
  ASSERT_TRUE(TickUntil([&] { return signin->Done(); }));
  player->SetDefaultInfo();
  auto record = db->SaveUserData();
  // The full record must be stored before the wave writes single mission fields.
  ASSERT_TRUE(TickUntil([&] { return record->Done(); }));
  ASSERT_TRUE(record->Completed());
  data->Select_Stage = 1;
  player->SelectPart = 1;
  ASSERT_GE(player->Dayily_Missions.size(), 2u);
  // One mission stands a step before its goal, 2 of 3, and the other far from it, 0 of 5. The
  // clear adds one to each, so just the first becomes cleared.
  player->Dayily_Missions[0].Current_Count = 2;
  player->Dayily_Missions[0].Goal_Count = 3;
  player->Dayily_Missions[0].Clear = false;
  player->Dayily_Missions[1].Current_Count = 0;
  player->Dayily_Missions[1].Goal_Count = 5;
  player->Dayily_Missions[1].Clear = false;

  auto& hub = world.CreateObject("Ingame").AddComponent<Ingame_Manager>();
  Frame();
  hub.StartWave();
  // With a single live monster, its death ends the wave.
  hub.MonsterLiveCount = 1;
  hub.KillMonster();
  ASSERT_TRUE(TickUntil([&] { return db->PendingRequests() == 0; }));

  // The token below is read from the session file, so the file must be written out first.
  ASSERT_TRUE(db->FlushSessionFile());
  std::ifstream session(Firebase_Manager::SessionFile());
  const std::string token = nlohmann::json::parse(session)["token"];
  const auto stored = [&](const std::string& path) { return Stored(db->UserId(), token, path); };
  EXPECT_EQ(stored("/Dayily_Missions/0/Current_Count"), 3);
  EXPECT_EQ(stored("/Dayily_Missions/0/Clear"), true);
  EXPECT_EQ(stored("/Dayily_Missions/1/Current_Count"), 1);
  EXPECT_EQ(stored("/Dayily_Missions/1/Clear"), false);
}

}  // namespace
