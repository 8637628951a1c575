// The lesson's script values are derived from what its steps need; a script that breaks one of
// those needs says which.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "tutorial/TutorialDataManager.h"

namespace {

TEST(TutorialDataTest, TheLessonScriptFitsItsStepsAndEachBrokenNeedIsNamed) {
  engine::ManualClock clock;
  engine::World world{clock, 1};
  auto& data = world.CreateObject("Data").AddComponent<TutorialDataManager>();
  data.LessonScript();
  EXPECT_EQ(CheckLessonData(data), "");
  // The four scripted summons cost 10, 20, 30 and 40 souls and leave nothing, which is why 10 more
  // breaks the script.
  EXPECT_EQ(data.TutorialStartCoin, 10 + 20 + 30 + 40);
  const std::vector<std::pair<const char*, std::function<void(TutorialDataManager&)>>> broken = {
      {"souls", [](TutorialDataManager& d) { d.TutorialStartCoin += 10; }},
      {"Pete", [](TutorialDataManager& d) { d.createTowerTypeArr[2] = 1; }},
      {"merge",
       [](TutorialDataManager& d) {
         // Slot 1 now holds Tower_1 as well, so the scripted unit keeps its card type and differs
         // only in its deck slot.
         d.deckList[1] = Tower_Type::Tower_1;
         d.createTowerTypeArr[1] = 1;
       }},
      {"length", [](TutorialDataManager& d) { d.createTowerTileIndexArr.pop_back(); }},
      {"three waves", [](TutorialDataManager& d) { d.waveMax = 2; }},
      {"slot", [](TutorialDataManager& d) { d.createTowerTypeArr[3] = 5; }},
      {"3-star", [](TutorialDataManager& d) { d.startBuffIndex = 0; }},
  };
  for (const auto& [name, breakIt] : broken) {
    // The script is set again before each break, so that one break is judged at a time.
    data.LessonScript();
    breakIt(data);
    // Any text counts as a complaint; name only labels a failure.
    EXPECT_NE(CheckLessonData(data), "") << name;
  }
}

}  // namespace
