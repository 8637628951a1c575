// The development aids and the bonus cat: the frame-rate window's text and colours, the test
// level's bounds, and the cat's walk across the screen.
#include <gtest/gtest.h>

#include "../flow/Flow_Fixture.h"
#include "battle/flow/Bonus_Cat.h"
#include "battle/flow/HUDFPS.h"
#include "battle/flow/Test_Level.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace {

TEST(HUDFPSTest, TheRateIsGreenFromThirtyRedAboveTenAndYellowBelow) {
  struct Case {
    float rate;
    engine::Color colour;
  };
  for (const Case& c : {Case{30.0f, engine::theme::kGood}, Case{29.9f, engine::theme::kDanger},
                        Case{10.5f, engine::theme::kDanger}, Case{10.0f, engine::theme::kGold},
                        Case{2.0f, engine::theme::kGold}})
    EXPECT_EQ(HUDFPS::ColorFor(c.rate), c.colour) << c.rate;
  EXPECT_EQ(HUDFPS::Format(59.94f, 1), "59.9");
  EXPECT_EQ(HUDFPS::Format(59.94f, -1), "60");
  EXPECT_EQ(HUDFPS::Format(1.5f, 12), "1.5000000000");  // at most ten decimals
}

using Aids_And_CatTest = Flow_Fixture;

TEST_F(Aids_And_CatTest, TheTestLevelStaysWithinOneToFive) {
  Test_Level* level = nullptr;
  world->Instantiate([&](engine::World& w) -> engine::Object& {
    engine::Object& o = w.CreateObject("Test_Level");
    level = &o.AddComponent<Test_Level>();
    level->Tx_Level = &o.AddComponent<engine::Text>();
    return o;
  });
  world->Tick(0.016);
  EXPECT_EQ(level->Tx_Level->GetText(), "1");
  level->Bttn_Down();
  EXPECT_EQ(level->level, 1);
  for (int i = 0; i < 6; ++i) level->Bttn_Up();
  EXPECT_EQ(level->level, 5);
  EXPECT_EQ(level->Tx_Level->GetText(), "5");
}

TEST_F(Aids_And_CatTest, TheCatWalksFromBeyondTheLeftEdgeToBeyondTheRightBobbing) {
  Bonus_Cat* cat = nullptr;
  world->Instantiate([&](engine::World& w) -> engine::Object& {
    engine::Object& canvas = w.CreateObject("Canvas");
    engine::Canvas::Add(canvas);
    engine::Object& o = w.CreateObject("Bonus_Cat", &canvas);
    o.AddComponent<engine::RectTransform>();
    cat = &o.AddComponent<Bonus_Cat>();
    cat->Cat = &w.CreateObject("Cat", &o);
    return canvas;
  });
  world->Tick(0.016);
  EXPECT_FALSE(cat->Create);  // nothing sends it
  cat->SetRandomStartPos();
  auto* rect = cat->object().GetComponent<engine::RectTransform>();
  EXPECT_EQ(cat->StartPos.x, -640.0f);
  EXPECT_GE(cat->StartPos.y, 0.0f);
  EXPECT_LE(cat->StartPos.y, 0.4f * 1920.0f);
  EXPECT_EQ(rect->anchored_position.y, cat->StartPos.y);
  EXPECT_EQ(cat->EndPos.x, 640.0f);
  Frames(1.0f);
  EXPECT_GT(cat->Cat->LocalPosition().y, 80.0f);  // the first second bobs up
  Frames(2.0f);
  EXPECT_LT(cat->Cat->LocalPosition().y, 0.0f);  // then down for two
  Frames(3.0f);                                  // 1280 pixels at 200 a second
  EXPECT_TRUE(cat->Create);
  Frames(0.8f);
  EXPECT_FALSE(cat->Create);  // arrived: the walk ends and the cat is reset
  EXPECT_GT(rect->anchored_position.x, cat->EndPos.x);
}

}  // namespace
