#include <gtest/gtest.h>

#include "battle/flow/BezierCruve.h"
#include "battle/flow/DamageText.h"
#include "battle/flow/DamageText_Manager.h"
#include "battle/shots/Shots_Fixture.h"
#include "engine/ui/Text.h"

namespace {

// Notes where its object stands at the end of each frame, before destruction.
class Watch final : public engine::Component {
 public:
  glm::vec3* out = nullptr;
  void OnLateFrame() override { *out = object().Position(); }
};

class FlyInTest : public Shots_Fixture {
 protected:
  void TearDown() override {
    DamageText_Manager::inst.Reset();
    Shots_Fixture::TearDown();
  }
};

TEST_F(FlyInTest, ATokenLandsOnItsMovingCounterWhenItsFlightTimeIsUpAndNoFurther) {
  for (void (BezierCruve::*flight)() :
       {&BezierCruve::Move_One, &BezierCruve::Move_Two, &BezierCruve::Move_Three}) {
    engine::Object& counter = world.CreateObject("Counter");
    counter.SetPosition({4.0f, 8.0f, 0.0f});
    engine::Object& token_object = world.CreateObject("Token");
    auto& token = token_object.AddComponent<BezierCruve>();
    glm::vec3 landed{0.0f};
    token_object.AddComponent<Watch>().out = &landed;
    token.SetPoint(nullptr, &counter);
    (token.*flight)();
    engine::Handle<engine::Object> token_handle = &token_object;
    // Frames of 0.1 s: the fourth passes 0.35 s, where the parameter would reach 1.14.
    Frames(3, 0.1f);
    ASSERT_TRUE(token_handle);
    counter.SetPosition({5.0f, 9.0f, 0.0f});  // the counter moves while the token flies
    world.Tick(0.1f);
    // It reached the counter exactly and went in the same frame.
    EXPECT_EQ(landed, glm::vec3(5.0f, 9.0f, 0.0f));
    EXPECT_FALSE(token_handle);
  }
}

TEST(BezierCurveTest, CurvesPassThroughTheirEndsAndStopAtTheCounter) {
  const glm::vec3 p0{0, 0, 0}, p1{2, 4, 0}, p2{-3, 1, 0}, p3{6, 2, 0};
  EXPECT_EQ(BezierCruve::CalculateCubicBezier_One_Point(1.0f, p0, p3), p3);
  EXPECT_EQ(BezierCruve::CalculateCubicBezier_Two_Point(1.0f, p0, p1, p3), p3);
  EXPECT_EQ(BezierCruve::CalculateCubicBezier_Three_Point(1.0f, p0, p1, p2, p3), p3);
  EXPECT_EQ(BezierCruve::CalculateCubicBezier_Two_Point(0.5f, p0, p1, p3),
            glm::vec3(2.5f, 2.5f, 0));
  // Past 1 the curves run on beyond the end: that is why the flight stops its parameter at 1.
  EXPECT_NE(BezierCruve::CalculateCubicBezier_One_Point(1.14f, p0, p3), p3);
}

TEST_F(FlyInTest, DamageNumbersTakeTheFirstFreeOfTheirPoolAndDropWhenItIsFull) {
  auto build = [](engine::World& w) -> engine::Object& {
    engine::Object& object = w.CreateObject("Number");
    auto& number = object.AddComponent<DamageText>();
    number.Tx_Damage = &object.AddComponent<engine::Text>();
    return object;
  };
  DamageText_Manager* manager = nullptr;
  world.Instantiate([&](engine::World& w) -> engine::Object& {
    engine::Object& object = w.CreateObject("Damage");
    manager = &object.AddComponent<DamageText_Manager>();
    manager->Pre_Normal_Damage = build;
    manager->Pre_Skill_Damage = build;
    return object;
  });
  manager->NormalDamage({0, 0, 0}, 5);  // before the pools exist: dropped
  Frames(1);
  ASSERT_EQ(manager->NormalDamage_List.size(), 50u);
  for (int i = 0; i < 51; ++i) manager->NormalDamage({1.0f, 2.0f, 0.0f}, 1234);
  int showing = 0;
  for (const auto& n : manager->NormalDamage_List) showing += n->Use ? 1 : 0;
  EXPECT_EQ(showing, 50);  // the 51st was dropped
  DamageText& first = *manager->NormalDamage_List[0];
  EXPECT_EQ(first.Tx_Damage->GetText(), "1234");
  EXPECT_EQ(first.object().Position(), glm::vec3(1.0f, 2.5f, 0.0f));
  manager->SkillDamage({0, 0, 0}, 9);  // the other pool still shows
  EXPECT_TRUE(manager->SkillDamage_List[0]->Use);

  DamageText& seventh = *manager->NormalDamage_List[6];
  EXPECT_TRUE(seventh.CallByName("Active_Off"));  // the end of its animation
  manager->NormalDamage({0, 0, 0}, 77);
  EXPECT_TRUE(seventh.Use);
  EXPECT_EQ(seventh.Tx_Damage->GetText(), "77");
}

}  // namespace
