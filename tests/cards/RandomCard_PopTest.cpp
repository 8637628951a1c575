/*
 * Exercises the random card popup: the draw itself, paying for a priced card, and a card that
 * opens without a purchase. SetUp loads the card table and builds the lobby, then takes the popup
 * from the hub. Tests open it through the hub and then act on the popup directly.
 */
#include "cards/RandomCard_Pop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "../lobby/LobbyFixture.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Text.h"
#include "online/InstallTracking.h"
#include "platform/EventLog.h"

namespace {

class RandomCard_PopTest : public LobbyFixture {
 protected:
  void SetUp() override {
    // A missing file becomes an empty list and malformed text a discarded value, so neither throws
    // here.
    data->SetData_Common_TowerInfo(nlohmann::json::parse(
        engine::Assets::ReadFile("tables/Tower_Info.json").value_or("[]"), nullptr, false));
    Build();
    pop = hub->RandomCard_Pop.Get();
    ASSERT_TRUE(pop);
  }
  RandomCard_Pop* pop = nullptr;
};

TEST_F(RandomCard_PopTest, EachGradeDrawsEveryOneOfItsCards) {
  for (const auto& [grade, first, last] : {std::tuple{0, 0, 5}, {2, 11, 15}, {3, 16, 29}}) {
    std::set<int> drawn;
    for (int roll = 0; roll < 64; ++roll) drawn.insert(RandomCard_Pop::DrawCard(grade, roll));
    // Whole numbers with these two ends and this count leave no gap: grade 0 must give six
    // different cards, 0 to 5. The 64 rolls are well above the largest range, 14 cards.
    EXPECT_EQ(int(drawn.size()), last - first + 1) << grade;
    EXPECT_EQ(*drawn.begin(), first) << grade;
    EXPECT_EQ(*drawn.rbegin(), last) << grade;
  }
  EXPECT_EQ(RandomCard_Pop::DrawCard(4, 0), -1);
}

TEST_F(RandomCard_PopTest, APricedCardIsPaidAndReportedOnlyWhenTheGoldCovers) {
  platform::EventLog log{{}, 16 * 1024};
  platform::EventLog::Install(&log);
  world.CreateObject("Social").AddComponent<InstallTracking>();
  const auto attributed = [&log](std::string_view name) {
    return std::count_if(
        log.RecentLines().begin(), log.RecentLines().end(), [&](const std::string& line) {
          const auto event = nlohmann::json::parse(line, nullptr, false);
          return event.value("kind", "") == "attribution" && event.value("event", "") == name;
        });
  };

  // One short of the price of 300; the second round below holds exactly 300 and ends at 0.
  player->Gold = 299;
  hub->RandomCardPop_On(1, 3, 300, {});
  pop->CardOpen();
  EXPECT_FALSE(pop->Open);  // short of gold: nothing paid, nothing drawn
  EXPECT_EQ(player->Gold, 299);
  EXPECT_EQ(attributed("pur_gold_success"), 0);

  player->Gold = 300;
  hub->RandomCardPop_On(1, 3, 300, {});
  pop->CardOpen();
  EXPECT_TRUE(pop->Open);
  EXPECT_EQ(player->Gold, 0);
  // The count spans both rounds, so the refused purchase added no line and the paid one added one.
  EXPECT_EQ(attributed("pur_gold_success"), 1);
  // The installed log is a local of this test, so it is taken out before it goes out of scope.
  platform::EventLog::Install(nullptr);
}

TEST_F(RandomCard_PopTest, AMissionsCardOpensAtOnceAndIsClosedByItsGetButton) {
  hub->RandomCard_Pop_Normal(0, 3, 0, {});
  ASSERT_TRUE(hub->PopupActive(lobby_popup::kRandomCard));
  EXPECT_TRUE(pop->Open);
  EXPECT_FALSE(pop->buyButton->ActiveSelf());
  EXPECT_FALSE(pop->quitButton->ActiveSelf());
  EXPECT_EQ(pop->Tx_Name->GetText(), "");  // the back names no card
  Frames(RandomCard_Pop::kFlashSeconds + 0.5);
  // Revealed, the card is named under its picture.
  EXPECT_EQ(pop->Tx_Name->GetText(), data->GetTowerName_DVIdx(pop->DvIndex));
  EXPECT_FALSE(pop->Tx_Name->GetText().empty());
  // Revealed: the one way out is the main button, now "GET!", and a finger reaches it.
  ASSERT_TRUE(pop->buyButton->ActiveInHierarchy());
  Tap(pop->buyButton->Position());
  Frames(1.0);
  EXPECT_TRUE(pop->GetCard);
  EXPECT_FALSE(hub->PopupActive(lobby_popup::kRandomCard));
}

}  // namespace
