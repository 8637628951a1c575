// A box bought through the game's own server and opened tap by tap: the client's copy of the
// profile must end where the service's stored record is, since the client saves absolute values.

#include <gtest/gtest.h>

#include <fstream>

#include "../online/DroppingProxy.h"
#include "../online/GameManagersWorld.h"
#include "CannedAnswer.h"
#include "cards/BoxInfo_Pop.h"
#include "cards/BoxOpen_Manager.h"
#include "cards/Box_Result_Ctr.h"
#include "cards/RandomCard_Pop.h"
#include "cards/RewardBoxManager.h"
#include "cards/SoulPieceBox_Pop.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "lobby/LanguageManager.h"
#include "lobby/Lobby_View.h"
#include "lobby/Main_Manager.h"
#include "lobby/Warring_Pop.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "online/ServerConnectHelper.h"
#include "platform/Preferences.h"

namespace {

using nlohmann::json;

class BoxOpening : public GameManagersWorld {
 protected:
  void SetUp() override {
    auto signin = db->Signin_Anonymity();
    ASSERT_TRUE(TickUntil([&] { return signin->Done(); }));
    player->SetDefaultInfo();
    player->Dia = 1000;
    auto record = db->SaveUserData();
    ASSERT_TRUE(TickUntil([&] { return record->Done(); }));
    BuildLanguageManager(world);
    BuildLobbyServices(world);
    BuildLobby(world, {.battle_scene = [](int) { return -1; }});
    Frame();
    hub = Main_Manager::inst.Get();
    ASSERT_TRUE(hub && BoxOpen_Manager::inst && RewardBoxManager::inst);
  }
  json StoredRecord() {
    EXPECT_TRUE(db->FlushSessionFile());
    std::ifstream in(Firebase_Manager::SessionFile());
    return Stored(db->UserId(), json::parse(in)["token"], "");
  }
  // Taps the screen as a patient player does until the result sheet shows.
  void TapThrough(BoxOpen_Manager& screen) {
    for (int taps = 0; taps < 40 && !screen.Result_Panel->ActiveSelf(); ++taps) {
      ASSERT_TRUE(TickUntil([&] { return screen.isTouch && !screen.isOpen; }, 10.0));
      screen.PiceOpen();
      Frame();
    }
    ASSERT_TRUE(screen.Result_Panel->ActiveSelf());
  }

  // The copy in memory against the stored record, field by field that a box touches.
  void ExpectCopyIsStored(const json& stored) {
    EXPECT_EQ(player->Dia, stored["Dia"].get<int>());
    EXPECT_EQ(player->Gold, stored["Gold"].get<int>());
    for (int i = 0; i < 30; ++i) {
      EXPECT_EQ(player->UserCard[size_t(i)].Count, stored["UserCard"][i]["Count"].get<int>()) << i;
      EXPECT_EQ(player->UserCard[size_t(i)].Level, stored["UserCard"][i]["Level"].get<int>()) << i;
    }
  }
  // Opens the box screen's contents and closes it, as a player does.
  void OpenAndClose(BoxOpen_Manager& screen) {
    ASSERT_TRUE(TickUntil([&] { return screen.Box_Pop->ActiveSelf(); }, 10.0));
    TapThrough(screen);
    ASSERT_TRUE(TickUntil([&] { return screen.Enter_Btn->ActiveSelf(); }, 3.0));
    screen.Pop_Off();
    ASSERT_TRUE(TickUntil([&] { return db->PendingRequests() == 0; }));
  }
  std::string Warning() const {
    return hub->warring_Pop && hub->warring_Pop->object().ActiveSelf()
               ? hub->warring_Pop->contents_text->GetText()
               : "";
  }
  uint16_t ServerPort() const {
    return uint16_t(std::stoi(server.Base().substr(std::string("http://127.0.0.1:").size())));
  }

  Main_Manager* hub = nullptr;
};

TEST_F(BoxOpening, AnAnswerLostAfterTheChargeIsHeardOnTheRetryAndTheBoxIsPaidOnce) {
  DroppingProxy proxy(ServerPort());
  ServerConnectHelper::inst(world).API_URL_PROVIDE_BOX = proxy.Url("purchases/box");
  BoxOpen_Manager& screen = *BoxOpen_Manager::inst;

  // One answer lost: the request goes again with its id and the box opens, paid once.
  proxy.Drop(1);
  hub->BoxInfoPop_On(static_cast<int>(BOX_TYPE::Box_Dia));
  hub->BoxInfo_Pop->Buy_Box();
  OpenAndClose(screen);
  EXPECT_EQ(proxy.Dropped(), 1);
  json stored = StoredRecord();
  EXPECT_EQ(stored["Dia"], 700);
  ExpectCopyIsStored(stored);

  // Every answer lost: the player is told it failed, though the service took the dia.
  proxy.Drop(100);
  hub->BoxInfoPop_On(static_cast<int>(BOX_TYPE::Box_Dia));
  hub->BoxInfo_Pop->Buy_Box();
  ASSERT_TRUE(TickUntil([&] { return !Warning().empty(); }, 10.0));
  EXPECT_EQ(Warning(), LanguageManager::Instance()->translate("Buy_Fail"));
  EXPECT_TRUE(RewardBoxManager::inst->Unsettled());
  EXPECT_FALSE(screen.Box_Pop->ActiveSelf());
  EXPECT_EQ(player->Dia, 700);
  EXPECT_EQ(StoredRecord()["Dia"], 400);
  const int dropped = proxy.Dropped();
  hub->warring_Pop->object().SetActive(false);

  // The next purchase sends the lost one first: its box opens, and nothing more is bought.
  proxy.Drop(0);
  hub->BoxInfoPop_On(static_cast<int>(BOX_TYPE::Box_Dia));
  hub->BoxInfo_Pop->Buy_Box();
  ASSERT_TRUE(TickUntil([&] { return !Warning().empty(); }, 10.0));
  EXPECT_EQ(Warning(), LanguageManager::Instance()->translate("Store_Pending"));
  OpenAndClose(screen);
  EXPECT_FALSE(RewardBoxManager::inst->Unsettled());
  EXPECT_EQ(proxy.Dropped(), dropped);
  EXPECT_EQ(proxy.Passed(), 2);
  stored = StoredRecord();
  EXPECT_EQ(stored["Dia"], 400);
  ExpectCopyIsStored(stored);
}

TEST_F(BoxOpening, ASecondPressWhileTheFirstIsOnItsWayBuysNothing) {
  RewardBoxManager& requests = *RewardBoxManager::inst;
  int bought = 0;
  for (int press = 0; press < 2; ++press)
    requests.PurchasesBox(
        static_cast<int>(BOX_TYPE::Box_Dia), static_cast<int>(TOKEN_TYPE::Token_Dia), 300,
        [&] {
          player->AddDia_Local(-300);
          ++bought;
        },
        nullptr);
  EXPECT_EQ(Warning(), LanguageManager::Instance()->translate("Store_Pending"));
  OpenAndClose(*BoxOpen_Manager::inst);
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(requests.InFlight());
  const json stored = StoredRecord();
  EXPECT_EQ(stored["Dia"], 700);
  ExpectCopyIsStored(stored);
}

TEST_F(BoxOpening, ABoughtBoxLeavesTheClientsCopyWhereTheServiceStoredIt) {
  const json before = StoredRecord();
  // The dia box: 300 dia, no key held.
  hub->BoxInfoPop_On(static_cast<int>(BOX_TYPE::Box_Dia));
  hub->BoxInfo_Pop->Buy_Box();
  BoxOpen_Manager& screen = *BoxOpen_Manager::inst;
  ASSERT_TRUE(TickUntil([&] { return screen.Box_Pop->ActiveSelf(); }, 10.0));
  EXPECT_EQ(screen.Index, static_cast<int>(BOX_TYPE::Box_Dia));
  ASSERT_FALSE(screen.Card_List.empty());
  EXPECT_LE(screen.Card_List.size(), 10u);

  TapThrough(screen);
  ASSERT_TRUE(TickUntil([&] { return screen.Enter_Btn->ActiveSelf(); }, 3.0));
  screen.Pop_Off();
  EXPECT_FALSE(screen.Box_Pop->ActiveSelf());
  ASSERT_TRUE(TickUntil([&] { return db->PendingRequests() == 0; }));

  const json after = StoredRecord();
  EXPECT_EQ(after["Dia"], before["Dia"].get<int>() - 300);
  EXPECT_EQ(player->Dia, after["Dia"].get<int>());
  EXPECT_EQ(player->Gold, after["Gold"].get<int>());
  int granted = 0;
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(player->UserCard[size_t(i)].Count, after["UserCard"][i]["Count"].get<int>()) << i;
    EXPECT_EQ(player->UserCard[size_t(i)].Level, after["UserCard"][i]["Level"].get<int>()) << i;
    granted += after["UserCard"][i]["Count"].get<int>() - before["UserCard"][i]["Count"].get<int>();
  }
  EXPECT_GE(granted, 12);

  // The next profile save writes absolute values; they must not undo or double the box.
  player->AddDia(5);
  ASSERT_TRUE(TickUntil([&] { return db->PendingRequests() == 0; }));
  EXPECT_EQ(StoredRecord()["Dia"], after["Dia"].get<int>() + 5);
}

// Saves carry absolute figures: one made while the box is on its way or on screen must not
// write back the gold and dia from before the box over what the service stored.
TEST_F(BoxOpening, SavesMadeWhileABoxIsOnItsWayKeepItsPriceAndBonus) {
  player->AddBoxKey(KEY_TYPE::Key_Gold, 1);
  auto saved = db->SaveUserData();
  ASSERT_TRUE(TickUntil([&] { return saved->Done(); }));
  const json before = StoredRecord();
  // The gold box opens with its key and brings 500 gold; the dia box costs 300 dia.
  hub->BoxInfoPop_On(static_cast<int>(BOX_TYPE::Box_Gold));
  hub->BoxInfo_Pop->Buy_Box();
  ASSERT_TRUE(TickUntil([&] { return RewardBoxManager::inst->InFlight(); }));
  player->AddGold(100);
  player->AddDia(7);
  OpenAndClose(*BoxOpen_Manager::inst);
  json stored = StoredRecord();
  EXPECT_EQ(stored["Gold"], before["Gold"].get<int>() + 500 + 100);
  EXPECT_EQ(stored["Dia"], before["Dia"].get<int>() + 7);
  ExpectCopyIsStored(stored);

  hub->BoxInfoPop_On(static_cast<int>(BOX_TYPE::Box_Dia));
  hub->BoxInfo_Pop->Buy_Box();
  ASSERT_TRUE(TickUntil([&] { return RewardBoxManager::inst->InFlight(); }));
  player->AddDia(5);
  OpenAndClose(*BoxOpen_Manager::inst);
  stored = StoredRecord();
  EXPECT_EQ(stored["Dia"], before["Dia"].get<int>() + 7 - 300 + 5);
  ExpectCopyIsStored(stored);
}

TEST_F(BoxOpening, AKeyOpensItsBoxWithoutTouchingTheDia) {
  player->AddBoxKey(KEY_TYPE::Key_Human, 1);
  auto saved = db->SaveUserData();
  ASSERT_TRUE(TickUntil([&] { return saved->Done(); }));
  hub->BoxInfoPop_On(static_cast<int>(BOX_TYPE::Box_Human));
  // With the key held the popup shows the key and hides the odds.
  EXPECT_FALSE(hub->BoxInfo_Pop->Btn_Probability->ActiveSelf());
  hub->BoxInfo_Pop->Buy_Box();
  BoxOpen_Manager& screen = *BoxOpen_Manager::inst;
  ASSERT_TRUE(TickUntil([&] { return screen.Box_Pop->ActiveSelf(); }, 10.0));
  EXPECT_EQ(player->GetKey(KEY_TYPE::Key_Human), 0);
  EXPECT_EQ(player->Dia, 1000);
  const json after = StoredRecord();
  EXPECT_EQ(after["BoxKey"]["Key_Human"], 0);
  EXPECT_EQ(after["Dia"], 1000);
}

TEST_F(BoxOpening, ARefusedBoxShowsBuyFailAndTakesNothing) {
  // The legend box costs 1500 dia: the client check lets a richer copy through, the service,
  // holding 1000, refuses.
  player->Dia = 5000;
  hub->BoxInfoPop_On(static_cast<int>(BOX_TYPE::Box_Legend));
  hub->BoxInfo_Pop->Buy_Box();
  ASSERT_TRUE(
      TickUntil([&] { return hub->warring_Pop && hub->warring_Pop->object().ActiveSelf(); }, 10.0));
  EXPECT_EQ(hub->warring_Pop->contents_text->GetText(),
            LanguageManager::Instance()->translate("Buy_Fail"));
  EXPECT_FALSE(BoxOpen_Manager::inst->Box_Pop->ActiveSelf());
  EXPECT_EQ(player->Dia, 5000);
  EXPECT_EQ(StoredRecord()["Dia"], 1000);
}

// An answer that holds no box to show is no purchase: the player is told it failed, and neither
// the price nor the daily-shop offer that asked for the box is marked as taken.
TEST_F(BoxOpening, AnAnswerWithoutABoxShowsBuyFailAndTakesNothing) {
  const char* unusable = R"({"boxType": 1, "cards": [{"Index": 31, "Count": 1}]})";
  for (const char* body : {"null", "<html>busy</html>", unusable}) {
    CannedAnswer service(body);
    ServerConnectHelper::inst(world).API_URL_PROVIDE_BOX = service.Url("purchases/box");
    int offer_taken = 0;
    hub->BoxInfoPop_On(static_cast<int>(BOX_TYPE::Box_Dia), [&] { ++offer_taken; });
    hub->BoxInfo_Pop->Buy_Box();
    ASSERT_TRUE(TickUntil([&] { return !Warning().empty(); }, 10.0)) << body;
    EXPECT_EQ(Warning(), LanguageManager::Instance()->translate("Buy_Fail")) << body;
    EXPECT_EQ(service.Answered(), 1) << body;
    EXPECT_FALSE(BoxOpen_Manager::inst->Box_Pop->ActiveSelf()) << body;
    EXPECT_EQ(offer_taken, 0) << body;
    EXPECT_EQ(player->Dia, 1000) << body;
    EXPECT_FALSE(RewardBoxManager::inst->InFlight()) << body;
    hub->warring_Pop->object().SetActive(false);
  }
}

TEST_F(BoxOpening, ThirtySoulPiecesOpenTheirBoxAndTheRestStays) {
  player->SoulPiece = 29;
  hub->SoulPieceBoxPop_On();
  EXPECT_TRUE(hub->SoulPieceBox_Pop->Hide->ActiveSelf());  // 29: covered
  player->SoulPiece = 45;
  auto saved = db->SaveUserData();
  ASSERT_TRUE(TickUntil([&] { return saved->Done(); }));
  hub->SoulPieceBoxPop_On();
  EXPECT_FALSE(hub->SoulPieceBox_Pop->Hide->ActiveSelf());
  hub->SoulPieceBox_Pop->Buy_Box();
  BoxOpen_Manager& screen = *BoxOpen_Manager::inst;
  ASSERT_TRUE(TickUntil([&] { return screen.Box_Pop->ActiveSelf(); }, 10.0));
  EXPECT_EQ(screen.Index, static_cast<int>(BOX_TYPE::Box_SoulPiece));
  EXPECT_EQ(player->SoulPiece, 15);
  EXPECT_EQ(StoredRecord()["SoulPiece"], 15);
}

TEST_F(BoxOpening, APricedRandomCardIsPaidOnceAndAReopenedOfferDrawsAgain) {
  player->Gold = 1000;
  auto saved = db->SaveUserData();
  ASSERT_TRUE(TickUntil([&] { return saved->Done(); }));
  RandomCard_Pop& pop = *hub->RandomCard_Pop;
  int actions = 0;
  hub->RandomCardPop_On(1, 3, 400, [&] { ++actions; });
  pop.CardOpen();
  EXPECT_EQ(player->Gold, 600);
  const int first = pop.DvIndex;
  ASSERT_TRUE(TickUntil([&] { return db->PendingRequests() == 0; }));
  EXPECT_EQ(StoredRecord()["UserCard"][first]["Count"], player->UserCard[size_t(first)].Count);
  // Closed by its close button after the reveal, not by "GET!".
  Frame(1.5);
  hub->HidePopup(lobby_popup::kRandomCard);

  // The next offer draws, charges and grants again instead of closing on its first press.
  hub->RandomCardPop_On(1, 2, 400, [&] { ++actions; });
  EXPECT_FALSE(pop.Open);
  const int before = player->UserCard[size_t(first)].Count;
  pop.CardOpen();
  EXPECT_EQ(player->Gold, 200);
  EXPECT_EQ(actions, 2);
  if (pop.DvIndex == first) {
    EXPECT_EQ(player->UserCard[size_t(first)].Count, before + 2);
  }
  pop.CardOpen();  // "GET!" closes
  EXPECT_TRUE(pop.GetCard);
  pop.CardOpen();  // a third press does nothing
  ASSERT_TRUE(TickUntil([&] { return db->PendingRequests() == 0; }));
  const json after = StoredRecord();
  EXPECT_EQ(after["Gold"], 200);
  EXPECT_EQ(after["UserCard"][pop.DvIndex]["Count"], player->UserCard[size_t(pop.DvIndex)].Count);

  // Too little gold: nothing drawn or charged.
  hub->RandomCardPop_On(1, 2, 400, nullptr);
  pop.CardOpen();
  EXPECT_FALSE(pop.Open);
  EXPECT_EQ(player->Gold, 200);
}

}  // namespace
