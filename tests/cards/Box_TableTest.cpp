/*
 * Holds the game's box table, the texts and odds drawn from it, and the reader of box replies
 * against the server's own tables and dealing code. The first tests compare the two tables field
 * by field and check the formatting and the refusal of bad input. The last one deals many boxes
 * with the server's code and measures the results against what the game displays, so a change to
 * either side alone shows up here.
 */
#include "cards/Box_Table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <random>

#include "cards/BoxInfo_Pop.h"
#include "cards/RewardBoxManager.h"
#include "server/BoxDeal.h"
#include "server/GameTables.h"

namespace {

TEST(Box_Table, TheGameReadsTheVeryBoxesTheServiceSells) {
  const auto& boxes = Box_Table::Get();
  ASSERT_EQ(boxes.size(), size_t(kBoxKinds));
  std::vector<std::string> problems;
  const server::GameTables served = server::LoadGameTables(server::FindServerAssets({}), &problems);
  // The first loading problem is printed if there is one; the list may be empty, so it is tested
  // before it is indexed.
  ASSERT_TRUE(served.boxes_ok) << (problems.empty() ? "" : problems[0]);
  for (int i = 0; i < kBoxKinds; ++i) {
    const BoxInfo_Data& box = boxes[size_t(i)];
    const server::BoxInfo& sold = served.boxes[size_t(i)];
    EXPECT_EQ(static_cast<int>(box.price_TYPE), sold.price_type) << i;
    EXPECT_EQ(box.price_Count, sold.price) << i;
    // The game holds a missing key as an empty optional and the server as -1, so the optional is
    // turned into -1 before comparing.
    EXPECT_EQ(box.key_TYPE ? static_cast<int>(*box.key_TYPE) : -1, sold.key) << i;
    EXPECT_EQ(box.gold_Count, sold.gold) << i;
    // The sizes must match before the loop below, which indexes the game's rows by the server's
    // count.
    ASSERT_EQ(box.boxInfoArr.size(), sold.rows.size()) << i;
    for (size_t r = 0; r < sold.rows.size(); ++r) {
      EXPECT_EQ(box.boxInfoArr[r].Min_Count, sold.rows[r].min) << i;
      EXPECT_EQ(box.boxInfoArr[r].Max_Count, sold.rows[r].max) << i;
      EXPECT_EQ(box.boxInfoArr[r].percent, sold.rows[r].percent) << i;
    }
  }
  // Boxes 0 to 7 open with their own key or their price, 8 and 9 for their price only, the
  // supply box is free (after an advert) and the soul-piece box costs thirty pieces.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(boxes[size_t(i)].key_TYPE, static_cast<KEY_TYPE>(i));
  EXPECT_FALSE(boxes[8].key_TYPE);
  EXPECT_FALSE(boxes[9].key_TYPE);
  EXPECT_EQ(boxes[10].price_Count, 0);
  EXPECT_EQ(boxes[11].price_TYPE, TOKEN_TYPE::Token_SoulPiece);
  EXPECT_EQ(boxes[11].price_Count, 30);
}

TEST(Box_Table, RowsReadAsTheirCountAndUnitBoxOddsAddUp) {
  struct Case {
    int min, max, percent;
    const char* text;
  };
  // A row below 100 percent may deal nothing, so its text starts at 0 whatever its minimum: 3 to 3
  // at 40 percent reads "x 0 ~ 3", while the same row at 100 percent reads "x 3".
  for (const Case& c : {Case{3, 3, 100, "x 3"}, Case{3, 3, 40, "x 0 ~ 3"},
                        Case{2, 5, 100, "x 2 ~ 5"}, Case{0, 1, 50, "x 0 ~ 1"}}) {
    BoxInfo row;
    row.Min_Count = c.min;
    row.Max_Count = row.count = c.max;
    row.isRanCount = c.min != c.max;
    row.percent = c.percent;
    EXPECT_EQ(Box_Table::CountText(row), c.text);
  }
  for (int type = 3; type <= 7; ++type) {
    const auto chances = Box_Table::CardChances(Box_Table::Get()[size_t(type)]);
    ASSERT_FALSE(chances.empty());
    const float sum =
        std::accumulate(chances.begin(), chances.end(), 0.0f,
                        [](float s, const CardProbability& c) { return s + c.Probability; });
    EXPECT_NEAR(sum, 100.0f, 0.01f) << type;  // a unit box names every card it can deal
  }
  // The text keeps as many decimals as the chance needs: one for 12.5, two for 0.25.
  EXPECT_EQ(BoxInfo_Pop::ChanceText(12.5f), "12.5%");
  EXPECT_EQ(BoxInfo_Pop::ChanceText(0.25f), "0.25%");
}

TEST(Box_Table, ATableThatIsNotTwelveGoodBoxesIsRefusedWhole) {
  EXPECT_FALSE(Box_Table::Parse("not json"));
  EXPECT_FALSE(Box_Table::Parse("[]"));
  // The loop writes twelve boxes, so the count is not what gets this table refused; box 5 differs
  // from the others in its grade alone.
  std::string eleven = "[";
  for (int i = 0; i < 12; ++i)
    eleven += std::string(i ? "," : "") +
              R"({"PriceType":1,"Price":10,"Key":-1,"Rows":[{"Grade":)" + (i == 5 ? "7" : "0") +
              R"(,"Min":1}]})";
  eleven += "]";
  EXPECT_FALSE(Box_Table::Parse(eleven));  // box 5 names grade 7
}

TEST(RewardBoxReply, ReadsWhatTheBoxScreenCanShowAndNothingElse) {
  // Field names are matched whatever their case: "BOXTYPE", "Gold" and both "index" and "Index"
  // are read here.
  const auto good = RewardBoxManager::ReadBoxReply(
      R"({"BOXTYPE": 2, "Gold": 500, "cards": [{"index": 3, "count": 4}, {"Index": 29, "Count": 1}]})");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->boxType, 2);
  EXPECT_EQ(good->gold, 500);
  EXPECT_EQ(good->diamond, 0);  // missing: 0
  ASSERT_EQ(good->cards.size(), 2u);
  EXPECT_EQ(good->cards[1].Index, 29);

  struct Case {
    const char* what;
    const char* body;
  };
  // Each body must give an empty result, not a partly filled one. The last two numbers,
  // 12,500,000,000 and 3,000,000,000, lie above the largest 32-bit int, 2,147,483,647.
  for (const Case& c :
       {Case{"not JSON", "<html>"}, Case{"null", "null"}, Case{"no card list", R"({"boxType": 1})"},
        Case{"a card outside the table", R"({"boxType": 1, "cards": [{"Index": 30, "Count": 1}]})"},
        Case{"no copies", R"({"boxType": 1, "cards": [{"Index": 3, "Count": 0}]})"},
        Case{"an unknown box", R"({"boxType": 12, "cards": []})"},
        Case{"no box kind", R"({"gold": 1, "cards": []})"},
        Case{"a box kind past an int", R"({"boxType": 1.25e10, "cards": []})"},
        Case{"copies past an int",
             R"({"boxType": 1, "cards": [{"Index": 4, "Count": 3000000000}]})"}}) {
    EXPECT_FALSE(RewardBoxManager::ReadBoxReply(c.body)) << c.what;
  }
  // Indexes 0 to 10 with one copy each are acceptable one by one, which leaves the length of the
  // list as the reason for refusal.
  std::string eleven = R"({"boxType": 1, "cards": [)";
  for (int i = 0; i < 11; ++i)
    eleven += std::string(i ? "," : "") + R"({"Index": )" + std::to_string(i) + R"(, "Count": 1})";
  EXPECT_FALSE(RewardBoxManager::ReadBoxReply(eleven + "]}"));

  // Bonus gold or dia that cannot be read adds nothing rather than refusing the cards.
  const auto odd = RewardBoxManager::ReadBoxReply(R"({"boxType": 1, "gold": -1e300, "cards": []})");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->gold, 0);
}

}  // namespace

// Over 100,000 seeded openings of each box, the service deals what the box information
// promises: each named card's share of the cards dealt, the mean number of cards of each grade
// per opening, and in every opening a number of each grade that its row's text allows (a row
// reading "x 1 ~ 2" must never deal none).
TEST(Box_Table, TheOddsShownAreTheOddsDealt) {
  constexpr int kOpenings = 100'000;
  const auto& shown = Box_Table::Get();
  std::vector<std::string> problems;
  const auto assets = server::FindServerAssets({});
  const server::GameTables served = server::LoadGameTables(assets, &problems);
  ASSERT_TRUE(served.boxes_ok);
  // Grade by card index. A card the file does not name keeps -1, which becomes a huge index once
  // cast to size_t, so the checked at() calls below throw instead of counting it under a wrong
  // grade.
  std::vector<int> grades(30, -1);
  {
    std::ifstream file(server::SharedTablesFolder(assets) / "Tower_Info.json");
    for (const auto& row : nlohmann::json::parse(file))
      grades.at(row.at("Develop_Idx").get<size_t>()) = row.at("Grade").get<int>();
  }
  for (size_t b = 0; b < shown.size(); ++b) {
    // Each box has its own fixed seed, so a failure repeats exactly and does not depend on the
    // boxes dealt before it.
    std::mt19937_64 random(b + 1);
    // Both ends of the distribution are inclusive, hence n - 1; n must be at least 1, or the
    // subtraction wraps around.
    const server::UniformDraw uniform = [&random](uint32_t n) {
      return std::uniform_int_distribution<uint32_t>(0, n - 1)(random);
    };
    // The fewest and most cards of each grade that the rows' texts promise, read as the
    // player reads them: "x 3" or "x 0 ~ 3".
    std::array<int, 4> fewest{}, most{};
    for (const BoxInfo& row : shown[b].boxInfoArr) {
      // A row that can never be dealt must not widen the allowed range.
      if (row.percent == 0) continue;
      int lo = 0, hi = 0;
      const std::string text = Box_Table::CountText(row);
      // The scan yields 1 for "x 3" and 2 for "x 0 ~ 3"; with one number, lo serves as both
      // bounds.
      const int read = std::sscanf(text.c_str(), "x %d ~ %d", &lo, &hi);
      ASSERT_GE(read, 1) << text;
      // Rows of the same grade add up: "x 3" and "x 0 ~ 3" together allow 3 to 6 cards.
      fewest.at(size_t(row.grade)) += lo;
      most.at(size_t(row.grade)) += read == 2 ? hi : lo;
    }
    std::map<int, double> by_card;
    std::array<double, 4> by_grade{};
    double total = 0.0;
    for (int i = 0; i < kOpenings; ++i) {
      const auto cards = server::DealBox(served.boxes[b], grades, uniform);
      ASSERT_TRUE(cards);
      ASSERT_LE(cards->size(), server::kMaxReplyCards);
      std::array<int, 4> this_opening{};
      for (const auto& [card, copies] : *cards) {
        by_card[card] += copies;
        by_grade.at(size_t(grades.at(size_t(card)))) += copies;
        this_opening.at(size_t(grades.at(size_t(card)))) += copies;
        total += copies;
      }
      // Checked per opening, because a mean over all openings would hide a single one outside its
      // range.
      for (size_t g = 0; g < 4; ++g)
        ASSERT_TRUE(this_opening[g] >= fewest[g] && this_opening[g] <= most[g])
            << "box " << b << " dealt " << this_opening[g] << " of grade " << g
            << " where its rows read " << fewest[g] << " to " << most[g];
    }
    for (const CardProbability& chance : Box_Table::CardChances(shown[b])) {
      // A card that was never dealt is inserted here with 0 and so compares as a share of 0
      // percent.
      const double dealt = by_card[static_cast<int>(chance.card)] / total * 100.0;
      EXPECT_NEAR(dealt, chance.Probability, 0.25)
          << "box " << b << " card " << static_cast<int>(chance.card);
    }
    // The expected count per opening is the row's chance times the midpoint of its range: 2 to 5
    // at 50 percent promises 0.5 * 3.5 = 1.75.
    std::array<double, 4> promised{};
    for (const BoxInfo& row : shown[b].boxInfoArr)
      promised.at(size_t(row.grade)) += row.percent / 100.0 * (row.Min_Count + row.Max_Count) / 2.0;
    // The margin is half a percent of the promise plus a fixed 0.005, so a promise of 1.75 allows
    // 0.01375 and a grade promised 0 still has some room.
    for (size_t g = 0; g < 4; ++g)
      EXPECT_NEAR(by_grade[g] / kOpenings, promised[g], 0.005 * promised[g] + 0.005)
          << "box " << b << " grade " << g;
  }
}
