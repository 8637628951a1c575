// The wallet against the real server: what the client keeps in memory must be what the server
// stored, since the client later saves absolute values over it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "core/ServerTime.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "economy/Goods_Pop.h"
#include "economy/Shop_Dia.h"
#include "economy/Standin_Store.h"
#include "economy/UI_Energy.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineTestWorld.h"

namespace {

using nlohmann::json;

class EconomyOnline : public OnlineTestWorld {
 protected:
  EconomyOnline() {
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
    engine::Object& managers = world.CreateObject("Managers");
    data = &managers.AddComponent<Data_Manager>();
    player = &managers.AddComponent<Player_Manager>();
    db = &world.CreateObject("Firebase_Manager").AddComponent<Firebase_Manager>();
    world.CreateObject("DBHelper").AddComponent<DBHelper>();
    clock_ = &world.CreateObject("ServerTime").AddComponent<ServerTime>();
    Frame();
  }
  ~EconomyOnline() override {
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
  }
  void SetUp() override {
    ASSERT_TRUE(TickUntil([&] { return clock_->Fetched(); }));
    auto signin = db->Signin_Anonymity();
    ASSERT_TRUE(TickUntil([&] { return signin->Done(); }));
    ASSERT_TRUE(signin->Completed());
    player->SetDefaultInfo();
    player->UserName = "Ada";
    auto record = db->SaveUserData();
    ASSERT_TRUE(TickUntil([&] { return record->Done(); }));
  }
  bool Settled() {
    return TickUntil([&] { return db->PendingRequests() == 0; });
  }
  json Stored(const std::string& path) {
    EXPECT_TRUE(db->FlushSessionFile());
    std::ifstream in(Firebase_Manager::SessionFile());
    return OnlineTestWorld::Stored(db->UserId(), json::parse(in)["token"], path);
  }

  Data_Manager* data = nullptr;
  Player_Manager* player = nullptr;
  Firebase_Manager* db = nullptr;
  ServerTime* clock_ = nullptr;
};

TEST_F(EconomyOnline, GoodsChargeTheirPriceAndGrantOnlyWhenAffordable) {
  const struct {
    const char* name;
    GOODS_TYPE type;
    PRICE_TYPE currency;
    int count;
    float price;
    int dia_before, gold_before;
    int dia_after, gold_after, energy_gain;
  } cases[] = {
      {"gold for dia", GOODS_TYPE::GOLD, PRICE_TYPE::DIA, 10000, 500, 600, 0, 100, 10000, 0},
      {"a price of 99.9 is 99", GOODS_TYPE::GOLD, PRICE_TYPE::DIA, 1000, 99.9f, 99, 5, 0, 1005, 0},
      {"too little dia", GOODS_TYPE::GOLD, PRICE_TYPE::DIA, 1000, 60, 59, 5, 59, 5, 0},
      {"energy past the cap", GOODS_TYPE::ENERGY, PRICE_TYPE::DIA, 30, 100, 100, 0, 0, 0, 30},
      {"free goods", GOODS_TYPE::DIA, PRICE_TYPE::GOLD, 80, 0, 0, 0, 80, 0, 0},
      {"keys are never a price here", GOODS_TYPE::DIA, PRICE_TYPE::KEY, 80, 1, 0, 0, 0, 0, 0},
  };
  auto& pop = world.CreateObject("Goods_Pop").AddComponent<Goods_Pop>();
  for (const auto& c : cases) {
    player->Dia = c.dia_before;
    player->Gold = c.gold_before;
    player->Energy = 30;
    bool after = false;
    pop.SetGoods_Pop(c.type, c.currency, c.count, c.price, [&] { after = true; });
    pop.BuyItem();
    ASSERT_TRUE(TickUntil([&] { return after || (player->Dia == c.dia_after && Settled()); }))
        << c.name;
    ASSERT_TRUE(Settled());
    EXPECT_EQ(player->Dia, c.dia_after) << c.name;
    EXPECT_EQ(player->Gold, c.gold_after) << c.name;
    EXPECT_EQ(player->Energy, 30 + c.energy_gain) << c.name;
    EXPECT_EQ(after, c.dia_after != c.dia_before || c.gold_after != c.gold_before) << c.name;
    // What changed is stored as the client holds it.
    if (c.dia_after != c.dia_before) {
      EXPECT_EQ(Stored("/Dia"), c.dia_after) << c.name;
    }
    if (c.gold_after != c.gold_before) {
      EXPECT_EQ(Stored("/Gold"), c.gold_after) << c.name;
    }
    if (c.energy_gain != 0) {
      EXPECT_EQ(Stored("/Energy"), 30 + c.energy_gain) << c.name;
    }
  }
}

// A dia pack through the stand-in store: the service stores the dia and the pack's count, and
// the client's copy comes out the same, first purchase doubled.
TEST_F(EconomyOnline, AStandinDiaPurchaseLeavesTheClientsCopyEqualToTheStoredRecord) {
  auto& store = world.CreateObject("Store").AddComponent<Standin_Store>();
  auto& card = world.CreateObject("dia_3").AddComponent<Shop_Dia>();
  card.diaProductID = "dia_3";
  card.Index = 2;
  Frame();
  for (const int expected_dia : {2400, 1200}) {
    const int before = player->Dia;
    bool done = false;
    store.Buy(
        "dia_3",
        [&](const std::string& id, const std::string&) {
          card.BuyDiaSuccess(id);
          done = true;
        },
        [&] { ADD_FAILURE() << "the purchase failed"; });
    store.Confirm();
    ASSERT_TRUE(TickUntil([&] { return done; }));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(player->Dia, before + expected_dia);
    EXPECT_EQ(Stored("/Dia"), player->Dia);
    EXPECT_EQ(Stored("/PurchaseDia/2"), player->PurchaseDia[2]);
  }
  EXPECT_EQ(player->purchaseCount, 2);
  EXPECT_EQ(Stored("/purchaseCount"), 2);

  // Cancelling the sheet buys nothing.
  bool failed = false;
  store.Buy(
      "dia_1", [&](const std::string&, const std::string&) { ADD_FAILURE(); },
      [&] { failed = true; });
  store.Cancel();
  EXPECT_TRUE(failed);
}

TEST_F(EconomyOnline, TheEnergyCounterCatchesUpAndStoresTheRunningCycle) {
  const auto now = clock_->Now();
  player->Energy = 20;
  player->Time_UseEnergy = ServerTime::Parse_ToString(now - 750);  // 12 min 30 s ago
  auto& counter = world.CreateObject("UI_Energy").AddComponent<UI_Energy>();
  Frame();
  ASSERT_TRUE(Settled());
  EXPECT_EQ(player->Energy, 22);
  EXPECT_EQ(counter.Timer_Min * 60 + counter.Timer_Sec, 150);
  EXPECT_EQ(Stored("/Energy"), 22);
  const auto stored_start = ServerTime::Parse_ToDateTime(Stored("/Time_UseEnergy"));
  ASSERT_TRUE(stored_start);
  EXPECT_NEAR(double(*stored_start), double(now - 150), 2.0);
  // Outside the lobby the catch-up credits, but no countdown runs.
  EXPECT_FALSE(counter.CheckTimer);
}

}  // namespace
