// A won story battle keeps its result: a signed-in player wins stage 1-2 in the real battle
// scene, and the stars, the total, the rewards and the stage's clear counter are in the stored
// record that the next start of the game loads, with the preferences the lobby reads.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/scenes/SceneList.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Ingame_Manager.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/particles/Particles.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineTestWorld.h"
#include "platform/Preferences.h"

namespace {

constexpr int kPart = 1;
constexpr int kStage = 2;

class Stage_ResultTest : public OnlineTestWorld {
 protected:
  Stage_ResultTest() : preferences(server.Folder() / "preferences.json") {
    platform::Preferences::Install(&preferences);
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
    engine::tween::TweenSystem::Of(world);
    engine::AnimationSystem::Of(world);
    engine::Physics::Of(world);
    engine::Particles::Of(world);
    engine::UiSystem::Install(world);
    engine::Object& managers = world.CreateObject("Managers");
    data = &managers.AddComponent<Data_Manager>();
    player = &managers.AddComponent<Player_Manager>();
    db = &world.CreateObject("Firebase_Manager").AddComponent<Firebase_Manager>();
    world.CreateObject("DBHelper").AddComponent<DBHelper>();
    world.SetSceneList(GameScenes({}));
    Frame();
  }
  ~Stage_ResultTest() override {
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
    platform::Preferences::Install(nullptr);
  }

  void SetUp() override {
    auto signin = db->Signin_Anonymity();
    ASSERT_TRUE(TickUntil([&] { return signin->Done(); }));
    player->SetDefaultInfo();
    auto record = db->SaveUserData();
    ASSERT_TRUE(TickUntil([&] { return record->Done(); }));
    ASSERT_TRUE(record->Completed());
  }

  // Enters the stage the way the lobby does and wins it with the keep at `life`.
  void WinStage(int life) {
    data->Select_Part = kPart;
    data->Select_Stage = kStage;
    data->Game_Mode = StageMode(kStage);
    player->SelectPart = kPart;
    world.LoadScene(StoryBattleScene(kPart));
    for (int i = 0; i < 10; ++i) Frame();
    Ingame_Manager* hub = Ingame_Manager::inst.Get();
    ASSERT_NE(hub, nullptr);
    hub->Goal->Goal_Life = life;
    hub->WinPop_On();
    ASSERT_TRUE(TickUntil([&] { return db->PendingRequests() == 0; }));
  }

  // What the next start of the game sees: a fresh profile loaded from the stored record.
  void Restart() {
    player->SetDefaultInfo();
    auto load = db->LoadUserInfoData();
    ASSERT_TRUE(TickUntil([&] { return load->Done(); }));
    ASSERT_TRUE(load->Completed());
  }

  // A field of the stored record, read past the game's own client.
  nlohmann::json StoredField(const std::string& path) {
    EXPECT_TRUE(db->FlushSessionFile());
    std::ifstream in(Firebase_Manager::SessionFile());
    return Stored(db->UserId(), nlohmann::json::parse(in)["token"], path);
  }

  int StoredClears() {
    nlohmann::json ranks;
    Firebase_Manager::receivers.stage_rank = [&](const nlohmann::json& parts) { ranks = parts; };
    auto load = db->LoadStageRank();
    EXPECT_TRUE(TickUntil([&] { return load->Done(); }));
    const auto clear = ranks[kPart - 1]["Rank"][kStage - 1]["Clear"];
    return clear.is_number() ? clear.get<int>() : 0;
  }

  platform::Preferences preferences;
  Data_Manager* data;
  Player_Manager* player;
  Firebase_Manager* db;
};

TEST_F(Stage_ResultTest, AWinIsInTheStoredRecordAfterARestart) {
  const int gold = player->Gold;
  const int dia = player->Dia;
  WinStage(Goal::kBaseLife);  // a full keep: three stars
  Restart();
  EXPECT_EQ(player->Stage_Star[kPart - 1].Stars[kStage - 1], 3);
  EXPECT_EQ(StoredField("/Total_Star"), 3);  // the loader leaves the total to the lobby
  // The first clear pays the first-clear table: its dia, and its gold for 3 stars and the
  // waves played (the battle was won before its first wave ended).
  EXPECT_EQ(player->Dia, dia + data->GetStageReward_Dia(kPart, kStage - 1, 0));
  EXPECT_EQ(player->Gold, gold + data->GetStageReward_Gold(kPart, kStage - 1, 0, 3, 0));
  EXPECT_EQ(StoredClears(), 1);
  EXPECT_EQ(preferences.GetInt("ClearPart"), kPart);
  EXPECT_EQ(preferences.GetInt("ClearStage"), kStage);
  EXPECT_EQ(preferences.GetInt("ClearStar"), 3);
  platform::Preferences reloaded(preferences.File());
  EXPECT_EQ(reloaded.GetInt("ClearStar"), 3);
}

TEST_F(Stage_ResultTest, AWeakerReplayKeepsTheBestStarsAndPaysTheReplayTable) {
  WinStage(Goal::kBaseLife);
  const int gold = player->Gold;
  // A keep at 30 of 100 is one star: the stored three stay, nothing counts as a full clear.
  WinStage(Goal::kBaseLife * 3 / 10);
  Restart();
  EXPECT_EQ(player->Stage_Star[kPart - 1].Stars[kStage - 1], 3);
  EXPECT_EQ(player->Gold, gold + data->GetStageReward_Gold(kPart, kStage - 1, 1, 1, 0));
  EXPECT_EQ(preferences.GetInt("ClearStar"), 1 - 3);
  EXPECT_EQ(StoredClears(), 1);
}

}  // namespace
