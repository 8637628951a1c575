/*
 * Tests Firebase_Manager directly against a real server: sign-in, saves, shared reads, listeners
 * and what happens without a connection. Each call hands back an operation of its own, which a
 * test ticks to its end before checking its status, the manager's fields or the stored record.
 * Pushed data and popups arrive through the static receivers, which the fixture points at
 * counters. Saves need a sign-in first, so most tests begin with SignInGuest.
 */
#include "online/Firebase_Manager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "data/Player_Manager.h"
#include "online/OnlineTestWorld.h"
#include "platform/HttpClient.h"
#include "server/Accounts.h"
#include "server/DeviceIdentity.h"

namespace {

using nlohmann::json;

class Firebase_ManagerTest : public OnlineTestWorld {
 protected:
  // The receivers are set before the manager is created, so no event can come before its counter
  // is in place. Signing in is left to the tests, because some check what works without it.
  Firebase_ManagerTest() {
    Firebase_Manager::receivers = {};
    Firebase_Manager::receivers.duplicate_sign_in = [this] { ++duplicate_popups; };
    Firebase_Manager::receivers.league_changed = [this] { ++league_reloads; };
    player = &world.CreateObject("Player_Manager").AddComponent<Player_Manager>();
    db = &world.CreateObject("Firebase_Manager").AddComponent<Firebase_Manager>();
  }
  // The receivers are static and capture this fixture, so they must not outlive it.
  ~Firebase_ManagerTest() override { Firebase_Manager::receivers = {}; }

  // True means the operation has ended, in whatever way. Callers check its status or Completed()
  // for the outcome.
  bool Wait(const FirebaseOp& op, double seconds = 5) {
    return TickUntil([&] { return op->Done(); }, seconds);
  }
  // The stored value at `path` under the player's record, read past the game's client.
  json Stored(const std::string& path) {
    return OnlineTestWorld::Stored(db->UserId(), Token(), path);
  }
  // Reads the file anew on each call, after a flush, so the token follows a later sign-in such as
  // the account link.
  std::string Token() {
    EXPECT_TRUE(db->FlushSessionFile());
    std::ifstream in(Firebase_Manager::SessionFile());
    return json::parse(in)["token"];
  }
  // Returns void because ASSERT can only be used in a function without a return value.
  void SignInGuest() {
    auto op = db->Signin_Anonymity();
    ASSERT_TRUE(Wait(op));
    ASSERT_EQ(op->status, FirebaseStatus::COMPLETED);
  }

  Player_Manager* player;
  Firebase_Manager* db;
  int duplicate_popups = 0;
  int league_reloads = 0;
};

TEST_F(Firebase_ManagerTest, GuestSignsInWritesItsRecordAndComesBackToItNextRun) {
  SignInGuest();
  const std::string uid = db->UserId();
  EXPECT_EQ(player->UserID.Uid, uid);
  ASSERT_TRUE(db->FlushSessionFile());
  const auto file = Firebase_Manager::SessionFile();
  // The file holds the session token, so its mode has to be exactly read and write for the owner,
  // with no bits for group or others.
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  auto check = db->CheckUserInfoData();
  ASSERT_TRUE(Wait(check));
  // Signing in alone creates no record; the first SaveUserData does, as the second check shows.
  EXPECT_FALSE(db->CheckExistence);
  player->Gold = 77;
  player->UserName = "Mira";
  ASSERT_TRUE(Wait(db->SaveUserData()));
  check = db->CheckUserInfoData();
  ASSERT_TRUE(Wait(check));
  EXPECT_TRUE(db->CheckExistence);

  // The next run: a fresh layer and profile find the same guest and its record.
  world.Destroy(db->object());
  world.Destroy(player->object());
  Frame();
  // The old pointers went with their objects. The new profile starts without the saved values, so
  // 77 and "Mira" below can only come from the stored record.
  player = &world.CreateObject("Player_Manager").AddComponent<Player_Manager>();
  db = &world.CreateObject("Firebase_Manager").AddComponent<Firebase_Manager>();
  SignInGuest();
  EXPECT_EQ(db->UserId(), uid);
  auto load = db->LoadUserInfoData();
  ASSERT_TRUE(Wait(load));
  EXPECT_EQ(load->status, FirebaseStatus::COMPLETED);
  EXPECT_TRUE(db->SnapShotCheck);
  EXPECT_EQ(player->Gold, 77);
  EXPECT_EQ(player->UserName, "Mira");
}

TEST_F(Firebase_ManagerTest, ReadsTheSharedDataAndKeepsTheOldStateOnAFailedRead) {
  // Both reads are started before the sign-in, since version and server state are available
  // without one.
  auto version = db->LoadStoreVersion();
  auto state = db->LoadServerSate();
  ASSERT_TRUE(Wait(version) && Wait(state));
  EXPECT_EQ(db->Server_AppVersion, "1.0.13");
  EXPECT_EQ(db->Server_State, 1);
  EXPECT_EQ(db->ServerNoticeMSG, "");

  SignInGuest();
  json cards;
  Firebase_Manager::receivers.tower_info = [&](const json& list) { cards = list; };
  ASSERT_TRUE(Wait(db->LoadCommonData_TowerInfo()));
  // A json value starts as null, so this fails if the receiver was never called.
  ASSERT_TRUE(cards.is_array());
  EXPECT_EQ(cards.size(), 30u);

  server.Stop();
  version = db->LoadStoreVersion();
  state = db->LoadServerSate();
  ASSERT_TRUE(Wait(version) && Wait(state));
  EXPECT_EQ(version->status, FirebaseStatus::FAULTED);
  EXPECT_EQ(db->Server_AppVersion, "10.0.0");  // a failed version read asks for an update
  // Unlike the version, the state keeps the 1 from the earlier read when a read fails.
  EXPECT_EQ(db->Server_State, 1);
}

TEST_F(Firebase_ManagerTest, EachWaitEndsOnItsOwnOperation) {
  SignInGuest();
  player->Gold = 5;
  player->BoxKey.Key_Soul = 3;
  // Three operations are started before any is waited for, so each wait has to follow its own
  // operation and not a shared status.
  auto gold = db->SaveUserGold();
  auto keys = db->SaveAddBoxKey(2, -5);
  auto legend = db->SaveAddBoxKey(8, 1);  // no such key: an empty update
  EXPECT_TRUE(db->IsWaiting());
  ASSERT_TRUE(Wait(gold));
  EXPECT_TRUE(gold->Completed());
  ASSERT_TRUE(Wait(keys) && Wait(legend));
  // An update with nothing in it still completes, so a flow waiting on it goes on.
  EXPECT_TRUE(legend->Completed());
  EXPECT_FALSE(db->IsWaiting());
  EXPECT_EQ(db->status, FirebaseStatus::COMPLETED);
  EXPECT_EQ(Stored("/Gold"), 5);
  // 3 - 5 stops at 0, so no negative count is stored.
  EXPECT_EQ(Stored("/BoxKey/Key_Soul"), 0);
}

TEST_F(Firebase_ManagerTest, WithoutASignInNothingIsSentAndTheStatusWordStays) {
  player->Energy_Refresh_Count = 2;
  const FirebaseStatus before = db->status;
  auto op = db->SaveEnergyRefreshCount();
  // The operation is already canceled when the call returns, so it is checked without ticking.
  EXPECT_EQ(op->status, FirebaseStatus::CANCELED);
  EXPECT_EQ(db->status, before);
  EXPECT_EQ(db->PendingRequests(), 0u);
}

TEST_F(Firebase_ManagerTest, AWriteWithoutConnectionFaultsIsKeptAndArrivesInOrder) {
  SignInGuest();
  const std::string token = Token();
  server.Stop();
  player->Gold = 10;
  auto first = db->SaveUserGold();
  ASSERT_TRUE(Wait(first));
  EXPECT_EQ(first->status, FirebaseStatus::FAULTED);
  // The operation faults although the write is not lost: kept tells the caller that it waits to be
  // sent again.
  EXPECT_TRUE(first->kept);
  player->Gold = 20;
  auto second = db->SaveUserGold();
  ASSERT_TRUE(Wait(second));
  EXPECT_TRUE(second->kept);

  server.Start();
  ASSERT_TRUE(TickUntil([&] { return db->PendingRequests() == 0; }, 15));
  // Both kept writes target the same field, so 20 stays only if they arrive in order. The other
  // way round would leave 10.
  EXPECT_EQ(Stored("/Gold"), 20);
}

TEST_F(Firebase_ManagerTest, StageCountersStartAtZeroAndRiseByOneEach) {
  SignInGuest();
  // Both calls go out without a wait between them. A count of 2 shows that each added one and
  // neither overwrote the other.
  auto a = db->SaveStageClearCount(1, 4);
  auto b = db->SaveStageClearCount(1, 4);
  ASSERT_TRUE(Wait(a) && Wait(b));
  EXPECT_TRUE(a->Completed());
  EXPECT_TRUE(b->Completed());
  json ranks;
  Firebase_Manager::receivers.stage_rank = [&](const json& list) { ranks = list; };
  ASSERT_TRUE(Wait(db->LoadStageRank()));
  // Checked with ASSERT because the next line indexes entry 1, then rank 4, the same pair that was
  // passed to SaveStageClearCount.
  ASSERT_TRUE(ranks.is_array() && ranks.size() >= 2) << ranks;
  EXPECT_EQ(ranks[1]["Rank"][4]["Clear"], 2) << ranks[1];
}

TEST_F(Firebase_ManagerTest, AnotherDevicesSignInShowsThePopupButOwnSignInsAndReconnectsDoNot) {
  SignInGuest();
  // The listeners are attached after this save and not by the sign-in itself, as the check after
  // the account link shows.
  db->SaveEtc();
  ASSERT_TRUE(TickUntil([&] { return db->ListenersAttached() && db->CheckLastTime; }));
  ASSERT_TRUE(TickUntil([&] { return league_reloads == 1; }));
  EXPECT_EQ(duplicate_popups, 0);

  server.Stop();
  server.Start();
  // Ticks for 1.5 seconds so that the listeners can reconnect and a popup wrongly raised by that
  // would be seen.
  TickUntil([] { return false; }, 1.5);
  EXPECT_EQ(duplicate_popups, 0);

  // The same account signs in elsewhere: its last-login time changes.
  platform::HttpClient other(platform::HttpSystem::Of(world).http());
  // Sent through a separate client, so the manager does not know this write as its own and learns
  // of it only through its listener.
  other.Send(
      {"PATCH",
       server.Base() + "db/user/",
       {{"Authorization", "Bearer " + Token()}},
       json{{"/User_Info/" + db->UserId() + "/Time_LastLoginTime", "01/02/2030 03:04:05"}}.dump()},
      {});
  ASSERT_TRUE(TickUntil([&] { return duplicate_popups == 1; }));

  // Linking a platform account signs in again: the listeners follow it, with no popup.
  std::string error;
  // The identity is loaded from the server's own folder, so the token issued from it is one this
  // server accepts for the link.
  auto identity = server::DeviceIdentity::LoadOrCreate(server.Folder() / "device", &error);
  ASSERT_TRUE(identity) << error;
  auto link = db->Signin_Google(identity->IssueToken(server::UnixNow()));
  ASSERT_TRUE(Wait(link));
  ASSERT_TRUE(link->Completed());
  EXPECT_FALSE(db->ListenersAttached());
  db->SaveEtc();
  ASSERT_TRUE(TickUntil([&] { return db->ListenersAttached() && db->CheckLastTime; }));
  // Leaves time for a late popup. The count must still be the 1 from the other device.
  TickUntil([] { return false; }, 0.5);
  EXPECT_EQ(duplicate_popups, 1);
}

}  // namespace
