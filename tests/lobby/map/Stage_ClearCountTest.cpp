// The clear counts under the stage icons come from the shared stage statistics, read anew at
// every lobby start: a clear won since the last reading shows once the lobby is back.
#include <gtest/gtest.h>

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "lobby/Lobby_View.h"
#include "lobby/Main_Manager.h"
#include "lobby/map/Stage_Normal.h"
#include "lobby/pages/Title.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineTestWorld.h"
#include "platform/Preferences.h"

namespace {

class Stage_ClearCountTest : public OnlineTestWorld {
 protected:
  Stage_ClearCountTest() : preferences(server.Folder() / "preferences.json") {
    platform::Preferences::Install(&preferences);
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
    engine::tween::TweenSystem::Of(world);
    engine::UiSystem::Install(world);
    engine::Object& managers = world.CreateObject("Managers");
    data = &managers.AddComponent<Data_Manager>();
    player = &managers.AddComponent<Player_Manager>();
    db = &world.CreateObject("Firebase_Manager").AddComponent<Firebase_Manager>();
    world.CreateObject("DBHelper").AddComponent<DBHelper>();
    Firebase_Manager::receivers.stage_rank = [this](const nlohmann::json& parts) {
      data->SetPart_RankData(parts);
    };
    Frame();
  }
  ~Stage_ClearCountTest() override {
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
    platform::Preferences::Install(nullptr);
  }

  void SetUp() override {
    auto signin = db->Signin_Anonymity();
    ASSERT_TRUE(TickUntil([&] { return signin->Done(); }));
    player->SetDefaultInfo();
    player->UserName = "Tester";
    player->ChangeUserName = true;
  }

  platform::Preferences preferences;
  Data_Manager* data;
  Player_Manager* player;
  Firebase_Manager* db;
};

TEST_F(Stage_ClearCountTest, AClearCountedSinceTheLastReadingShowsInTheNextLobby) {
  // The statistics as the game read them earlier: nobody has cleared stage 1-1.
  auto first = db->LoadStageRank();
  ASSERT_TRUE(TickUntil([&] { return first->Done(); }));
  ASSERT_TRUE(data->GetStageRankDataCheck());
  ASSERT_EQ(data->GetStageRankClear(0, 0), 0);
  // A three-star win of it counts on the server.
  auto cleared = db->SaveStageClearCount(0, 0);
  ASSERT_TRUE(TickUntil([&] { return cleared->Done(); }));
  ASSERT_TRUE(cleared->Completed());

  BuildLobby(world, {.battle_scene = [](int) { return -1; }});
  Main_Manager* hub = Main_Manager::inst.Get();
  ASSERT_TRUE(hub);
  const auto count = [&] {
    const ::Title* title = hub->Title.Get();
    return title ? title->NormalStage_List[0]->Tx_Clear_Count->GetText() : std::string();
  };
  EXPECT_TRUE(TickUntil([&] { return count() == "1"; })) << "shows " << count();
}

}  // namespace
