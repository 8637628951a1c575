// The flow on the real stage 1-1 scene: the start buffs that place units, the full board of
// special mode 4, the guardian and the damage numbers that the scene places, and the quest card
// that stays clear of the board.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>

#include "app/scenes/SceneList.h"
#include "battle/Battle_Scene_Data.h"
#include "battle/Battle_World.h"
#include "battle/board/Bullet.h"
#include "battle/board/Map_MonsterPath.h"
#include "battle/board/Map_PathCount.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tile_Zone.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/DamageText.h"
#include "battle/flow/DamageText_Manager.h"
#include "battle/flow/FireLine.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Guardian.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Ingame_Timer.h"
#include "battle/flow/Mission_Manager.h"
#include "battle/flow/Quick_Bttn.h"
#include "battle/flow/Shake_Object.h"
#include "battle/flow/Win_Pop.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/Monster_Ctr.h"
#include "battle/units/Tower_Template.h"
#include "data/Data_Manager.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Particles.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr float kFrame = 0.05f;

class Stage_FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<engine::World>(clock, 5);
    AddBattleSystems(*world, errors);
    world->SetSceneList(GameScenes({}));
    ASSERT_TRUE(EnterStageDirectly(*world, 1, 1, {}));
    Run(0.2f);
    hub = Ingame_Manager::inst.Get();
    ASSERT_NE(hub, nullptr);
  }
  void TearDown() override { world.reset(); }

  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      clock.Advance(kFrame);
      world->Tick(kFrame);
    }
  }
  std::vector<Tower*> Units() const {
    std::vector<Tower*> out;
    for (const auto& unit : hub->Tower_Ctr->Tower_List)
      if (unit) out.push_back(unit.Get());
    return out;
  }

  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  Ingame_Manager* hub = nullptr;
  std::vector<std::string> errors;
};

TEST_F(Stage_FlowTest, StartBuffSixPlacesOneStarThreeUnitAtNoCost) {
  const int souls = hub->Ingame_Gold;
  hub->SetStartBuff(Start_Buff::Buff_06);
  const auto units = Units();
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(units[0]->TowerStar, 3);
  EXPECT_EQ(hub->CreateCount, 0);
  EXPECT_EQ(hub->Ingame_Gold, souls);
  EXPECT_EQ(hub->GetEmptyTile(), hub->GetTotalTile() - 1);
}

TEST_F(Stage_FlowTest, SpecialModeFourFillsTheBoardAfterTheStartBuffFreeOfCharge) {
  Data_Manager::inst->Game_Mode = GAMEMODE::Mode_Special_4;
  const int souls = hub->Ingame_Gold;
  hub->SetStartBuff(Start_Buff::Buff_01);
  Run(0.7f);
  EXPECT_TRUE(Units().empty());  // 0.8 s after the choice
  Run(0.2f);
  EXPECT_EQ(hub->GetEmptyTile(), 0);
  EXPECT_EQ(static_cast<int>(Units().size()), hub->GetTotalTile());  // the broken tile stays
  for (Tower* unit : Units()) EXPECT_EQ(unit->TowerStar, 1);
  EXPECT_EQ(hub->CreateCount, 0);
  EXPECT_EQ(hub->Ingame_Gold, souls);
  EXPECT_FALSE(hub->CreateRandomTower());  // nothing left to summon onto
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Stage_FlowTest, TheSceneHasItsGuardianAndShowsDamageNumbers) {
  ASSERT_TRUE(hub->Guardian);
  EXPECT_FALSE(hub->Guardian->Transformed());
  hub->SetStartBuff(Start_Buff::Buff_13);
  EXPECT_TRUE(hub->Guardian->Transformed());
  DamageText_Manager* numbers = DamageText_Manager::inst.Get();
  ASSERT_NE(numbers, nullptr);
  ASSERT_EQ(numbers->NormalDamage_List.size(), 50u);
  hub->ShowDamage({1.0f, 2.0f, 0.0f}, 42, false);
  hub->ShowDamage({1.0f, 2.0f, 0.0f}, 99, true);
  DamageText& normal = *numbers->NormalDamage_List[0];
  ASSERT_TRUE(normal.Use);
  EXPECT_TRUE(numbers->SkillDamage_List[0]->Use);
  // The number layer turns world units into canvas pixels: 0.5 above the point it was given.
  EXPECT_NEAR(normal.object().Position().x, 100.0f, 0.01f);
  EXPECT_NEAR(normal.object().Position().y, 250.0f, 0.01f);
  Run(1.0f);  // its animation ends by returning it to the pool
  EXPECT_FALSE(normal.Use);
  // The hold-to-speed button is there for VIP players only; the play time counts.
  std::vector<Quick_Bttn*> quick;
  hub->Quest_UI->Parent()->GetComponentsInChildren(quick, true);
  ASSERT_EQ(quick.size(), 1u);
  EXPECT_FALSE(quick[0]->object().ActiveSelf());
  // The mission panel is in the scene, showing nothing until something starts it.
  ASSERT_TRUE(Mission_Manager::inst);
  EXPECT_FALSE(Mission_Manager::inst->Mission_Panel->ActiveSelf());
  ASSERT_TRUE(Ingame_Timer::inst);
  EXPECT_GT(Ingame_Timer::inst->Timer, 1.0f);
}

TEST_F(Stage_FlowTest, OverlappingStunsShareOneRestartedCountdownAndAWaveStartFiresNoShot) {
  hub->SetStartBuff(Start_Buff::Buff_01);
  hub->CreateSelectTower(0);  // the deck's first card, a plain shooter
  auto* unit = dynamic_cast<Tower_Template*>(Units().at(0));
  ASSERT_NE(unit, nullptr);
  // Frames, over `seconds`, in which the unit had a shot in the air or counted a new one, with
  // a monster held right beside it whenever one is on screen.
  auto frames_firing = [&](float seconds) {
    int firing = 0;
    for (float t = 0.0f; t < seconds; t += kFrame) {
      for (const auto& m : hub->Monster_Ctr->listLiveMonsters)
        if (m && m->InScreen) {
          m->object().SetPosition(unit->object().Position() + glm::vec3(0.4f, 0.0f, 0.0f));
          break;
        }
      const int shots = unit->SkillActCount;
      Run(kFrame);
      bool out = unit->SkillActCount != shots;
      for (const auto& bullet : unit->Bullet_List) out = out || (bullet && bullet->Use);
      firing += out ? 1 : 0;
    }
    return firing;
  };
  hub->Tower_Ctr->Stun_AllTower(2.0f);
  Run(1.0f);
  hub->Tower_Ctr->Stun_AllTower(1.5f);  // the newest restarts the one countdown
  Run(1.2f);                            // past the first stun's own end
  EXPECT_EQ(unit->State, Tower_State::State_Stun);
  hub->Tower_Ctr->Stun_AllTower(30.0f);
  hub->Countdown_OffandStart();  // the first wave starts 0.7 s later and tells units to shoot
  EXPECT_EQ(frames_firing(20.0f), 0);
  EXPECT_EQ(unit->State, Tower_State::State_Stun);
  unit->StunTimer = 0.0f;  // the stun wears off: the same unit now shoots
  EXPECT_GT(frames_firing(20.0f), 0);
}

TEST_F(Stage_FlowTest, TheFireLineRunsFromTheKeepToEachRoutesStartBurningWhatItTouches) {
  hub->SetStartBuff(Start_Buff::Buff_01);
  hub->Countdown_OffandStart();
  Monster* walking = nullptr;
  for (int i = 0; i < 200 && !walking; ++i) {
    Run(0.1f);
    for (const auto& m : hub->Monster_Ctr->listLiveMonsters)
      if (m && m->InScreen) walking = m.Get();
  }
  ASSERT_NE(walking, nullptr);
  const float hp = walking->Hp;
  hub->StartFireLine();
  const auto& lines = hub->Goal->FireLine_List;
  const size_t routes = hub->Path_Ctr->MonsterPath_List.size();
  ASSERT_GE(lines.size(), routes);
  for (size_t r = 0; r < routes; ++r) EXPECT_TRUE(lines[r]->Use);
  Run(2.0f);  // a route of the stage is well under 30 units long
  for (size_t r = 0; r < routes; ++r) {
    EXPECT_FALSE(lines[r]->Use);
    const auto& path = hub->Path_Ctr->MonsterPath_List[r]->MonsterPath_List;
    EXPECT_EQ(lines[r]->object().Position(), path.front()->Position());
  }
  EXPECT_LT(walking->Hp, hp);
  EXPECT_GE(walking->Hp, hp * 0.97f * 0.97f * 0.97f - 0.01f);  // 3 % a touch, one per route
  // At triple speed and long frames the flame still stops at each waypoint, not beyond.
  hub->Goal->Init();  // the cycle stops: one pass alone
  hub->SetGameSpeed(GAMESPEED::Speed_VeryFast);
  hub->Goal->Start_FireLine();
  for (int i = 0; i < 12; ++i) {
    clock.Advance(0.1);
    world->Tick(0.1);
  }
  for (size_t r = 0; r < routes; ++r) {
    const auto& path = hub->Path_Ctr->MonsterPath_List[r]->MonsterPath_List;
    EXPECT_FALSE(lines[r]->Use);
    EXPECT_EQ(lines[r]->object().Position(), path.front()->Position());
  }
}

TEST_F(Stage_FlowTest, TheQuestCardLiesBelowTheBoard) {
  hub->SetStartBuff(Start_Buff::Buff_01);
  Run(0.1f);
  float lowest_tile = 1e9f;
  for (const auto& zone : hub->Tile_Ctr->TileZone_List)
    for (int i = 0; i < zone->Max_Count; ++i)
      lowest_tile = std::min(lowest_tile, zone->GetTilePos(i).y);
  std::vector<engine::RectTransform*> rects;
  hub->Quest_UI->GetComponentsInChildren(rects, false);
  float highest = -1e9f;
  for (engine::RectTransform* rect : rects)
    if (rect->object().Name() != "Quest_UI")
      highest = std::max(highest, rect->object().Position().y + rect->size.y * 0.5f);
  // The lowest tiles' centres in canvas pixels, less half a tile.
  EXPECT_LT(highest, lowest_tile * 100.0f - 60.0f);
}

TEST_F(Stage_FlowTest, AWinLandsItsStarsAndCountsItsRewardsUp) {
  auto* pop = hub->Popup_List[Ingame_Manager::kPopWin]->GetComponent<Win_Pop>();
  ASSERT_TRUE(pop && pop->Tx_Gold && pop->Ps_Effect);
  hub->Wave_Count = 11;
  hub->WinPop_On();
  ASSERT_GT(pop->GetGold, 0);
  const auto shown = [&] {
    int stars = 0;
    for (const auto& star : pop->Starts) stars += star->ActiveSelf();
    return stars;
  };
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(pop->Tx_Gold->GetText(), "x0");
  Run(1.3f);  // the gold count-up is half-way
  const std::string halfway = pop->Tx_Gold->GetText();
  EXPECT_NE(halfway, "x0");
  EXPECT_TRUE(pop->Ps_Effect->IsAlive());  // the sparkles came with the rewards
  EXPECT_NE(halfway, Win_Pop::RewardText(static_cast<float>(pop->GetGold), true));
  Run(1.5f);
  EXPECT_EQ(shown(), pop->ResultStar);
  EXPECT_EQ(pop->ResultStar, 3);
  EXPECT_FLOAT_EQ(pop->Starts[2]->LocalScale().x, 1.0f);  // landed
  EXPECT_EQ(pop->Tx_Gold->GetText(), Win_Pop::RewardText(static_cast<float>(pop->GetGold), true));
  EXPECT_EQ(pop->Tx_Dia->GetText(), fmt::format("x{}", pop->GetDia));
  EXPECT_EQ(Win_Pop::RewardText(12345.9f, true), "x12,345");
  EXPECT_EQ(Win_Pop::RewardText(12345.9f, false), "x12345");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Stage_FlowTest, TheKeepShakesAtAHitAndShowsItsShieldAndHeals) {
  Goal& goal = *hub->Goal;
  ASSERT_TRUE(goal.Shake && goal.Ps_GoalShield && goal.Ps_GoalHeal && goal.Ps_Invincible);
  engine::Object& keep = goal.Shake->object();
  const glm::vec3 rest = keep.LocalPosition();
  hub->SetGoalLife(-5);
  Run(0.1f);
  EXPECT_NE(keep.LocalPosition(), rest);
  Run(0.5f);
  EXPECT_EQ(keep.LocalPosition(), rest);  // put back exactly

  hub->SetGoalShield(60);
  EXPECT_TRUE(goal.Ps_GoalShield->IsEmitting());
  hub->SetGoalLife(-10);
  EXPECT_TRUE(goal.Ps_GoalShield->IsEmitting());
  hub->SetGoalLife(-70);  // breaks it
  EXPECT_FALSE(goal.Ps_GoalShield->IsAlive());
  hub->SetGoalLifePercent(20);
  EXPECT_TRUE(goal.Ps_GoalHeal->IsAlive());
  goal.Invincible_30_percent();
  EXPECT_TRUE(goal.Ps_Invincible->IsEmitting());
  Run(6.5f);
  EXPECT_FALSE(goal.Ps_Invincible->IsAlive());

  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
