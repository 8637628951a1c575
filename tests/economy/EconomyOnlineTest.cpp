// The wallet against the real server: what the client keeps in memory must be what the server
// stored, since the client later saves absolute values over it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "cards/RewardBoxManager.h"
#include "core/ServerTime.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "economy/Goods_Pop.h"
#include "economy/Individaul_Package.h"
#include "economy/Package.h"
#include "economy/Package_Manager.h"
#include "economy/Package_View.h"
#include "economy/Premium_Vip.h"
#include "economy/Shop_Dia.h"
#include "economy/Shop_Manager.h"
#include "economy/Standin_Store.h"
#include "economy/UI_Energy.h"
#include "engine/ui/RectTransform.h"
#include "lobby/LoadingPop.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineTestWorld.h"
#include "online/ServerConnectHelper.h"
#include "platform/Preferences.h"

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

// The shop's third dia pack on sale through the stand-in store.
class DiaPackOnline : public EconomyOnline {
 protected:
  DiaPackOnline()
      : store(world.CreateObject("Store").AddComponent<Standin_Store>()),
        card(world.CreateObject("dia_3").AddComponent<Shop_Dia>()) {
    card.diaProductID = "dia_3";
    card.Index = 2;
    Frame();
  }
  // Opens the sheet for the pack; `done` is set once its answer has been credited.
  void OpenSheet(bool& done, const char* what = "") {
    store.Buy(
        "dia_3",
        [this, &done](const std::string& id, const std::string& reply) {
          card.BuyDiaSuccess(id, reply);
          done = true;
        },
        [what] { ADD_FAILURE() << what << ": the purchase failed"; });
  }

  Standin_Store& store;
  Shop_Dia& card;
};

// A dia pack through the stand-in store: the service stores the dia and the pack's count, and
// the client's copy comes out the same, first purchase doubled.
TEST_F(DiaPackOnline, AStandinDiaPurchaseLeavesTheClientsCopyEqualToTheStoredRecord) {
  for (const int expected_dia : {2400, 1200}) {
    const int before = player->Dia;
    bool done = false;
    OpenSheet(done);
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

// The service counts a pack's purchases by the stored record; the client's count may be behind
// or ahead of it (a purchase it never heard the answer to, a record from another device). What
// the client credits and counts is what the service stored.
TEST_F(DiaPackOnline, ADiaPackCreditsWhatTheServiceStoredWhateverTheClientCounted) {
  const struct {
    const char* name;
    int stored_count, client_count, dia;
  } cases[] = {
      {"the client counts a purchase the service never stored", 0, 1, 2400},
      {"the service stored a purchase the client never counted", 1, 0, 1200},
  };
  for (const auto& c : cases) {
    player->PurchaseDia[2] = c.stored_count;
    auto record = db->SaveUserData();
    ASSERT_TRUE(TickUntil([&] { return record->Done(); })) << c.name;
    player->PurchaseDia[2] = c.client_count;
    const int before = player->Dia;
    bool done = false;
    OpenSheet(done, c.name);
    store.Confirm();
    ASSERT_TRUE(TickUntil([&] { return done; })) << c.name;
    ASSERT_TRUE(Settled()) << c.name;
    EXPECT_EQ(player->Dia, before + c.dia) << c.name;
    EXPECT_EQ(Stored("/Dia"), player->Dia) << c.name;
    EXPECT_EQ(player->PurchaseDia[2], c.stored_count + 1) << c.name;
    EXPECT_EQ(Stored("/PurchaseDia/2"), player->PurchaseDia[2]) << c.name;
  }
}

// The service adds a pack's dia to the stored record as soon as the receipt reaches it; a dia
// save sent before its answer came would store a figure without them.
TEST_F(DiaPackOnline, ADiaSaveWhileAPacksAnswerIsOnItsWayKeepsThePacksDia) {
  player->Dia = 1000;
  auto record = db->SaveUserData();
  ASSERT_TRUE(TickUntil([&] { return record->Done(); }));
  bool done = false;
  OpenSheet(done);
  platform::HttpSystem::Of(world).http().SetFaults({.seed = 7, .delay = 1.0, .delay_seconds = 0.3});
  store.Confirm();
  ASSERT_TRUE(TickUntil([&] { return platform::HttpSystem::Of(world).http().HeldAnswers() > 0; }));
  player->AddDia(-500);  // spent on something while the answer is held back
  platform::HttpSystem::Of(world).http().SetFaults({});
  ASSERT_TRUE(TickUntil([&] { return done; }));
  ASSERT_TRUE(Settled());
  EXPECT_EQ(player->Dia, 1000 - 500 + 2400);
  EXPECT_EQ(Stored("/Dia"), player->Dia);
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

namespace {

// Packages and passes bought through their cards, the stand-in store and the opening popup,
// against the real server.
class PackagePurchaseOnline : public EconomyOnline {
 protected:
  void SetUp() override {
    EconomyOnline::SetUp();
    auto& loading = world.CreateObject("Loading").AddComponent<LoadingPop>();
    spinner = &world.CreateObject("Waitting_Pop");
    spinner->SetActive(false);
    loading.Waitting_Pop = spinner;
    world.CreateObject("Rewards").AddComponent<RewardBoxManager>();
    store = &world.CreateObject("Store").AddComponent<Standin_Store>();
    engine::Object& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>().Size({1080.0f, 1920.0f});
    BuildPackagePopup(canvas);
    popup = Package_Manager::inst.Get();
    ASSERT_TRUE(popup);
    card = &world.CreateObject("starter_pack").AddComponent<Package>();
    card->packageName = "starter_pack";
    card->Type = Package_Type::PACKAGE_STARTER;
    // The day's offer as the shop stores it when it shows the card.
    player->individual_Package = {false, int(Package_Type::PACKAGE_STARTER)};
    DBHelper::inst->SavePackage_IndividaulPack();
    ASSERT_TRUE(Settled());
  }
  // Presses the card and waits for the sheet.
  void Press() {
    card->Buy_Item();
    ASSERT_TRUE(TickUntil([&] { return store->SheetPending(); }));
  }
  // Waits for the popup, then confirms it at once and lets the saves settle.
  void TakePopup() {
    ASSERT_TRUE(TickUntil([&] { return popup->Package_Pop->ActiveSelf(); }));
    popup->Pop_Off();
    ASSERT_TRUE(Settled());
  }
  void Frames(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      platform::HttpSystem::Of(world).http().WaitForActivity(0.005);
      Frame();
    }
  }
  // The fields a purchase changes, in memory and as stored.
  void ExpectStoredEqualsMemory() {
    const json mine = player->ToStoredRecord();
    const json stored = Stored("");
    for (const char* key :
         {"Gold", "Dia", "Energy", "BoxKey", "VIP", "VVIP", "Starter_Buy", "Beginner_Buy",
          "individual_Package", "special_Package", "purchaseCount", "SoulPiece"})
      EXPECT_EQ(mine[key], stored[key]) << key;
    // And after a restart, which loads the stored record into the profile.
    const json before = player->ToStoredRecord();
    player->SetUserInfo(stored, std::nullopt);
    const json after = player->ToStoredRecord();
    for (const char* key : {"Gold", "Dia", "Energy", "BoxKey", "VIP", "VVIP", "Starter_Buy",
                            "individual_Package", "purchaseCount"})
      EXPECT_EQ(after[key], before[key]) << key << " after a restart";
  }
  // A press while the receipt is on its way opens no sheet and buys nothing more.
  bool RefusedWhileInFlight() {
    if (!store->InFlight()) return true;  // answered already
    bool refused = false;
    store->Buy(
        "starter_pack", [](const std::string&, const std::string&) { ADD_FAILURE(); },
        [&] { refused = true; });
    return refused && !store->SheetPending();
  }
  Standin_Store* store = nullptr;
  Package_Manager* popup = nullptr;
  Package* card = nullptr;
  engine::Object* spinner = nullptr;
};

TEST_F(PackagePurchaseOnline, APackageLeavesMemoryEqualToTheStoredRecordAndMarksTheOffer) {
  player->AddGold(100);
  Press();
  // The store's sheet stands above the game, so no spinner covers its buttons; once bought, the
  // spinner waits for the service.
  EXPECT_FALSE(spinner->ActiveSelf());
  store->Confirm();
  EXPECT_TRUE(spinner->ActiveSelf());
  TakePopup();
  EXPECT_FALSE(spinner->ActiveSelf());
  EXPECT_EQ(player->Gold, 10100);
  EXPECT_EQ(player->BoxKey.Key_Gold, 2);
  EXPECT_TRUE(player->Starter_Buy);
  EXPECT_TRUE(player->individual_Package.Buy);
  EXPECT_EQ(player->purchaseCount, 1);
  ExpectStoredEqualsMemory();
}

// The popup hands the package's gold over on its close; a gold save made while it is still
// open (gold won behind it) must not store a figure without the package's gold.
TEST_F(PackagePurchaseOnline, AGoldSaveWhileThePopupIsOpenKeepsThePackagesGold) {
  Press();
  store->Confirm();
  ASSERT_TRUE(TickUntil([&] { return popup->Package_Pop->ActiveSelf(); }));
  ASSERT_TRUE(Settled());
  player->AddGold(100);  // saves the gold held in memory
  Frames(0.5);
  popup->Pop_Off();
  ASSERT_TRUE(Settled());
  EXPECT_EQ(player->Gold, 10000 + 100);
  ExpectStoredEqualsMemory();
}

// The same purchase troubles, for the starter package and for the VIP pass.
enum class Bought { kPackage, kPass };

class PurchaseTroubles : public PackagePurchaseOnline,
                         public ::testing::WithParamInterface<Bought> {
 protected:
  void SetUp() override {
    PackagePurchaseOnline::SetUp();
    vip = &world.CreateObject("Passes").AddComponent<Premium_Vip>();
    player->Energy = 12;
    DBHelper::inst->SaveUserEnergy();
    ASSERT_TRUE(Settled());
  }
  void PressCard() {
    if (GetParam() == Bought::kPackage)
      card->Buy_Item();
    else
      vip->BuyVipButton();
  }
  void PressAndWait() {
    PressCard();
    ASSERT_TRUE(TickUntil([&] { return store->SheetPending(); }));
  }
  // Bought once, in memory and as stored.
  void ExpectBoughtOnce() {
    EXPECT_EQ(player->purchaseCount, 1);
    if (GetParam() == Bought::kPackage) {
      EXPECT_EQ(player->Dia, 500);
      EXPECT_EQ(player->BoxKey.Key_Dia, 1);
    } else {
      EXPECT_TRUE(player->VIP);
      EXPECT_EQ(player->Energy, 50);
    }
    ExpectStoredEqualsMemory();
  }
  Premium_Vip* vip = nullptr;
};

TEST_P(PurchaseTroubles, ADoublePressBuysOnce) {
  PressAndWait();
  PressCard();  // a second press over the open sheet replaces it
  Frames(0.3);
  ASSERT_TRUE(store->SheetPending());
  store->Confirm();
  store->Confirm();
  EXPECT_TRUE(RefusedWhileInFlight());
  TakePopup();
  EXPECT_FALSE(store->SheetPending());
  ExpectBoughtOnce();
}

TEST_P(PurchaseTroubles, ALostConnectionKeepsTheReceiptForTheNextPress) {
  PressAndWait();
  server.Stop();
  store->Confirm();
  ASSERT_TRUE(TickUntil([&] { return store->HasUnsettled(); }, 10.0));
  EXPECT_EQ(player->purchaseCount, 0);
  server.Start();
  // The next press completes the lost purchase with its own receipt instead of a new one.
  PressCard();
  TakePopup();
  EXPECT_FALSE(store->HasUnsettled());
  EXPECT_FALSE(store->SheetPending());
  ExpectBoughtOnce();
}

TEST_P(PurchaseTroubles, ALostAnswerIsSentAgainWithoutAnotherPress) {
  PressAndWait();
  // The service stores the goods, but no answer reaches the game through every attempt.
  platform::HttpSystem::Of(world).http().SetFaults({.seed = 7, .drop = 1.0});
  store->Confirm();
  ASSERT_TRUE(TickUntil([&] { return store->HasUnsettled(); }, 10.0));
  platform::HttpSystem::Of(world).http().SetFaults({});
  EXPECT_EQ(player->purchaseCount, 0);
  // Nothing more is bought: the same receipt goes again on its own and is credited once.
  Frame(Standin_Store::kRetrySeconds + 0.1f);
  TakePopup();
  EXPECT_FALSE(store->HasUnsettled());
  ExpectBoughtOnce();
}

TEST_P(PurchaseTroubles, AReplyLaterThanTenSecondsStillGrantsOnce) {
  PressAndWait();
  store->Confirm();
  // Ten seconds pass before the answer is read: the player is told, the receipt stays.
  Frame(11.0);
  EXPECT_TRUE(store->InFlight());
  EXPECT_TRUE(RefusedWhileInFlight());
  TakePopup();
  ExpectBoughtOnce();
}

INSTANTIATE_TEST_SUITE_P(PackageAndPass, PurchaseTroubles,
                         ::testing::Values(Bought::kPackage, Bought::kPass));

TEST_F(PackagePurchaseOnline, TheVipPassFillsTheEnergyAndIsStoredSo) {
  data->MAX_ENERGY_COUNT = 30;
  player->Energy = 12;
  engine::Object& section = world.CreateObject("Passes");
  auto& vip = section.AddComponent<Premium_Vip>();
  Frame();
  vip.BuyVipButton();
  ASSERT_TRUE(TickUntil([&] { return store->SheetPending(); }));
  store->Confirm();
  TakePopup();
  EXPECT_TRUE(player->VIP);
  EXPECT_EQ(player->Energy, 50);
  EXPECT_EQ(data->MAX_ENERGY_COUNT, 50);
  ExpectStoredEqualsMemory();
  // Owned now: a press starts no purchase.
  vip.BuyVipButton();
  EXPECT_FALSE(TickUntil([&] { return store->SheetPending(); }, 0.5));
}

}  // namespace

namespace {

// A receipt left unanswered when the game quit is sent again by the next run's store.
class UnansweredAtQuit : public PackagePurchaseOnline {
 protected:
  // The next run: the profile as stored, the shop with its card, a new store.
  void Restart(bool reload = true) {
    world.Destroy(store->object());
    Frame();
    if (reload) player->SetUserInfo(Stored(""), std::nullopt);
    engine::Object& page = world.CreateObject("Shop");
    auto& shop = page.AddComponent<Shop_Manager>();
    auto& offers = page.AddComponent<Individaul_Package>();
    offers.List_Package_Pooling = {card};
    shop.IndividaulPackage = &offers;
    store = &world.CreateObject("Store").AddComponent<Standin_Store>();
    store->Restored = [](const std::string& product, const std::string& reply, int offer,
                         bool fresh) {
      Shop_Manager::inst->CompleteRestoredPurchase(product, reply, offer, fresh);
    };
    Frame();
  }
};

TEST_F(UnansweredAtQuit, APurchaseTheServiceNeverSawIsGrantedAtTheNextStart) {
  Press();
  server.Stop();
  store->Confirm();
  ASSERT_TRUE(TickUntil([&] { return store->HasUnsettled(); }, 10.0));
  EXPECT_TRUE(platform::Preferences::Instance().HasKey(Standin_Store::kUnansweredKey));
  server.Start();
  Restart();
  TakePopup();
  EXPECT_FALSE(platform::Preferences::Instance().HasKey(Standin_Store::kUnansweredKey));
  EXPECT_EQ(player->purchaseCount, 1);
  EXPECT_EQ(player->Dia, 500);
  EXPECT_TRUE(player->Starter_Buy);
  ExpectStoredEqualsMemory();
}

TEST_F(UnansweredAtQuit, ALobbyLeftWhileTheReceiptWasOnItsWayCompletesItInTheNext) {
  Press();
  store->Confirm();
  Restart(false);  // the same run: the profile in memory never got the goods
  TakePopup();
  EXPECT_EQ(player->purchaseCount, 1);
  EXPECT_EQ(player->Dia, 500);
  EXPECT_TRUE(player->Starter_Buy);
  ExpectStoredEqualsMemory();
}

// The service stored the purchase and no answer came through. Whether the record in memory
// holds the goods depends on when it was read, not on whether the game was started anew in
// between: the world may be torn down and started again in one process.
TEST_F(UnansweredAtQuit, AStoredPurchaseWhoseAnswerWasLostIsGrantedOnceWhenTheRecordIsReadAgain) {
  Press();
  platform::HttpSystem::Of(world).http().SetFaults({.seed = 7, .drop = 1.0});
  store->Confirm();
  ASSERT_TRUE(TickUntil([&] { return store->HasUnsettled(); }, 10.0));
  platform::HttpSystem::Of(world).http().SetFaults({});
  Restart();  // reads the record, which holds the goods
  ASSERT_TRUE(TickUntil(
      [&] { return !platform::Preferences::Instance().HasKey(Standin_Store::kUnansweredKey); }));
  ASSERT_TRUE(Settled());
  EXPECT_FALSE(popup->Package_Pop->ActiveSelf());
  EXPECT_EQ(player->Dia, 500);
  EXPECT_EQ(player->purchaseCount, 1);
  ExpectStoredEqualsMemory();
}

TEST_F(UnansweredAtQuit,
       AKeptReceiptStoredOnlyAfterTheRecordWasReadIsGrantedThoughItsAnswerWasLost) {
  // An earlier run kept a receipt that the service never saw.
  platform::Preferences::Instance().SetString(
      Standin_Store::kUnansweredKey,
      json{{"product", "starter_pack"}, {"receipt", Standin_Store::NewReceipt()}, {"offer", 0}}
          .dump());
  // This run reads the record, then its store sends the receipt; the service stores it, but
  // the answers are lost.
  player->SetUserInfo(Stored(""), std::nullopt);
  platform::HttpSystem::Of(world).http().SetFaults({.seed = 7, .drop = 1.0});
  Restart(false);
  ASSERT_TRUE(TickUntil([&] { return store->HasUnsettled(); }, 10.0));
  platform::HttpSystem::Of(world).http().SetFaults({});
  EXPECT_EQ(player->Dia, 0);
  // Sent again, it is answered as replayed; the record read before holds none of it.
  Frame(Standin_Store::kRetrySeconds + 0.1f);
  TakePopup();
  EXPECT_FALSE(platform::Preferences::Instance().HasKey(Standin_Store::kUnansweredKey));
  EXPECT_EQ(player->Dia, 500);
  EXPECT_EQ(player->purchaseCount, 1);
  EXPECT_TRUE(player->Starter_Buy);
  ExpectStoredEqualsMemory();
}

TEST_F(UnansweredAtQuit, APurchaseStoredBeforeTheAnswerWasLostIsNotGrantedTwice) {
  // The service stored the purchase; its answer never reached the game, which quit.
  const std::string receipt = Standin_Store::NewReceipt();
  bool stored = false;
  ServerConnectHelper::Send(
      ServerConnectHelper::inst(world).WebRequest_STORE("starter_pack", receipt, 0),
      [&](const platform::HttpResponse& r) { stored = r.Ok(); });
  ASSERT_TRUE(TickUntil([&] { return stored; }));
  platform::Preferences::Instance().SetString(
      Standin_Store::kUnansweredKey,
      json{{"product", "starter_pack"}, {"receipt", receipt}, {"offer", 0}}.dump());
  Restart();
  ASSERT_TRUE(TickUntil(
      [&] { return !platform::Preferences::Instance().HasKey(Standin_Store::kUnansweredKey); }));
  ASSERT_TRUE(Settled());
  EXPECT_FALSE(popup->Package_Pop->ActiveSelf());
  EXPECT_EQ(player->Dia, 500);
  EXPECT_EQ(player->purchaseCount, 1);
  ExpectStoredEqualsMemory();
}

}  // namespace
