// The daily shop and the daily login reward against the real server: purchases neither charge
// twice nor lose what was paid for, and with the clock moved over noon, midnight, a month's end
// and a year's end each renews once a day, the client's copy always equal to the stored record.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "../online/DroppingProxy.h"
#include "cards/BoxInfo_Pop.h"
#include "cards/Box_Table.h"
#include "cards/BuyCard_Pop.h"
#include "cards/RewardBoxManager.h"
#include "core/ServerTime.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "economy/Goods_Pop.h"
#include "economy/daily_shop/DayilyShop_Ctr.h"
#include "economy/daily_shop/Dayily_Item.h"
#include "economy/rewards/DailyRewardPop.h"
#include "economy/rewards/DailyReward_Item.h"
#include "economy/rewards/DailyReward_Manager.h"
#include "economy/rewards/ProductTypeReward_Pop.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "lobby/LanguageManager.h"
#include "lobby/Lobby_View.h"
#include "lobby/Main_Manager.h"
#include "lobby/Main_TopUI.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineTestWorld.h"
#include "online/ServerConnectHelper.h"
#include "platform/Preferences.h"
#include "server/Accounts.h"

namespace {

using nlohmann::json;

class DailyOnline : public OnlineTestWorld {
 protected:
  DailyOnline() {
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
    platform::Preferences::Instance().DeleteAll();
    engine::UiSystem::Install(world);
    engine::Object& managers = world.CreateObject("Managers");
    data = &managers.AddComponent<Data_Manager>();
    player = &managers.AddComponent<Player_Manager>();
    managers.AddComponent<LanguageManager>().GetSheetData();
    db = &world.CreateObject("Firebase_Manager").AddComponent<Firebase_Manager>();
    world.CreateObject("DBHelper").AddComponent<DBHelper>();
    world.CreateObject("RewardBoxManager").AddComponent<RewardBoxManager>();
    clock_ = &world.CreateObject("ServerTime").AddComponent<ServerTime>();
    Frame();
    const auto table = engine::Assets::ReadFile("tables/Tower_Info.json");
    EXPECT_TRUE(table && data->SetData_Common_TowerInfo(json::parse(*table)));
  }
  ~DailyOnline() override {
    server::SetClockShift(0);
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
    platform::Preferences::Instance().DeleteAll();
  }
  void SetUp() override {
    ASSERT_TRUE(TickUntil([&] { return clock_->Fetched(); }));
    auto signin = db->Signin_Anonymity();
    ASSERT_TRUE(TickUntil([&] { return signin->Done(); }));
    ASSERT_TRUE(signin->Completed());
    player->SetDefaultInfo();
    player->UserName = "Ada";
    player->ChangeUserName = true;
  }
  // Stores the profile as it stands, then opens the lobby on it.
  void OpenLobby() {
    auto record = db->SaveUserData();
    ASSERT_TRUE(TickUntil([&] { return record->Done(); }));
    BuildLobby(world, {.battle_scene = [](int) { return -1; }});
    ASSERT_TRUE(TickUntil([&] { return bool(Main_Manager::inst); }));
    hub = Main_Manager::inst.Get();
    shop = hub->dayilyShop_Ctr.Get();
    ASSERT_TRUE(shop);
    // The lobby's start-up (after its connection check) has shown today's offers.
    ASSERT_TRUE(TickUntil([&] {
      return !dayily_rules::NewDay(player->Time_DayilyShop, clock_->Now()) &&
             !shop->DayilyItem_List.empty();
    }));
    ASSERT_TRUE(Settled());
  }
  bool Settled() {
    return TickUntil([&] { return db->PendingRequests() == 0; });
  }
  json Stored(const std::string& path) {
    EXPECT_TRUE(db->FlushSessionFile());
    std::ifstream in(Firebase_Manager::SessionFile());
    return OnlineTestWorld::Stored(db->UserId(), json::parse(in)["token"], path);
  }
  Dayily_Item* Offer(int slot) {
    for (auto& widget : shop->DayilyItem_List)
      if (widget)
        if (auto* item = widget->GetComponent<Dayily_Item>(); item && item->Index == slot)
          return item;
    return nullptr;
  }
  // Today's offers as given, stored as today's.
  void SetOffers(std::vector<core::Dayily_Data> offers) {
    offers.resize(6);
    player->Dayily_Datas = offers;
    player->Time_DayilyShop = clock_->NowToString();
  }
  // Moves both clocks to `text` (the server's for its grants, the game's for its rules).
  void MoveClocksTo(const char* text) {
    const core::TimeSeconds target = *core::ParseTimeText(text);
    server::SetClockShift(0);
    server::SetClockShift(target - server::UnixNow());
    clock_->defaultTime = text;
    clock_->timeOffSet = float(world.time().real_seconds);
  }

  Data_Manager* data = nullptr;
  Player_Manager* player = nullptr;
  Firebase_Manager* db = nullptr;
  ServerTime* clock_ = nullptr;
  Main_Manager* hub = nullptr;
  DayilyShop_Ctr* shop = nullptr;
};

TEST_F(DailyOnline, AKeyOfferPressedTwiceChargesOnceAndIsStoredAsSold) {
  player->Dia = 500;
  SetOffers({{}, {}, {int(DAYILY_TYPE::DAYILY_KEY_DIA), 1, 0, 2, 240, false}});
  OpenLobby();
  Dayily_Item* offer = Offer(2);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->Tx_Price->GetText(), "240");
  offer->BuyItem();
  auto* goods = hub->Popup(lobby_popup::kGoods)->GetComponent<Goods_Pop>();
  ASSERT_TRUE(goods);
  EXPECT_EQ(goods->Tx_Price->GetText(), "240") << "the popup charges what the offer showed";
  goods->BuyItem();
  goods->BuyItem();
  ASSERT_TRUE(TickUntil([&] { return offer->Data.Buy; }));
  ASSERT_TRUE(Settled());
  EXPECT_EQ(player->Dia, 260);
  EXPECT_EQ(player->BoxKey.Key_Dia, 2);
  EXPECT_EQ(Stored("/Dia"), 260);
  EXPECT_EQ(Stored("/BoxKey/Key_Dia"), 2);
  EXPECT_EQ(Stored("/Dayily_Datas/2/Buy"), true);
  EXPECT_TRUE(hub->PopupActive(lobby_popup::kGetKey)) << "the keys bought are shown";
  // Sold out: a press does nothing more.
  offer->BuyItem();
  EXPECT_EQ(player->BoxKey.Key_Dia, 2);
}

TEST_F(DailyOnline, ALostConnectionChargesNothingAndLeavesTheOfferOpen) {
  player->Dia = 500;
  SetOffers({{}, {}, {int(DAYILY_TYPE::DAYILY_KEY_DIA), 1, 0, 2, 240, false}});
  OpenLobby();
  Dayily_Item* offer = Offer(2);
  ASSERT_TRUE(offer);
  server.Stop();
  offer->BuyItem();
  hub->Popup(lobby_popup::kGoods)->GetComponent<Goods_Pop>()->BuyItem();
  ASSERT_TRUE(TickUntil([&] { return hub->PopupActive(lobby_popup::kInternet); }, 15.0));
  EXPECT_EQ(player->Dia, 500);
  EXPECT_EQ(player->BoxKey.Key_Dia, 0);
  EXPECT_FALSE(offer->Data.Buy);
  server.Start();
}

// The box offer goes through the service, which charges the box table's price. Two presses,
// and an answer that comes after the 10 s watchdog has spoken, still buy one box.
TEST_F(DailyOnline, ABoxOfferAnsweredLateIsBoughtOnceAndPaidOnce) {
  const BoxInfo_Data& legend = Box_Table::Get()[9];
  ASSERT_EQ(legend.price_TYPE, TOKEN_TYPE::Token_Dia);
  const int price = legend.price_Count;
  player->Dia = 2 * price + 500;  // enough for a second box, were one bought
  SetOffers({{}, {}, {}, {}, {}, {int(DAYILY_TYPE::DAYILY_BOX_LEGEND), 0, 0, 1, 0, false}});
  OpenLobby();
  Dayily_Item* offer = Offer(5);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->Tx_Price->GetText(), Main_TopUI::FormatN0(price));
  offer->BuyItem();
  BoxInfo_Pop* box = hub->BoxInfo_Pop.Get();
  ASSERT_TRUE(box);
  box->Buy_Box();
  box->Buy_Box();
  RewardBoxManager* requests = RewardBoxManager::inst.Get();
  ASSERT_TRUE(TickUntil([&] { return !requests->requestServer || offer->Data.Buy; }));
  // The game's clock runs past the watchdog before the answer is read.
  Frame(RewardBoxManager::kWatchdogSeconds + 1.0);
  offer->BuyItem();  // pressed again while the answer is awaited: nothing is asked
  // Another box shown meanwhile: the answer still settles the legend box and its offer.
  player->BoxKey.Key_Gost = 1;
  hub->BoxInfoPop_On(int(BOX_TYPE::Box_Gost));
  ASSERT_TRUE(TickUntil([&] { return offer->Data.Buy; }, 10.0));
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Stored("/Dia"), price + 500) << "one box, paid once";
  EXPECT_EQ(player->Dia, price + 500);
  EXPECT_EQ(Stored("/Dayily_Datas/5/Buy"), true);
  EXPECT_EQ(player->BoxKey.Key_Gost, 1) << "the key of the box shown later is not spent";
}

TEST_F(DailyOnline, TheOffersRenewOnceADayOverNoonMidnightAndTheEndsOfMonthAndYear) {
  MoveClocksTo("12/30/2026 11:59:50");
  OpenLobby();
  ASSERT_EQ(Stored("/Time_DayilyShop"), player->Time_DayilyShop);
  const struct {
    const char* now;
    bool renews;
  } steps[] = {
      {"12/30/2026 12:00:10", false},  // noon
      {"12/30/2026 23:59:59", false},
      {"12/31/2026 00:00:01", true},  // midnight
      {"12/31/2026 00:05:00", false},
      {"01/01/2027 00:00:02", true},  // a year's end
      {"01/31/2027 23:00:00", true},
      {"02/01/2027 00:00:01", true},  // a month's end
      {"02/01/2027 12:00:01", false},
      {"03/01/2027 09:00:00", true},  // the same day of the next month
  };
  for (const auto& step : steps) {
    MoveClocksTo(step.now);
    const std::vector<core::Dayily_Data> before = player->Dayily_Datas;
    EXPECT_EQ(hub->RenewDayily(), step.renews) << step.now;
    EXPECT_FALSE(hub->RenewDayily()) << "once only: " << step.now;
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Stored("/Time_DayilyShop"), player->Time_DayilyShop) << step.now;
    EXPECT_EQ(Stored("/Dayily_Datas/0/DayilyType"), player->Dayily_Datas[0].DayilyType);
    EXPECT_EQ(Stored("/Dayily_Datas/5/Count"), player->Dayily_Datas[5].Count);
    if (!step.renews) {
      EXPECT_EQ(player->Dayily_Datas[3].DayilyType, before[3].DayilyType);
      EXPECT_EQ(player->Dayily_Datas[3].Count, before[3].Count);
    }
  }
}

TEST_F(DailyOnline, ANamedCardOfferPressedTwiceChargesOnceAndStoresTheCopies) {
  player->Gold = 4000;  // enough for a second purchase, were one made
  SetOffers({{int(DAYILY_TYPE::DAYILY_MAGIC_APPOINTED), 0, 101, 4, 1600, false}});
  OpenLobby();
  Dayily_Item* offer = Offer(0);
  ASSERT_TRUE(offer);
  offer->BuyItem();
  BuyCard_Pop* pop = hub->BuyCard_Pop.Get();
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop->Tx_Price->GetText(), "1,600");
  pop->BuyCard();
  pop->BuyCard();
  ASSERT_TRUE(TickUntil([&] { return offer->Data.Buy; }));
  ASSERT_TRUE(Settled());
  const int card = pop->DvIdx;
  ASSERT_GE(card, 0);
  EXPECT_EQ(player->Gold, 2400);
  EXPECT_EQ(player->UserCard[size_t(card)].Count, 4);
  EXPECT_TRUE(hub->Card_Noti) << "a card first owned now is new";
  EXPECT_EQ(Stored("/Gold"), 2400);
  EXPECT_EQ(Stored("/UserCard/" + std::to_string(card) + "/Count"), 4);
  EXPECT_EQ(Stored("/Dayily_Datas/0/Buy"), true);
}

// The login reward opens by itself, the service grants the first day, the reward popup shows
// it and the day just taken is ticked; memory and the stored record agree.
TEST_F(DailyOnline, TheLoginRewardOpensByItselfAndTicksTheDayJustTaken) {
  world.CreateObject("DailyReward_Manager").AddComponent<DailyReward_Manager>();
  Firebase_Manager::receivers.daily_reward = [](const json& config) {
    DailyReward_Manager::inst->DailyRewardDataInit(config);
  };
  auto load = db->LoadCommonData_DailyRewardList();
  ASSERT_TRUE(TickUntil([&] { return load->Done(); }));
  ASSERT_EQ(DailyReward_Manager::inst->Reward_Datas.size(), 7u);
  const ProductTypeRewardData first = DailyReward_Manager::inst->Reward_Datas[0];
  const int gold_before = player->Gold;
  // The game's clock runs a minute and a half ahead of the service's.
  clock_->defaultTime = core::FormatTimeText(clock_->Now() + 90);
  clock_->timeOffSet = float(world.time().real_seconds);
  OpenLobby();
  DailyRewardPop* pop = nullptr;
  for (engine::Object* root : world.Roots())
    if (!pop) pop = root->GetComponentInChildren<DailyRewardPop>(true);
  ASSERT_TRUE(pop);
  ASSERT_EQ(pop->DailyReward_Items.size(), 7u);
  EXPECT_FALSE(pop->DailyReward_Items[0]->Taken());
  // The day that is due breathes while its reward is on the way; the others keep still.
  const auto scale = [&](size_t day) {
    return pop->DailyReward_Items[day]->object().LocalScale().x;
  };
  ASSERT_TRUE(TickUntil([&] { return pop->popupBase->ActiveInHierarchy(); }));
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_GT(scale(0), 1.0f);
  EXPECT_EQ(scale(1), 1.0f);
  ASSERT_TRUE(TickUntil([&] { return hub->PopupActive(lobby_popup::kProductTypeReward); }));
  EXPECT_EQ(player->DailyReward_index, 1);
  auto* steps = hub->Popup(lobby_popup::kProductTypeReward)->GetComponent<ProductTypeReward_Pop>();
  ASSERT_EQ(steps->Reward_Datas.size(), 1u);
  ASSERT_EQ(first.type, 0) << "the shipped calendar starts with gold";
  EXPECT_EQ(player->Gold, gold_before + first.amount);
  while (steps->Showing()) steps->Next();
  EXPECT_TRUE(pop->DailyReward_Items[0]->Taken()) << "the day just taken";
  EXPECT_EQ(scale(0), 1.0f) << "taken: it rests";
  EXPECT_FALSE(pop->DailyReward_Items[1]->Taken());
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Stored("/DailyReward_Index"), 1);
  EXPECT_EQ(Stored("/Gold"), player->Gold);
  // The copy names the moment the service stored, not its own clock's.
  EXPECT_EQ(Stored("/DailyReward_Time"), player->DailyReward_Time);
}

// The service grants the day's reward, and every answer is lost on the way: the player sees
// nothing yet. When the calendar opens again the claim goes with the same id, the service
// answers the reward it stored, and the copy gets it once, without waiting for a restart.
TEST_F(DailyOnline, ALoginRewardWhoseAnswersWereLostReachesTheCopyOnceWhenTheCalendarReopens) {
  world.CreateObject("DailyReward_Manager").AddComponent<DailyReward_Manager>();
  Firebase_Manager::receivers.daily_reward = [](const json& config) {
    DailyReward_Manager::inst->DailyRewardDataInit(config);
  };
  auto load = db->LoadCommonData_DailyRewardList();
  ASSERT_TRUE(TickUntil([&] { return load->Done(); }));
  ASSERT_EQ(DailyReward_Manager::inst->Reward_Datas.at(0).type, 0) << "a calendar of gold first";
  const int reward = DailyReward_Manager::inst->Reward_Datas[0].amount;
  const int gold_before = player->Gold;
  const std::string base = server.Base();
  DroppingProxy proxy(uint16_t(std::stoi(base.substr(base.rfind(':') + 1))));
  ServerConnectHelper::inst(world).API_URL_PROVIDE_REWARD_DAILY = proxy.Url("reward/daily");
  proxy.Drop(100);
  OpenLobby();
  DailyRewardPop* pop = nullptr;
  for (engine::Object* root : world.Roots())
    if (!pop) pop = root->GetComponentInChildren<DailyRewardPop>(true);
  ASSERT_TRUE(pop);
  ASSERT_TRUE(TickUntil([&] { return proxy.Dropped() == ServerConnectHelper::kGrantAttempts; }));
  ASSERT_TRUE(TickUntil([&] { return pop->btn_end && pop->btn_end->interactable; }));
  EXPECT_EQ(player->DailyReward_index, 0);
  EXPECT_EQ(player->Gold, gold_before);
  EXPECT_EQ(Stored("/DailyReward_Index"), 1);
  EXPECT_EQ(Stored("/Gold"), gold_before + reward);

  proxy.Drop(0);
  pop->OffPopup();
  ASSERT_TRUE(TickUntil([&] { return !pop->PopActionState; }));
  pop->OnPopup();
  ASSERT_TRUE(TickUntil([&] { return hub->PopupActive(lobby_popup::kProductTypeReward); }));
  EXPECT_EQ(proxy.Passed(), 1);
  EXPECT_EQ(player->DailyReward_index, 1);
  EXPECT_EQ(player->Gold, gold_before + reward);
  EXPECT_TRUE(DailyReward_Manager::inst->PendingClaimId.empty());
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Stored("/Gold"), gold_before + reward);
  EXPECT_EQ(Stored("/DailyReward_Index"), 1);
}

// A claim answered after its popup has gone (the player went into a battle meanwhile) still
// reaches the profile, which then reads as the service stored it.
TEST_F(DailyOnline, ALoginRewardAnsweredAfterItsPopupWentStillReachesTheProfile) {
  world.CreateObject("DailyReward_Manager").AddComponent<DailyReward_Manager>();
  Firebase_Manager::receivers.daily_reward = [](const json& config) {
    DailyReward_Manager::inst->DailyRewardDataInit(config);
  };
  auto load = db->LoadCommonData_DailyRewardList();
  ASSERT_TRUE(TickUntil([&] { return load->Done(); }));
  ASSERT_FALSE(DailyReward_Manager::inst->Reward_Datas.empty());
  auto record = db->SaveUserData();
  ASSERT_TRUE(TickUntil([&] { return record->Done(); }));
  const int gold_before = player->Gold;
  bool answered = false;
  ServerConnectHelper::Send(ServerConnectHelper::inst(world).WebRequest_REWARD_DAILY(),
                            [&](const platform::HttpResponse& reply) {
                              DailyRewardPop::TakeLateClaim(reply);
                              answered = true;
                            });
  ASSERT_TRUE(TickUntil([&] { return answered; }));
  EXPECT_EQ(player->DailyReward_index, 1);
  EXPECT_EQ(player->Gold, gold_before + DailyReward_Manager::inst->Reward_Datas[0].amount);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Stored("/DailyReward_Index"), 1);
  EXPECT_EQ(Stored("/Gold"), player->Gold);
}

// The client offers the login reward exactly when the service grants it: once per date.
TEST_F(DailyOnline, TheLoginRewardIsDueAndGrantedOnceADayAcrossTheClocksTurns) {
  MoveClocksTo("12/30/2026 11:00:00");
  OpenLobby();
  const char* times[] = {"12/30/2026 11:00:05", "12/30/2026 12:00:01", "12/30/2026 23:59:58",
                         "12/31/2026 00:00:01", "12/31/2026 18:00:00", "01/01/2027 00:00:01",
                         "01/31/2027 23:59:00", "02/01/2027 00:00:30", "02/01/2027 12:30:00"};
  const bool expected[] = {true, false, false, true, false, true, true, true, false};
  int days = 0;
  for (size_t i = 0; i < std::size(times); ++i) {
    MoveClocksTo(times[i]);
    const core::TimeSeconds now = clock_->Now();
    const bool due = DailyReward_Manager::RewardDue(player->DailyReward_Time, now, false,
                                                    player->DailyReward_index, 7);
    EXPECT_EQ(due, expected[i]) << times[i];
    bool answered = false;
    platform::HttpResponse reply;
    ServerConnectHelper::Send(ServerConnectHelper::inst(world).WebRequest_REWARD_DAILY(),
                              [&](const platform::HttpResponse& r) {
                                reply = r;
                                answered = true;
                              });
    ASSERT_TRUE(TickUntil([&] { return answered; }));
    EXPECT_EQ(reply.Ok(), due) << times[i] << " " << reply.body;
    if (!reply.Ok()) continue;
    const auto grant = ServerConnectHelper::ReadRewardGrant(reply.body);
    ASSERT_TRUE(grant && grant->index);
    // What the popup does with the answer.
    player->DailyReward_index = *grant->index;
    player->DailyReward_Time = clock_->NowToString();
    ++days;
    EXPECT_EQ(*grant->index, days);
    // The service stamps its own now; the day is what both rules read.
    EXPECT_EQ(Stored("/DailyReward_Time").get<std::string>().substr(0, 10),
              player->DailyReward_Time.substr(0, 10))
        << times[i];
  }
  EXPECT_EQ(days, 5);
}

}  // namespace
