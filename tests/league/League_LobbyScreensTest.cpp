// The league's lobby screens in a lobby built without a window: the ranking boards (names as
// plain text, short or broken decks, lists past the board), the season's tier buttons, the time
// reward track on the map view, the countdown and the redraws after reloads of the league data.

#include <nlohmann/json.hpp>

#include <string>

#include "../lobby/LobbyFixture.h"
#include "cards/Deck_Info.h"
#include "engine/assets/Assets.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "league/League_Lobby_Widgets.h"
#include "league/League_Manager.h"
#include "league/League_Tab.h"
#include "league/League_Timelab.h"
#include "league/League_Timelab_Map.h"
#include "league/PartReward_Ctr.h"
#include "league/PartReward_Item.h"
#include "league/RankEnergy_Pop.h"
#include "league/SeasonReward_Pop.h"
#include "league/TimelabPart_Rank_Pop.h"
#include "league/Timelab_MainRank.h"
#include "lobby/LanguageManager.h"
#include "lobby/pages/Main_Layer.h"

namespace {

Rank_Data Entry(int rank, std::string name, int time, std::vector<RankDeck_Info> deck = {}) {
  return Rank_Data{rank, std::move(name), std::move(deck), time};
}

class LeagueScreens : public LobbyFixture {
 protected:
  LeagueScreens() {
    league = &data->object().AddComponent<League_Manager>();
    league->Season_Data = {0, 1, ""};
    language = &data->object().AddComponent<LanguageManager>();
    language->ChangeLanguage(0);  // English
    language->GetSheetData();
  }
  ~LeagueScreens() override { LanguageManager::SetInstance(nullptr); }

  template <class T>
  T* PopupPart(int index) {
    engine::Object* popup = hub->Popup(index);
    return popup ? popup->GetComponent<T>() : nullptr;
  }

  League_Manager* league = nullptr;
  LanguageManager* language = nullptr;
};

TEST_F(LeagueScreens, RankBoardsShowNamesAsTypedAndBoundEveryList) {
  // Two full decks, one short one and one naming no card; a name that looks like markup.
  const std::vector<RankDeck_Info> full = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}};
  league->Part2_Rank = {Entry(1, "<color=#FF0000>Eve</color>", 90'000, full),
                        Entry(2, "Bo", 80'000, {{5, 2}, {6, 2}}),
                        Entry(3, "Cy", 80'000, {{99, 1}, {-4, 1}, {2, 1}, {3, 1}, {4, 1}})};
  league->MyRank_Part2 = Entry(0, "", 0);
  for (int i = 0; i < 150; ++i)
    league->All_Rank.push_back(Entry(i + 1, "P" + std::to_string(i), 500'000 - i));
  league->MyRank_All = Entry(2, "Tester", 499'999);
  Build();

  hub->RankPart_Pop(2);
  Frame();
  auto* part = PopupPart<TimelabPart_Rank_Pop>(lobby_popup::kRankPart);
  ASSERT_TRUE(part);
  ASSERT_EQ(part->Ranker_List.size(), 100u);
  int shown = 0;
  for (const auto& row : part->Ranker_List) shown += row && row->object().ActiveSelf();
  EXPECT_EQ(shown, 3);
  const PartRank_Board& first = *part->Ranker_List[0];
  EXPECT_EQ(first.Tx_Nickname->GetText(), "<color=#FF0000>Eve</color>");
  EXPECT_FALSE(first.Tx_Nickname->Markup());
  // Places follow the position, whatever the entry holds.
  EXPECT_EQ(part->Ranker_List[2]->Tx_Ranking->GetText(), "3");
  EXPECT_EQ(part->Tx_Ranking->GetText(), " - ");
  EXPECT_EQ(part->Tx_Time->GetText(), "00:00.000");
  EXPECT_EQ(RankIconArt(1), "league/rank_1");
  EXPECT_EQ(RankIconArt(4), "league/rank_other");
  EXPECT_EQ(RankIconArt(0), "league/rank_other");
  // A part that is not one shows no rows.
  hub->RankPart_Pop(7);
  shown = 0;
  for (const auto& row : part->Ranker_List) shown += row->object().ActiveSelf();
  EXPECT_EQ(shown, 0);

  hub->RankAll_Pop_On();
  Frame();
  auto* overall = PopupPart<Timelab_MainRank>(lobby_popup::kRankAll);
  ASSERT_TRUE(overall);
  EXPECT_EQ(overall->Ranker_List.size(), 150u);
  EXPECT_EQ(overall->Tx_Ranking->GetText(), "2");
  EXPECT_EQ(overall->Tx_Name->GetText(), "Tester");
  EXPECT_FALSE(overall->Tx_Name->Markup());
}

TEST_F(LeagueScreens, TierButtonsFollowTheBestTimeAndTheClaims) {
  league->MyRank_All = Entry(5, "Tester", 1'250'000);
  player->LeagueTimelabData.SeasonReward = {true, false, false};
  Build();
  hub->LeagueSeasonReward_Pop_On();
  Frame();
  auto* pop = PopupPart<SeasonReward_Pop>(lobby_popup::kSeasonReward);
  ASSERT_TRUE(pop);
  const Btn_RankReward& bronze = *pop->Reward_List[0];
  const Btn_RankReward& silver = *pop->Reward_List[1];
  const Btn_RankReward& gold = *pop->Reward_List[2];
  EXPECT_FALSE(bronze.Touch);  // claimed: stamped, and opens nothing
  EXPECT_TRUE(bronze.Stemp->ActiveSelf());
  EXPECT_TRUE(silver.Touch && silver.Obtainable);
  EXPECT_TRUE(gold.Touch);  // not reached: opens the detail with the claim covered
  EXPECT_FALSE(gold.Obtainable);
  // A row that names no places takes the label of its position.
  EXPECT_EQ(Rewarditem_Panel::BandLabel(5, 0, 0), "6-10");
  EXPECT_EQ(Rewarditem_Panel::BandLabel(12, 0, 0), "100 ~");
  EXPECT_EQ(Rewarditem_Panel::BandLabel(13, 0, 0), "");
  // The main view's dot: silver is reached and not claimed.
  league->SetTier();
  hub->LeagueTimelab_Main->SetTierIcon();
  EXPECT_TRUE(hub->LeagueTimelab_Main->PopNoti->ActiveSelf());
}

// The canvas place of the first text under `root` that reads `text`.
glm::vec2 TextAt(engine::Object& root, const std::string& text) {
  std::vector<engine::Text*> texts;
  root.GetComponentsInChildren(texts);
  for (const engine::Text* t : texts)
    if (t->GetText() == text) return glm::vec2(t->object().Position());
  ADD_FAILURE() << "no text " << text;
  return {};
}

// A player short of the entry's energy is offered the energy popup, and nothing is paid.
TEST_F(LeagueScreens, JoiningShortOfEnergyOffersEnergy) {
  player->Energy = 9;
  Build();
  hub->Main_Layer->Select_Challenge_Layer();
  Frames(1.0);
  hub->LeagueTab->SetLayer(League_Layer::League_Timelab);
  Frame();
  engine::Object* join = Find("RankEnergy_Pop");
  ASSERT_TRUE(join);
  join->GetComponent<RankEnergy_Pop>()->SetPop(1);  // the part banner's tap
  Frame();
  Tap(TextAt(*join, language->translate("League_Enter")));
  EXPECT_TRUE(hub->PopupActive(lobby_popup::kEnergy));
  EXPECT_FALSE(join->ActiveSelf());
  EXPECT_EQ(player->Energy, 9);
  EXPECT_FALSE(player->LeagueTimelabData.Open);
}

// A player without a time reads the placeholder "00:00.000", on the standing card and the
// banners; a time of a day and more counts every minute.
TEST_F(LeagueScreens, TimesReadAsNoneWithoutAPlaceAndWholeWithOne) {
  league->MyRank_Part2 = Entry(7, "Tester", 90'000'000);
  Build();
  hub->LeagueTab->SetLayer(League_Layer::League_Timelab);
  Frame();
  EXPECT_EQ(hub->LeagueTimelab_Main->Tx_TimeAll->GetText(), "00:00.000");
  EXPECT_EQ(hub->LeagueTimelab_Main->Tx_PartTime[0]->GetText(), "00:00.000");
  EXPECT_EQ(hub->LeagueTimelab_Main->Tx_PartTime[1]->GetText(), "1500:00:000");
}

// The season's end mails each place the row whose range holds it; the popup names each row by
// that range, so what it promises is what is paid.
TEST_F(LeagueScreens, TheSeasonsBandsNameThePlacesItsEndPays) {
  const auto seeded = nlohmann::json::parse(
      engine::Assets::ReadFile("server/seed/league.json").value_or("{}"), nullptr, false);
  league->InitLeagueInfo(seeded);
  ASSERT_EQ(league->LeagueInfo.Reward.size(), 3u);
  Build();
  hub->LeagueSeasonReward_Pop_On();
  Frame();
  std::vector<Rewarditem_Panel*> rows;
  hub->Popup(lobby_popup::kSeasonReward)->GetComponentsInChildren(rows);
  std::vector<std::string> labels;
  for (const Rewarditem_Panel* row : rows) labels.push_back(row->Tx_Rank->GetText());
  EXPECT_EQ(labels, (std::vector<std::string>{"1", "2-10", "11-100"}));
}

TEST_F(LeagueScreens, TheTrackShowsWhatTheRunReachedAndGuardsTheWayOut) {
  player->LeagueTimelabData.Open = true;
  player->LeagueTimelabData.Play = true;
  player->LeagueTimelabData.MapIndex = 1;
  player->LeagueTimelabData.CurrentTime = 95'000;
  player->LeagueTimelabData.CheckReward.assign(20, false);
  player->LeagueTimelabData.CheckReward[1] = true;
  league->LeagueTimelab_SelectIdx = 1;
  league->Current_Time = 95'000;
  league->LeagueInfo.MapIdx = {1, 2, 3};
  Build();
  Frame();
  League_Timelab_Map* map = hub->TimelabMap.Get();
  ASSERT_TRUE(map && map->RewardCtr);
  ASSERT_TRUE(map->object().ActiveInHierarchy());
  const auto& items = map->RewardCtr->Reward_List;
  ASSERT_EQ(items.size(), 20u);
  EXPECT_TRUE(items[0]->bNotAcquired);
  EXPECT_TRUE(items[1]->Get->ActiveSelf());  // claimed
  EXPECT_TRUE(items[2]->bNotAcquired);
  EXPECT_TRUE(items[3]->Hide->ActiveSelf());  // two minutes: locked
  EXPECT_EQ(items[0]->Tx_Limite->GetText(), "00:30:000");
  EXPECT_FALSE(map->RewardCtr->Check_NotAcquired());
  EXPECT_FALSE(map->Hide_Get->ActiveSelf());
  // Leaving with rewards waiting asks first and keeps the entry.
  map->BackLayer();
  EXPECT_TRUE(hub->PopupActive(lobby_popup::kLeagueBackWarring));
  EXPECT_TRUE(player->LeagueTimelabData.Open);
  // Leaving anyway gives them up.
  hub->Popup(lobby_popup::kLeagueBackWarring)->GetComponent<LeagueBack_Pop>()->LeageMain_Layer();
  EXPECT_FALSE(player->LeagueTimelabData.Open);
  EXPECT_EQ(hub->LeagueTab->LeagueLayer, League_Layer::League_Timelab);
}

TEST_F(LeagueScreens, TheMapViewWearsItsPartsColoursAndShowsTheSelectedDeck) {
  player->LeagueTimelabData.Open = true;
  player->LeagueTimelabData.MapIndex = 3;
  player->SelectDeck = 1;
  league->LeagueTimelab_SelectIdx = 3;
  Build();
  Frame();
  League_Timelab_Map* map = hub->TimelabMap.Get();
  ASSERT_TRUE(map && map->Decks && map->Pattern);
  for (const auto& image : map->ChangeColors) ASSERT_TRUE(image);
  const auto is = [](engine::Image* image, const char* html) {
    engine::Color want;
    return engine::ParseHexColor(html, want) && image->GetColor() == want;
  };
  EXPECT_TRUE(is(map->ChangeColors[0].Get(), "#3A0033"));
  EXPECT_TRUE(is(map->ChangeColors[3].Get(), "#7B1E4C"));
  EXPECT_TRUE(is(map->Pattern.Get(), "#9A002B"));
  EXPECT_EQ(map->Decks->Shown(), 1);
  // Another part redresses the view and shows the deck selected since.
  player->SelectDeck = 2;
  map->SetLayer(2);
  EXPECT_TRUE(is(map->ChangeColors[1].Get(), "#FF6E00"));
  EXPECT_TRUE(is(map->ChangeColors[2].Get(), "#9F0093"));
  EXPECT_EQ(map->Decks->Shown(), 2);
  map->SetColor(4);  // no such part: the colours stay
  EXPECT_TRUE(is(map->ChangeColors[0].Get(), "#7B1366"));
}

TEST_F(LeagueScreens, TheCountdownStopsAtZeroAndEveryReloadRedraws) {
  EXPECT_EQ(League_Timer::RemainingText((2 * 24 + 3) * 3600 + 4 * 60 + 59), "Time left : 2d 3h 4m");
  EXPECT_EQ(League_Timer::RemainingText(-3600), "Time left : 0d 0h 0m");
  league->Season_Data.State = 0;
  for (int& star : player->Stage_Star.front().Stars) star = 1;  // the main view is open
  Build();
  League_Timelab* main = hub->LeagueTimelab_Main.Get();
  ASSERT_TRUE(main);
  EXPECT_EQ(main->Tx_Ready_Title->GetText(), language->translate("Season_Ready"));
  // Two reloads within one frame: the new state still shows on the next frame.
  league->Season_Data.State = 2;
  league->Action_League();
  league->Action_League();
  Frame();
  EXPECT_EQ(main->Tx_Ready_Title->GetText(), language->translate("Rank_Aggregation"));
}

TEST_F(LeagueScreens, TheLeagueOpensOnceAtFifteenStars) {
  Build();
  EXPECT_FALSE(platform::Preferences::Instance().GetBool("League Start"));  // no stars yet
  for (int& star : player->Stage_Star.front().Stars) star = 1;
  hub->CheckLeagueOpen();
  EXPECT_TRUE(platform::Preferences::Instance().GetBool("League Start"));
  Frames(2.0);
  engine::Object* opening = hub->Popup(lobby_popup::kLeagueOpen);
  ASSERT_TRUE(opening);
  EXPECT_TRUE(opening->ActiveSelf());
  auto* ui = opening->GetComponent<League_Open_UI>();
  Frames(0.5);
  EXPECT_FALSE(ui->Btn_End->interactable) << "closable only once the texts are in";
  Frames(2.0);
  EXPECT_TRUE(ui->Btn_End->interactable);
  ui->OnButtonEnd();
  EXPECT_FALSE(opening->ActiveSelf());
}

}  // namespace
