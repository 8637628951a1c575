// Units 07 to 16 placed in stage 1-1's real battle scene, built from its tables with its own
// routes, pools and monsters: each one's skill or trait shows its effect while the waves run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>
#include <memory>
#include <tuple>

#include "app/scenes/SceneList.h"
#include "battle/Battle_World.h"
#include "battle/board/Bullet.h"
#include "battle/board/Explosion_Magnetic.h"
#include "battle/board/Map_MonsterPath.h"
#include "battle/board/Map_PathCount.h"
#include "battle/board/Skill_Ctr.h"
#include "battle/board/Tile.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tile_Zone.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Random_Buff.h"
#include "battle/units/Bolt_Rod.h"
#include "battle/units/Tower_07.h"
#include "battle/units/Tower_08.h"
#include "battle/units/Tower_09.h"
#include "battle/units/Tower_10.h"
#include "battle/units/Tower_11.h"
#include "battle/units/Tower_12.h"
#include "battle/units/Tower_13.h"
#include "battle/units/Tower_14.h"
#include "battle/units/Tower_15.h"
#include "battle/units/Tower_16.h"
#include "battle/units/skills/Field_Mine.h"
#include "core/records/Tower_Info.h"
#include "data/Data_Manager.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr float kFrame = 0.05f;

class UnitsInBattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<engine::World>(clock, 5);
    ui = &AddBattleSystems(*world, errors);
    ui->SetScreenToWorld(
        [this](glm::vec2 window) { return ui->TopCanvas()->WindowToCanvas(window) / 100.0f; });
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
  void Tap(const engine::Object& o) {
    const glm::vec2 at(o.Position());
    ui->Press(at);
    world->Tick(kFrame);
    ui->Release(at);
    world->Tick(kFrame);
  }
  void TakeStartBuff() {
    auto* card = hub->Popup_List[Ingame_Manager::kPopStartBuff]->GetComponent<Random_Buff>();
    ASSERT_NE(card, nullptr);
    Tap(*card->Card_Back);
    Run(0.5f);
    Tap(*card->Btn_Start);
  }
  // A unit of card `card` on the free tile nearest to a route, so that it meets monsters; with
  // `first_met`, on the free tile nearest to where the first route's monsters come into view,
  // so that they meet it before the units further down the road.
  Tower* Summon(int card, bool first_met = false) {
    const auto& cards = Data_Manager::inst->TowerInfo_List;
    if (card >= static_cast<int>(cards.size())) return nullptr;
    int best_zone = -1, best_tile = -1;
    float best = 1e9f;
    for (size_t z = 0; z < hub->Tile_Ctr->TileZone_List.size(); ++z) {
      Tile_Zone* zone = hub->Tile_Ctr->TileZone_List[z].Get();
      for (int t = 0; zone && t < zone->Max_Count; ++t) {
        const Tile* tile = zone->TileAt(t);
        if (!tile || !tile->IsFree()) continue;
        const glm::vec3 at = hub->Tile_Ctr->GetTilePos(static_cast<int>(z), t);
        const float d =
            first_met ? glm::distance(glm::vec2(at), glm::vec2(EntryInView())) : RouteDistance(at);
        if (d < best) std::tie(best, best_zone, best_tile) = std::tuple(d, static_cast<int>(z), t);
      }
    }
    if (best_zone < 0) return nullptr;
    const glm::vec3 pos = hub->Tile_Ctr->GetTilePos(best_zone, best_tile);
    return hub->Tower_Ctr->CreateTower(pos, best_zone, best_tile, *cards[card], card, 1, 0, false);
  }
  // The first route's first waypoint, where its monsters become targets.
  glm::vec3 EntryInView() const {
    const auto& points = hub->Path_Ctr->MonsterPath_List.front()->MonsterPath_Data;
    return points.size() > 1 ? points[1] : points.front();
  }
  // Distance from `p` to the nearest stretch of any monster route.
  float RouteDistance(glm::vec3 p) const {
    float best = 1e9f;
    for (const auto& route : hub->Path_Ctr->MonsterPath_List) {
      const auto& points = route->MonsterPath_Data;
      for (size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec2 a(points[i]), b(points[i + 1]), q(p);
        const glm::vec2 ab = b - a;
        const float len = glm::dot(ab, ab);
        const float k = len > 0.0f ? std::clamp(glm::dot(q - a, ab) / len, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, glm::length(q - (a + k * ab)));
      }
    }
    return best;
  }

  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  engine::UiSystem* ui = nullptr;
  Ingame_Manager* hub = nullptr;
  std::vector<std::string> errors;
};

template <class T>
std::function<bool(Tower&)> As(std::function<bool(T&)> check) {
  return [check](Tower& unit) {
    auto* typed = dynamic_cast<T*>(&unit);
    return typed && check(*typed);
  };
}

}  // namespace

TEST_F(UnitsInBattleTest, EachUnitsSkillOrTraitTakesEffectWhileTheWavesRun) {
  struct Case {
    int card;
    const char* what;
    std::function<bool(Tower&)> seen;  // polled every frame; true once the effect showed
    // The effect needs a monster that the others have not finished yet: two shots in a row at
    // one target. Beside the road's last stretch every monster arrives dead.
    bool first_met = false;
  };
  const Case cases[] = {
      {6, "a repeat shot carries the streak",
       As<Tower_07>([](Tower_07& u) { return u.PowerValue >= 1.0f; }), true},
      {7, "the magnet swirl pulls",
       As<Tower_08>([](Tower_08& u) { return u.Skill_Explosion && u.Skill_Explosion->Use; }), true},
      {8, "the burst runs", As<Tower_09>([](Tower_09& u) { return u.bSkillTime; })},
      {9, "the haste is cast", As<Tower_10>([](Tower_10& u) { return u.Ability_Skill > 0.0f; })},
      {10, "a rod stands", As<Tower_11>([](Tower_11& u) {
         for (auto& rod : u.Rod_List)
           if (rod && rod->Use) return true;
         return false;
       })},
      {11, "a shot is fired", As<Tower_12>([](Tower_12& u) {
         for (auto& b : u.Bullet_List)
           if (b->Use) return true;
         return false;
       })},
      {12, "a volley shot flies", As<Tower_13>([](Tower_13& u) {
         for (auto& b : u.SkillBullet_List)
           if (b->Use) return true;
         return false;
       })},
      {13, "a mine is laid", As<Tower_14>([](Tower_14&) {
         for (auto& mine : Skill_Ctr::inst->Mine_List)
           if (mine && mine->GetComponent<Field_Mine>()->Use) return true;
         return false;
       })},
      {14, "fuel is spent", As<Tower_15>([](Tower_15& u) { return u.GageCount < 20; })},
      {15, "it shoots alone in its chain", As<Tower_16>([](Tower_16& u) {
         bool flying = false;
         for (auto& b : u.Bullet_List) flying |= b->Use;
         return u.GearCount == 1 && flying;
       })},
  };
  TakeStartBuff();
  // Every cycle with a target is a skill cycle, so each skill shows within a wave.
  hub->Buff_8_SkillCut = 100.0f;
  std::vector<Tower*> placed;
  for (const Case& c : cases) {
    placed.push_back(Summon(c.card, c.first_met));
    ASSERT_NE(placed.back(), nullptr) << c.card;
  }
  ASSERT_NE(Skill_Ctr::inst.Get(), nullptr);
  EXPECT_EQ(Skill_Ctr::inst->Mine_List.size(), 1u);
  std::vector<bool> seen(std::size(cases), false);
  for (float t = 0.0f; t < 90.0f && !hub->EndGame; t += kFrame) {
    Run(kFrame);
    for (size_t i = 0; i < std::size(cases); ++i)
      if (!seen[i] && placed[i] && cases[i].seen(*placed[i])) seen[i] = true;
  }
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_TRUE(seen[i]) << "card " << cases[i].card << ": " << cases[i].what;
  EXPECT_TRUE(errors.empty()) << errors.front();
}
