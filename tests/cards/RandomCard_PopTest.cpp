#include "cards/RandomCard_Pop.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "../lobby/LobbyFixture.h"
#include "engine/assets/Assets.h"

namespace {

class RandomCard_PopTest : public LobbyFixture {
 protected:
  void SetUp() override {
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
    EXPECT_EQ(int(drawn.size()), last - first + 1) << grade;
    EXPECT_EQ(*drawn.begin(), first) << grade;
    EXPECT_EQ(*drawn.rbegin(), last) << grade;
  }
  EXPECT_EQ(RandomCard_Pop::DrawCard(4, 0), -1);
}

}  // namespace
