// The card level-up through the game's own server: what the service stores and what the
// client mirrors must be the same record, since the client saves absolute values.

#include <gtest/gtest.h>

#include <poll.h>
#include <functional>

#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "LoopbackListener.h"

#include "cards/RewardBoxManager.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/LoadingPop_View.h"
#include "lobby/Main_Manager.h"
#include "lobby/Warring_Pop.h"
#include "online/DBHelper.h"
#include "online/DroppingProxy.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineTestWorld.h"
#include "online/ServerConnectHelper.h"
#include "platform/HttpSystem.h"

namespace {

using nlohmann::json;

class LevelUpServerTest : public OnlineTestWorld {
 protected:
  LevelUpServerTest() {
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
    engine::Object& managers = world.CreateObject("Managers");
    data = &managers.AddComponent<Data_Manager>();
    player = &managers.AddComponent<Player_Manager>();
    managers.AddComponent<LanguageManager>().GetSheetData();
    db = &world.CreateObject("Firebase_Manager").AddComponent<Firebase_Manager>();
    world.CreateObject("DBHelper").AddComponent<DBHelper>();
    world.CreateObject("RewardBoxManager").AddComponent<RewardBoxManager>();
    Frame();
    const auto table = engine::Assets::ReadFile("tables/Tower_Info.json");
    EXPECT_TRUE(table && data->SetData_Common_TowerInfo(json::parse(*table)));

    // The hub with the popups these answers open, and its warning popup.
    hub = &world.CreateObject("Main_Manager").AddComponent<Main_Manager>();
    for (int index : {lobby_popup::kCardLevelUp, lobby_popup::kShortage, lobby_popup::kInternet}) {
      engine::Object& popup = world.CreateObject("Popup");
      popup.SetActive(false);
      hub->PopUp_List[static_cast<size_t>(index)] = &popup;
    }
    engine::Object& warning = world.CreateObject("Warring_Pop");
    auto& pop = warning.AddComponent<Warring_Pop>();
    pop.contents_text = &world.CreateObject("Text", &warning).AddComponent<engine::Text>();
    hub->warring_Pop = &pop;
    warning.SetActive(false);
  }
  ~LevelUpServerTest() override {
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
  }

  void SetUp() override {
    auto signin = db->Signin_Anonymity();
    ASSERT_TRUE(TickUntil([&] { return signin->Done(); }));
    ASSERT_TRUE(signin->Completed());
    player->SetDefaultInfo();
    player->UserCard[6] = {1, 3, 9};  // Rook at level 3 needs 5 copies and 400 gold
    player->Gold = 1000;
    Store();
  }
  void Store() {
    auto record = db->SaveUserData();
    ASSERT_TRUE(TickUntil([&] { return record->Done(); }));
    ASSERT_TRUE(record->Completed());
  }
  json Stored(const std::string& path) {
    EXPECT_TRUE(db->FlushSessionFile());
    std::ifstream in(Firebase_Manager::SessionFile());
    return OnlineTestWorld::Stored(db->UserId(), json::parse(in)["token"], path);
  }
  bool Open(int index) const { return hub->PopupActive(index); }
  std::string Warning() const {
    return hub->warring_Pop->object().ActiveSelf() ? hub->warring_Pop->contents_text->GetText()
                                                   : "";
  }
  std::string Text(const char* key) const { return LanguageManager::Instance()->translate(key); }

  Data_Manager* data;
  Player_Manager* player;
  Firebase_Manager* db;
  Main_Manager* hub;
};

TEST_F(LevelUpServerTest, AGrantedLevelUpLeavesTheClientsCopyEqualToTheStoredRecord) {
  hub->CardLevelUp_Pop_On(Tower_Type::Tower_7, 3, 5, 400, false);
  ASSERT_TRUE(TickUntil([&] { return Open(lobby_popup::kCardLevelUp); }));
  ASSERT_TRUE(TickUntil([&] { return db->PendingRequests() == 0; }));
  EXPECT_EQ(player->UserCard[6].Level, 4);
  EXPECT_EQ(player->UserCard[6].Count, 4);
  EXPECT_EQ(player->Gold, 600);
  EXPECT_EQ(Stored("/UserCard/6"), json({{"Grade", 1}, {"Level", 4}, {"Count", 4}}));
  EXPECT_EQ(Stored("/Gold"), 600);
  EXPECT_EQ(Stored("/Collection/Current_Use_Gold"), 400);  // the statistics are the client's
  EXPECT_EQ(Warning(), "");
}

// A gold save made while the level-up is on its way (a reward arriving meanwhile) carries an
// absolute figure: it must not write back the gold from before the price was taken.
TEST_F(LevelUpServerTest, AGoldSaveMadeWhileALevelUpIsOnItsWayKeepsThePriceTaken) {
  hub->CardLevelUp_Pop_On(Tower_Type::Tower_7, 3, 8, 400, false);
  ASSERT_TRUE(TickUntil([&] { return RewardBoxManager::inst->InFlight(); }));
  player->AddGold(100);
  ASSERT_TRUE(TickUntil([&] { return Open(lobby_popup::kCardLevelUp); }));
  ASSERT_TRUE(TickUntil([&] { return db->PendingRequests() == 0; }));
  EXPECT_EQ(player->Gold, 1000 - 400 + 100);
  EXPECT_EQ(Stored("/Gold"), player->Gold);
  EXPECT_EQ(Stored("/UserCard/6/Level"), 4);
}

TEST_F(LevelUpServerTest, RefusalsChangeNothingAndTellThePlayerWhatTheStatusMeans) {
  // The service holds less gold than the client believes: 400, the gold shortage popup.
  player->Gold = 100;
  Store();
  player->Gold = 1000;
  hub->CardLevelUp_Pop_On(Tower_Type::Tower_7, 3, 5, 400, false);
  ASSERT_TRUE(TickUntil([&] { return Open(lobby_popup::kShortage); }));
  EXPECT_FALSE(Open(lobby_popup::kCardLevelUp));
  EXPECT_EQ(player->UserCard[6].Level, 3);
  EXPECT_EQ(player->Gold, 1000);
  EXPECT_EQ(Stored("/UserCard/6/Level"), 3);

  // A card the table does not know: 404, the warning.
  hub->CardLevelUp_Pop_On(Tower_Type::END, 1, 2, 100, false);
  ASSERT_TRUE(TickUntil([&] { return !Warning().empty(); }));
  EXPECT_EQ(Warning(), Text("League_Server_Failed"));
  EXPECT_FALSE(Open(lobby_popup::kCardLevelUp));

  // Without a connection the request is never sent.
  server.Stop();
  hub->CardLevelUp_Pop_On(Tower_Type::Tower_7, 3, 5, 400, false);
  ASSERT_TRUE(TickUntil([&] { return Open(lobby_popup::kInternet); }));
  EXPECT_EQ(player->UserCard[6].Level, 3);
}

// A loopback port that takes connections and answers only when told to.
class SilentService {
 public:
  std::string Url() const { return port_.Url("api/v1/upgrade/card"); }
  // Whether the request has arrived and waits to be taken.
  bool Pending() const {
    pollfd waiting{port_.Fd(), POLLIN, 0};
    return poll(&waiting, 1, 0) == 1;
  }
  // Takes the waiting request and answers it with an empty success. The game's client sends
  // from the frame loop, and may have connected before writing: `tick` runs the game until the
  // request's bytes are there.
  void Answer(const std::function<bool(const std::function<bool()>&)>& tick) {
    // The request may still be on its way; a test waits for it, but never forever.
    pollfd waiting{port_.Fd(), POLLIN, 0};
    ASSERT_EQ(poll(&waiting, 1, 10000), 1) << "the request never came";
    const int connection = accept(port_.Fd(), nullptr, nullptr);
    ASSERT_GE(connection, 0);
    ASSERT_TRUE(tick([connection] {
      pollfd readable{connection, POLLIN, 0};
      return poll(&readable, 1, 0) == 1;
    })) << "the request was never written";
    char request[4096];
    EXPECT_GT(read(connection, request, sizeof(request)), 0);
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
    EXPECT_EQ(write(connection, reply.data(), reply.size()), ssize_t(reply.size()));
    close(connection);
  }

 private:
  LoopbackListener port_{4};
};

TEST_F(LevelUpServerTest, ASilentServiceIsReportedAfterTenSecondsAndALateAnswerStillCounts) {
  SilentService silent;
  ServerConnectHelper::inst(world).API_URL_PROVIDE_CARDLEVELUP = silent.Url();
  int granted = 0;
  std::string failure;
  RewardBoxManager::inst->UpgreadeCard(
      Tower_Type::Tower_7, 3, 8, 6, 400, true,
      [&](Tower_Type type, int lv, int count, int price, bool deck) {
        EXPECT_EQ(type, Tower_Type::Tower_7);
        EXPECT_EQ(lv, 3);
        EXPECT_EQ(count, 8);
        EXPECT_EQ(price, 400);
        EXPECT_TRUE(deck);
        ++granted;
      },
      [&](const std::string& error) { failure = error; });
  for (int frame = 0; frame < 9.5 * 60; ++frame) Frame();
  EXPECT_EQ(Warning(), "");
  for (int frame = 0; frame < 60; ++frame) Frame();
  EXPECT_EQ(Warning(), Text("Server_unresponsive"));
  EXPECT_FALSE(RewardBoxManager::inst->requestServer);
  EXPECT_EQ(failure, "");

  // The answer comes late and is handled as any other. On a busy machine the request may
  // still be on its way: the game runs on until it has arrived.
  ASSERT_TRUE(TickUntil([&] { return silent.Pending(); }));
  silent.Answer([this](const std::function<bool()>& done) { return TickUntil(done); });
  ASSERT_TRUE(TickUntil([&] { return granted > 0 || !failure.empty(); })) << failure;
  EXPECT_EQ(granted, 1);
  EXPECT_TRUE(RewardBoxManager::inst->requestServer);
}

// A battle may begin while a level-up is on its way, and the lobby goes with its hub: the late
// answer still takes the spinner down and gives the profile the level that the service stored.
TEST_F(LevelUpServerTest, AnAnswerThatComesAfterTheLobbyWentStillCountsAndEndsTheSpinner) {
  BuildLoadingOverlay(world, {});
  Frame();
  const engine::Object& spinner = *LoadingPop::inst->Waitting_Pop;
  // Answers held back a second or two, long enough for the lobby to go first.
  platform::HttpSystem::Of(world).http().SetFaults({.seed = 1, .delay = 1.0, .delay_seconds = 1.0});
  hub->CardLevelUp_Pop_On(Tower_Type::Tower_7, 3, 5, 400, false);
  ASSERT_TRUE(TickUntil([&] { return RewardBoxManager::inst->InFlight(); }));
  EXPECT_TRUE(spinner.ActiveSelf());
  world.Destroy(hub->object());
  Frame();
  ASSERT_FALSE(Main_Manager::inst);
  ASSERT_TRUE(TickUntil([&] { return !RewardBoxManager::inst->InFlight(); }));
  EXPECT_FALSE(spinner.ActiveSelf());
  EXPECT_EQ(player->UserCard[6].Level, 4);
  EXPECT_EQ(player->UserCard[6].Count, 4);
  EXPECT_EQ(player->Gold, 600);
  platform::HttpSystem::Of(world).http().SetFaults({});
  ASSERT_TRUE(TickUntil([&] { return db->PendingRequests() == 0; }));
  EXPECT_EQ(Stored("/UserCard/6"), json({{"Grade", 1}, {"Level", 4}, {"Count", 4}}));
  EXPECT_EQ(Stored("/Gold"), 600);
}

TEST_F(LevelUpServerTest, ALevelUpWhoseAnswerWasLostIsHeardOnTheRetryAndPaidOnce) {
  player->UserCard[6] = {1, 3, 30};
  player->Gold = 2000;
  Store();
  DroppingProxy proxy(uint16_t(std::stoi(server.Base().substr(17))));
  ServerConnectHelper::inst(world).API_URL_PROVIDE_CARDLEVELUP = proxy.Url("upgrade/card");
  const auto expect_copy_is_stored = [&] {
    EXPECT_EQ(Stored("/UserCard/6"), json({{"Grade", 1},
                                           {"Level", player->UserCard[6].Level},
                                           {"Count", player->UserCard[6].Count}}));
    EXPECT_EQ(Stored("/Gold"), player->Gold);
  };

  // One answer lost: sent again with its id, granted once (level 3 to 4: 5 copies, 400 gold).
  proxy.Drop(1);
  hub->CardLevelUp_Pop_On(Tower_Type::Tower_7, 3, 5, 400, false);
  ASSERT_TRUE(TickUntil([&] { return Open(lobby_popup::kCardLevelUp); }));
  EXPECT_EQ(proxy.Dropped(), 1);
  EXPECT_EQ(player->UserCard[6].Level, 4);
  EXPECT_EQ(Stored("/Gold"), 1600);
  expect_copy_is_stored();
  hub->HidePopup(lobby_popup::kCardLevelUp);

  // Every answer lost: the service raised the card (4 to 5: 8 copies, 700 gold), the copy
  // does not know it yet, and the next level-up sends that one instead of a new one.
  proxy.Drop(100);
  hub->CardLevelUp_Pop_On(Tower_Type::Tower_7, 4, 8, 700, false);
  ASSERT_TRUE(TickUntil([&] { return RewardBoxManager::inst->Unsettled(); }));
  EXPECT_FALSE(Open(lobby_popup::kCardLevelUp));
  EXPECT_EQ(player->UserCard[6].Level, 4);
  EXPECT_EQ(Stored("/UserCard/6/Level"), 5);
  proxy.Drop(0);
  hub->CardLevelUp_Pop_On(Tower_Type::Tower_7, 4, 8, 700, false);
  ASSERT_TRUE(TickUntil([&] { return Open(lobby_popup::kCardLevelUp); }));
  EXPECT_EQ(Warning(), Text("Store_Pending"));
  EXPECT_FALSE(RewardBoxManager::inst->Unsettled());
  EXPECT_EQ(player->UserCard[6].Level, 5);
  EXPECT_EQ(player->Gold, 900);
  expect_copy_is_stored();
}

}  // namespace
