// Daily missions, the emergency call and the star track in a lobby against the real server:
// the clock is moved over the day's turns and each thing must renew once, and every claim must
// leave the profile in memory equal to the stored record.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "cards/Card_Ids.h"
#include "cards/RandomCard_Pop.h"
#include "core/ServerTime.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "economy/Emergency_Manager.h"
#include "economy/Emergency_Rules.h"
#include "economy/achievements/Stage_Achive.h"
#include "economy/achievements/Star_Item.h"
#include "economy/missions/DayilyMission_Manager.h"
#include "economy/missions/Dayily_Missions.h"
#include "economy/missions/EmergencyOneMore_Pop.h"
#include "economy/missions/EmergencyOpen.h"
#include "economy/missions/Emergency_Pop.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "lobby/LanguageManager.h"
#include "lobby/Lobby_View.h"
#include "lobby/Main_Manager.h"
#include "lobby/pages/Main_Layer.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineTestWorld.h"
#include "platform/Preferences.h"

namespace {

using nlohmann::json;

class DailyThings : public OnlineTestWorld {
 protected:
  DailyThings() {
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
    platform::Preferences::Instance().DeleteAll();
    engine::UiSystem::Install(world);
    engine::Object& managers = world.CreateObject("Managers");
    data = &managers.AddComponent<Data_Manager>();
    player = &managers.AddComponent<Player_Manager>();
    db = &world.CreateObject("Firebase_Manager").AddComponent<Firebase_Manager>();
    world.CreateObject("DBHelper").AddComponent<DBHelper>();
    clock_ = &world.CreateObject("ServerTime").AddComponent<ServerTime>();
    emergency = &world.CreateObject("Emergency_Manager").AddComponent<Emergency_Manager>();
    missions = &world.CreateObject("Missions").AddComponent<DayilyMission_Manager>();
    Frame();
  }
  ~DailyThings() override {
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
    platform::Preferences::Instance().DeleteAll();
  }
  void SetUp() override {
    ASSERT_TRUE(data->SetData_Common_TowerInfo(json::parse(
        engine::Assets::ReadFile("tables/Tower_Info.json").value_or("[]"), nullptr, false)));
    ASSERT_TRUE(TickUntil([&] { return clock_->Fetched(); }));
    auto signin = db->Signin_Anonymity();
    ASSERT_TRUE(TickUntil([&] { return signin->Done(); }));
    ASSERT_TRUE(signin->Completed());
    player->SetDefaultInfo();
    player->UserName = "Ada";
    player->ChangeUserName = true;
    player->Tutorial = player->TutorialReward = player->TutorialGetReward = true;
    // A player past stage 1-3 who owns a few cards.
    player->Stage_Star[0].Stars = {3, 3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int card : {0, 1, 2, 6, 11}) player->UserCard[size_t(card)].Level = 1;
    auto record = db->SaveUserData();
    ASSERT_TRUE(TickUntil([&] { return record->Done(); }));
    DBHelper::receivers.stage_achive_saved = [] {
      if (Main_Manager* hub = Main_Manager::inst.Get()) hub->UpdateStageAchive();
    };
  }
  // The server's clock reads `time` from now on.
  void SetClock(const std::string& time) {
    clock_->defaultTime = time;
    clock_->timeOffSet = float(world.time().real_seconds);
  }
  // A lobby start: the first one builds the lobby, later ones run its start-up again.
  void LobbyStart() {
    // The start-up runs once the connectivity check answers; its last step sets this.
    platform::Preferences::Instance().SetBool("TutorialPlay", false);
    if (!hub) {
      BuildLobby(world, {.battle_scene = [](int) { return -1; }});
      Frame();
      hub = Main_Manager::inst.Get();
      ASSERT_TRUE(hub);
    } else {
      hub->CheckConnectionAndStart();
    }
    ASSERT_TRUE(
        TickUntil([] { return platform::Preferences::Instance().GetBool("TutorialPlay"); }));
    ASSERT_TRUE(Settled());
  }
  // Saves start their writes from routines, a frame or two after they are asked for.
  bool Settled() {
    for (int i = 0; i < 4; ++i) Frame();
    return TickUntil([&] { return db->PendingRequests() == 0; });
  }
  json Stored(const std::string& path) {
    EXPECT_TRUE(db->FlushSessionFile());
    std::ifstream in(Firebase_Manager::SessionFile());
    return OnlineTestWorld::Stored(db->UserId(), json::parse(in)["token"], path);
  }
  // The part of the profile that `key` names, as memory holds it and as the server stored it.
  void ExpectStoredAsHeld(const char* key, const std::string& context) {
    ASSERT_TRUE(Settled()) << context;
    EXPECT_EQ(Stored(std::string("/") + key), player->ToStoredRecord()[key])
        << key << ", " << context;
  }

  // A restart: the profile loaded again from what the server holds must be what memory held.
  void ExpectReloadedAsHeld(std::initializer_list<const char*> keys) {
    ASSERT_TRUE(Settled());
    const json held = player->ToStoredRecord();
    player->SetUserInfo(Stored(""), std::nullopt);
    for (const char* key : keys) EXPECT_EQ(player->ToStoredRecord()[key], held[key]) << key;
  }

  Data_Manager* data = nullptr;
  Player_Manager* player = nullptr;
  Firebase_Manager* db = nullptr;
  ServerTime* clock_ = nullptr;
  Emergency_Manager* emergency = nullptr;
  DayilyMission_Manager* missions = nullptr;
  Main_Manager* hub = nullptr;
};

// No roll gives 12345 reward cards, so a call still holding them was not renewed.
constexpr int kMarker = 12345;

TEST_F(DailyThings, OverNoonMidnightMonthAndYearEndEachRenewsOnce) {
  const struct {
    const char* before;  // lobby starts before the turn (the clock runs on with the frames)
    const char* after;   // the first after it
    bool new_day;
  } turns[] = {
      {"03/10/2026 11:55:00", "03/10/2026 12:00:05", false},
      {"03/10/2026 23:55:00", "03/11/2026 00:00:05", true},
      {"01/31/2026 23:55:00", "02/01/2026 00:00:01", true},
      {"12/31/2026 23:55:00", "01/01/2027 00:00:02", true},
      // The same day and month a year later is a new day.
      {"05/06/2026 15:00:00", "05/06/2027 15:00:00", true},
  };
  for (const auto& turn : turns) {
    SetClock(turn.before);
    LobbyStart();
    player->Emergency_Call.Reward_Count = kMarker;
    player->Dayily_Missions[0].Current_Count = 7;
    DBHelper::inst->SaveEmergency();
    DBHelper::inst->SaveDayilyMission_Count(0);
    const std::string stamped = player->Time_DayilyMission;

    LobbyStart();  // again in the same half of the same day: nothing renews
    EXPECT_EQ(player->Emergency_Call.Reward_Count, kMarker) << turn.before;
    EXPECT_EQ(player->Dayily_Missions[0].Current_Count, 7) << turn.before;

    SetClock(turn.after);
    LobbyStart();
    EXPECT_NE(player->Emergency_Call.Reward_Count, kMarker) << turn.after;
    EXPECT_EQ(player->Emergency_Call.State, emergency::HalfDay(clock_->Now())) << turn.after;
    EXPECT_EQ(player->Dayily_Missions[0].Current_Count, turn.new_day ? 0 : 7) << turn.after;
    EXPECT_EQ(player->Time_DayilyMission != stamped, turn.new_day) << turn.after;

    // Renewed once: the next start in this half keeps what the turn rolled.
    const core::Emergency_Data rolled = player->Emergency_Call;
    player->Dayily_Missions[0].Current_Count = 3;
    DBHelper::inst->SaveDayilyMission_Count(0);
    LobbyStart();
    EXPECT_EQ(player->Emergency_Call.Reward_Count, rolled.Reward_Count) << turn.after;
    EXPECT_EQ(player->Emergency_Call.Target_Stage, rolled.Target_Stage) << turn.after;
    EXPECT_EQ(player->Emergency_Call.Reward_Index, rolled.Reward_Index) << turn.after;
    EXPECT_EQ(player->Dayily_Missions[0].Current_Count, 3) << turn.after;
    ExpectStoredAsHeld("Emergency_Call", turn.after);
    ExpectStoredAsHeld("Dayily_Missions", turn.after);
    ExpectStoredAsHeld("Time_DayilyMission", turn.after);
  }
  // A stored time that does not parse counts as another day, once.
  player->Time_DayilyMission = "31/12/2026 10:00:00";
  player->Dayily_Missions[0].Current_Count = 5;
  LobbyStart();
  EXPECT_EQ(player->Dayily_Missions[0].Current_Count, 0);
  EXPECT_TRUE(ServerTime::Parse_ToDateTime(player->Time_DayilyMission));
  ExpectStoredAsHeld("Time_DayilyMission", "unparsable time");
}

TEST_F(DailyThings, AWonCallWaitsForItsClaimOverTheHalfDayAndIsRenewedAfterIt) {
  SetClock("07/01/2026 11:30:00");
  LobbyStart();
  player->Deck_1 = {emergency->Type_Idx, 1, 2, 100, 200};
  player->SelectDeck = 0;
  ASSERT_TRUE(emergency->Qualifies(emergency->Target_Part, emergency->Target_Stage, 3));
  EXPECT_FALSE(emergency->Qualifies(emergency->Target_Part, emergency->Target_Stage, 2));
  emergency->Complete_EmergencyCall();
  const core::Emergency_Data won = player->Emergency_Call;
  ASSERT_TRUE(won.Clear);

  SetClock("07/01/2026 12:10:00");  // past noon, and on the first start of the next day
  LobbyStart();
  SetClock("07/02/2026 00:10:00");
  LobbyStart();
  EXPECT_TRUE(player->Emergency_Call.Clear);
  EXPECT_EQ(player->Emergency_Call.Reward_Count, won.Reward_Count);
  EXPECT_EQ(player->Emergency_Call.Reward_Index, won.Reward_Index);

  // The claim: the random-card popup grants the cards and claims the call.
  const int owned_before = player->GetPossession_CardCount();
  hub->Emergency_Pop_On();
  hub->Popup(lobby_popup::kEmergency)->GetComponentInChildren<Emergency_Pop>(true)->GetReward();
  ASSERT_TRUE(hub->PopupActive(lobby_popup::kRandomCard));
  hub->RandomCard_Pop->CardOpen();
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(player->Emergency_Call.Reward);
  EXPECT_GE(player->GetPossession_CardCount(), owned_before);
  ExpectStoredAsHeld("Emergency_Call", "claimed");
  ExpectStoredAsHeld("UserCard", "claimed");

  SetClock("07/02/2026 12:00:01");
  LobbyStart();
  EXPECT_FALSE(player->Emergency_Call.Reward);
  EXPECT_FALSE(player->Emergency_Call.Clear);
}

TEST_F(DailyThings, TheCountdownRollsAtTheTurnAndTheReRollCostsItsDiaOrOpensTheShortage) {
  SetClock("08/08/2026 11:59:40");
  LobbyStart();
  player->Emergency_Call.Reward_Count = kMarker;
  emergency->Reward_Count = kMarker;
  hub->Emergency_Pop_On();
  auto* pop = hub->Popup(lobby_popup::kEmergency)->GetComponentInChildren<Emergency_Pop>(true);
  for (int i = 0; i < 60 * 25; ++i) Frame();  // past noon
  ASSERT_TRUE(Settled());
  EXPECT_NE(player->Emergency_Call.Reward_Count, kMarker);
  EXPECT_EQ(player->Emergency_Call.State, 2);
  ExpectStoredAsHeld("Emergency_Call", "countdown");

  // Paid: 150 dia go and a new call comes, with no arrival announced.
  platform::Preferences::Instance().SetBool("EmergencyState", false);
  player->Dia = 200;
  DBHelper::inst->SaveUserDia();
  player->Emergency_Call.Reward_Count = kMarker;
  emergency->Reward_Count = kMarker;
  pop->RefreshEmergency();
  ASSERT_TRUE(hub->PopupActive(lobby_popup::kEmergencyOneMore));
  hub->Popup(lobby_popup::kEmergencyOneMore)
      ->GetComponentInChildren<EmergencyOneMore_Pop>(true)
      ->OnSelect();
  ASSERT_TRUE(Settled());
  EXPECT_EQ(player->Dia, 50);
  EXPECT_NE(player->Emergency_Call.Reward_Count, kMarker);
  EXPECT_FALSE(platform::Preferences::Instance().GetBool("EmergencyState"));
  ExpectStoredAsHeld("Dia", "re-roll");
  ExpectStoredAsHeld("Emergency_Call", "re-roll");

  // Short of dia: nothing is charged or rolled, the shortage shows and the call closes.
  const core::Emergency_Data kept = player->Emergency_Call;
  pop->RefreshEmergency();
  hub->Popup(lobby_popup::kEmergencyOneMore)
      ->GetComponentInChildren<EmergencyOneMore_Pop>(true)
      ->OnSelect();
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(player->Dia, 50);
  EXPECT_EQ(player->Emergency_Call.Reward_Count, kept.Reward_Count);
  EXPECT_TRUE(hub->PopupActive(lobby_popup::kShortage));
  EXPECT_FALSE(hub->PopupActive(lobby_popup::kEmergency));
}

TEST_F(DailyThings, RedDotsShowUntilTheirPopupIsOpenedAndComeBackOnlyWithSomethingNew) {
  SetClock("10/10/2026 09:00:00");
  LobbyStart();
  const auto dots = [&] {
    return std::pair{hub->Noti_DailyMission->ActiveSelf(), hub->Noti_Emergency->ActiveSelf()};
  };
  EXPECT_EQ(dots(), std::pair(false, false));
  player->Dayily_Missions[1].Current_Count = player->Dayily_Missions[1].Goal_Count;
  player->Deck_1 = {emergency->Type_Idx, 1, 2, 100, 200};
  player->SelectDeck = 0;
  emergency->Complete_EmergencyCall();
  LobbyStart();
  EXPECT_EQ(dots(), std::pair(true, true));
  hub->DayilyMission_Pop_On();
  hub->Emergency_Pop_On();
  EXPECT_EQ(dots(), std::pair(false, false));
  // Seen, though not claimed: the dots stay off through later starts of the day.
  LobbyStart();
  EXPECT_EQ(dots(), std::pair(false, false));
  // A new day brings new missions with nothing to claim; the won call still waits.
  SetClock("10/11/2026 09:00:00");
  LobbyStart();
  EXPECT_TRUE(player->Emergency_Call.Clear);
  EXPECT_EQ(dots(), std::pair(false, false));
  player->Dayily_Missions[0].Current_Count = player->Dayily_Missions[0].Goal_Count;
  LobbyStart();
  EXPECT_EQ(dots(), std::pair(true, false));
}

TEST_F(DailyThings, ANewCallIsAnnouncedOnceOverTheLobby) {
  SetClock("10/10/2026 09:00:00");
  LobbyStart();  // the first call of the day
  engine::Object* overlay = nullptr;
  for (engine::Object* root : world.Roots())
    if (auto* open = root->GetComponentInChildren<EmergencyOpen>(true)) overlay = &open->object();
  ASSERT_TRUE(overlay);
  const auto shown = [&] {
    return overlay->GetComponentInChildren<EmergencyOpen>(true)->bg->object().ActiveSelf();
  };
  bool seen = false;
  for (int i = 0; i < 60 * 4 && !seen; ++i) {
    Frame();
    seen = shown();
  }
  EXPECT_TRUE(seen);
  EXPECT_FALSE(platform::Preferences::Instance().GetBool("EmergencyState"));
  for (int i = 0; i < 60 * 3; ++i) Frame();
  EXPECT_FALSE(shown());  // it plays out and clears away
  LobbyStart();           // the same call: no second announcement
  for (int i = 0; i < 60 * 4; ++i) {
    Frame();
    EXPECT_FALSE(shown());
  }
}

TEST_F(DailyThings, ARollInABattleStoresItsOwnHalfDayAndNeedsNoLobby) {
  SetClock("09/09/2026 13:15:00");
  platform::Preferences::Instance().SetBool("Emergency_Noti", true);
  ASSERT_FALSE(Main_Manager::inst);
  emergency->Emergency_State = 1;  // what a morning lobby start left behind
  emergency->Refresh_Call(true, false);
  EXPECT_EQ(player->Emergency_Call.State, 2);
  EXPECT_FALSE(platform::Preferences::Instance().GetBool("Emergency_Noti"));
  EXPECT_TRUE(platform::Preferences::Instance().GetBool("EmergencyState"));
  ExpectStoredAsHeld("Emergency_Call", "rolled in a battle");
}

TEST_F(DailyThings, TheRequiredCardIsOwnedAndAllowedAndTheDrawEndsWithoutOne) {
  SetClock("09/09/2026 08:00:00");
  for (int roll = 0; roll < 40; ++roll) {
    emergency->Refresh_Call(true, false);
    const auto card = CardOfType(static_cast<Tower_Type>(emergency->Type_Idx));
    ASSERT_TRUE(card);
    EXPECT_GE(player->UserCard[size_t(Number(*card))].Level, 1);
    // Between stage 1-3 (the calls are open) and the frontier, stage 1-5.
    EXPECT_EQ(emergency->Target_Part, 1);
    EXPECT_GE(emergency->Target_Stage, 3);
    EXPECT_LE(emergency->Target_Stage, 5);
  }
  for (auto& card : player->UserCard) card.Level = 0;
  emergency->Refresh_Call(true, false);  // ends, and asks for a card that exists
  EXPECT_TRUE(CardOfType(static_cast<Tower_Type>(emergency->Type_Idx)));
}

TEST_F(DailyThings, EachKindOfMissionRewardIsGrantedAndStoredAsHeld) {
  SetClock("04/04/2026 10:00:00");
  LobbyStart();
  const struct {
    int kind, count;
    const char* field;
  } rewards[] = {{1, 150, "Gold"},   {2, 20, "Dia"},   {3, 4, "UserCard"},
                 {6, 1, "UserCard"}, {9, 1, "BoxKey"}, {14, 1, "BoxKey"}};
  for (const auto& r : rewards) {
    core::Dayily_Mission& mission = player->Dayily_Missions[0];
    mission.Reward_Index = r.kind;
    mission.Reward_Count = r.count;
    mission.Current_Count = mission.Goal_Count;
    mission.Clear = true;
    mission.Reward = false;
    DBHelper::inst->SaveDayilyMission(0);
    ASSERT_TRUE(Settled());
    const json before = player->ToStoredRecord()[r.field];
    hub->DayilyMission_Pop_On();
    auto* row =
        hub->Popup(lobby_popup::kDayilyMission)->GetComponentInChildren<Dayily_Missions>(true);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->Index, 1);
    row->GetReward();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(mission.Reward) << r.kind;
    EXPECT_NE(player->ToStoredRecord()[r.field], before) << r.kind;
    ExpectStoredAsHeld(r.field, "mission reward " + std::to_string(r.kind));
    ExpectStoredAsHeld("Dayily_Missions", "mission reward " + std::to_string(r.kind));
    // A key is announced by the key popup once it is stored.
    EXPECT_EQ(hub->PopupActive(lobby_popup::kGetKey), std::string(r.field) == "BoxKey") << r.kind;
    hub->HidePopup(lobby_popup::kGetKey, false);
    hub->HidePopup(lobby_popup::kRandomCard, false);
    hub->HidePopup(lobby_popup::kDayilyMission, false);
  }
  ExpectReloadedAsHeld({"Gold", "Dia", "UserCard", "BoxKey", "Dayily_Missions"});
  // A kind outside the table grants nothing and so is not marked claimed.
  player->Dayily_Missions[0].Reward_Index = 42;
  player->Dayily_Missions[0].Reward = false;
  auto* row =
      hub->Popup(lobby_popup::kDayilyMission)->GetComponentInChildren<Dayily_Missions>(true);
  row->GetReward();
  EXPECT_FALSE(player->Dayily_Missions[0].Reward);
}

TEST_F(DailyThings, EachKindOfStarRewardIsGrantedOnceAndStoredAsHeld) {
  SetClock("04/04/2026 10:00:00");
  player->Stage_Star[1].Stars = std::vector<int>(15, 3);  // part 2: every milestone reached
  player->SelectPart = 2;
  player->VVIP = true;
  player->Energy = 45;  // above the cap: a gift of energy must not take it down to the cap
  LobbyStart();
  hub->StarAchive_Pop_On();
  Stage_Achive* track = hub->Star_Achive.Get();
  ASSERT_TRUE(track);
  const struct {
    Product_Type type;
    int count;
    const char* field;
  } rewards[] = {{Product_Type::PRODUCT_GOLD, 900, "Gold"},
                 {Product_Type::PRODUCT_DIA, 40, "Dia"},
                 {Product_Type::PRODUCT_HUMANKEY, 2, "BoxKey"},
                 {Product_Type::PRODUCT_SOULPIECE, 30, "SoulPiece"},
                 {Product_Type::PRODUCT_ENERGY, 5, "Energy"},
                 {Product_Type::PRODUCT_RANDOM_MAGIC, 12, "UserCard"},
                 {Product_Type::PRODUCT_CARD_7, 3, "UserCard"}};
  int idx = -1;
  for (const auto& r : rewards) {
    ++idx;
    track->Achive_List[1].Achive[size_t(idx)] = r.type;
    track->Achive_List[1].AchiveCount[size_t(idx)] = r.count;
    track->SetAchive();
    Star_Item* slot = track->Item_Normal_Achive[size_t(idx)].Get();
    ASSERT_TRUE(slot->bOpen && !slot->bGet) << idx;
    const json before = player->ToStoredRecord()[r.field];
    slot->GetItem();
    ASSERT_TRUE(Settled());
    // Each reward is shown as every other source shows one: the key its popup, a random card
    // its draw, the rest the shared reward popup (which only shows what was granted here).
    const int shown = r.type == Product_Type::PRODUCT_HUMANKEY ? lobby_popup::kGetKey
                      : r.type == Product_Type::PRODUCT_RANDOM_MAGIC
                          ? lobby_popup::kRandomCard
                          : lobby_popup::kProductTypeReward;
    EXPECT_TRUE(hub->PopupActive(shown)) << idx;
    hub->HidePopup(shown, false);
    EXPECT_TRUE(player->AchiveData[1].SA[size_t(idx)].SN) << idx;
    EXPECT_NE(player->ToStoredRecord()[r.field], before) << idx;
    EXPECT_TRUE(slot->bGet) << idx;  // redrawn once the save came back
    slot->GetItem();                 // a second press grants nothing
    ExpectStoredAsHeld(r.field, "star reward " + std::to_string(idx));
    ExpectStoredAsHeld("AchiveData", "star reward " + std::to_string(idx));
    hub->HidePopup(lobby_popup::kRandomCard, false);
  }
  EXPECT_EQ(player->Energy, 50);
  // The VVIP track's first slot is open to a VVIP player, and closed without it.
  EXPECT_TRUE(track->Item_VIP_Achive[0]->bOpen);
  player->VVIP = false;
  track->RefreshVip();
  EXPECT_FALSE(track->Item_VIP_Achive[0]->bOpen);
  ExpectReloadedAsHeld({"Gold", "Dia", "BoxKey", "SoulPiece", "Energy", "UserCard", "AchiveData"});
}

// "Get VVIP" takes the player to the shop's VIP offers, and the track does not stay over them.
TEST_F(DailyThings, GetVvipClosesTheTrackOverTheShop) {
  SetClock("04/04/2026 10:00:00");
  BuildLanguageManager(world);
  LobbyStart();
  hub->StarAchive_Pop_On();
  for (int i = 0; i < 40; ++i) Frame();
  const LanguageManager* words = LanguageManager::Instance();
  ASSERT_TRUE(words);
  std::vector<engine::Text*> texts;
  hub->StarAchive_Pop->GetComponentsInChildren(texts);
  const engine::Text* label = nullptr;
  for (const engine::Text* t : texts)
    if (t->GetText() == words->translate("Star_Achive_Get_VVIP")) label = t;
  ASSERT_TRUE(label);
  engine::UiSystem& ui = *world.GetSystem<engine::UiSystem>();
  const glm::vec2 at(label->object().Position());
  ui.Press(at);
  Frame();
  ui.Release(at);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_FALSE(hub->StarAchive_Pop->ActiveSelf());
  EXPECT_EQ(hub->Main_Layer->_State, Layer_State::Layer_Shop);
}

TEST(StarTrack, MilestonesOpenEveryFiveStars) {
  const struct {
    int stars, reached;
  } cases[] = {{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {34, 6}, {35, 7}};
  for (const auto& c : cases) {
    int reached = 0;
    for (int i = 0; i < Stage_Achive::kMilestones; ++i)
      reached += Stage_Achive::Reached(i, c.stars);
    EXPECT_EQ(reached, c.reached) << c.stars;
  }
}

TEST(EmergencyRules, HalfDaysCountdownsGradesAndTargets) {
  const auto at = [](const char* text) { return *core::ParseTimeText(text); };
  EXPECT_EQ(emergency::HalfDay(at("03/10/2026 11:59:59")), 1);
  EXPECT_EQ(emergency::HalfDay(at("03/10/2026 12:00:00")), 2);
  EXPECT_EQ(emergency::HalfDay(at("03/11/2026 00:00:00")), 1);
  EXPECT_EQ(emergency::SecondsToNextHalf(at("03/10/2026 10:30:15")), 1 * 3600 + 29 * 60 + 45);

  EXPECT_EQ(emergency::RewardGrade(2.0f), Card_Grade::Card_Legend);
  EXPECT_EQ(emergency::RewardGrade(20.0f), Card_Grade::Card_Unique);
  EXPECT_EQ(emergency::RewardGrade(50.0f), Card_Grade::Card_Magic);
  EXPECT_EQ(emergency::RewardGrade(50.5f), Card_Grade::Card_Normal);

  std::vector<std::vector<int>> stars(5, std::vector<int>(15, 0));
  EXPECT_EQ(emergency::FrontierStage(stars), 0);  // 1-1
  stars[0] = {3, 3, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(emergency::FrontierStage(stars), 4);  // 1-5
  EXPECT_EQ(emergency::LowestStage(Card_Grade::Card_Legend, 4), 4);
  EXPECT_EQ(emergency::LowestStage(Card_Grade::Card_Unique, 4), 0);
  stars[0] = std::vector<int>(15, 3);
  EXPECT_EQ(emergency::FrontierStage(stars), 9);  // part 1 done, part 2 untouched: 1-10
  stars[1][0] = 1;
  EXPECT_EQ(emergency::FrontierStage(stars), 9);  // part 2 counts once its stage 10 has a star
  stars[1][9] = 1;
  EXPECT_EQ(emergency::FrontierStage(stars), 19);
}

}  // namespace
