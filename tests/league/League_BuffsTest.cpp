// Each of the 21 league buffs applied alone to a league run of the real scene list, with no
// unit on the board: the hub value it sets, the board it changes, or the timed effect it starts
// (a kill can only come from a buff here).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/scenes/SceneList.h"
#include "battle/Battle_World.h"
#include "battle/board/GroundFire.h"
#include "battle/board/GroundFire_Ctr.h"
#include "battle/board/Skill_Ctr.h"
#include "battle/board/Swamp.h"
#include "battle/board/Swamp_Ctr.h"
#include "battle/board/Tile.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tile_Zone.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/Monster_Ctr.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "league/League_Buffs.h"

namespace {

constexpr float kFrame = 0.05f;

class LeagueBuffs : public ::testing::Test {
 public:
  void Enter() {
    world = std::make_unique<engine::World>(clock, 11);
    AddBattleSystems(*world, errors);
    world->SetSceneList(GameScenes({}));
    ASSERT_TRUE(EnterStageDirectly(*world, 10001, 2, {}));
    Run(0.2f);
    hub = Ingame_Manager::inst.Get();
    ASSERT_TRUE(hub && hub->League && hub->LeagueBuff_Ctr);
  }
  // The buff alone, then the run starts as the picker would start it.
  void Apply(League_Buff buff) {
    hub->LeagueBuff_Ctr->ActiveBuff(buff);
    hub->SetStartBuffTriple();
  }
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      clock.Advance(kFrame);
      world->Tick(kFrame);
    }
  }
  int Tiles(Tile_Type type) const {
    int count = 0;
    for (const auto& zone : hub->Tile_Ctr->TileZone_List)
      for (const auto& tile : zone->Tile_List) count += tile->Tile_Type == type;
    return count;
  }
  static int InUse(const std::vector<engine::Handle<engine::Object>>& pool) {
    int count = 0;
    for (const auto& object : pool) count += object && object->ActiveSelf();
    return count;
  }
  bool AnyHurt() const {
    for (const auto& monster : hub->Monster_Ctr->listLiveMonsters)
      if (monster && monster->Hp < monster->TotalHp) return true;
    return false;
  }

  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  Ingame_Manager* hub = nullptr;
  std::vector<std::string> errors;
};

TEST_F(LeagueBuffs, EachBuffSetsItsValueOrChangesTheBoard) {
  struct Case {
    League_Buff buff;
    std::function<void(Ingame_Manager&, LeagueBuffs&)> check;
  };
  using B = League_Buff;
  const Case cases[] = {
      {B::BUFF_ATTACK_SPEED,
       [](Ingame_Manager& h, LeagueBuffs& t) {
         EXPECT_EQ(t.Tiles(Tile_Type::Tile_SpeedBuff), 5);
         EXPECT_FLOAT_EQ(h.Buff_4_Speed, 0.7f);
       }},
      {B::BUFF_ATTACK_RANGE,
       [](Ingame_Manager&, LeagueBuffs& t) { EXPECT_EQ(t.Tiles(Tile_Type::Tile_RangeBuff), 5); }},
      {B::BUFF_ATTACK_DAMAGE,
       [](Ingame_Manager& h, LeagueBuffs& t) {
         EXPECT_EQ(t.Tiles(Tile_Type::Tile_PowerBuff), 5);
         EXPECT_FLOAT_EQ(h.Buff_League_Power, 1.3f);
       }},
      {B::BUFF_SKILL_COUNT,
       [](Ingame_Manager& h, LeagueBuffs&) { EXPECT_EQ(h.Buff_8_SkillCut, 2); }},
      {B::BUFF_ODD_BUF_EVEN_NUF,
       [](Ingame_Manager& h, LeagueBuffs&) {
         EXPECT_FLOAT_EQ(h.Buff_3_OddAtt, 1.5f);
         EXPECT_FLOAT_EQ(h.Buff_2_EvenAtt, 0.7f);
       }},
      {B::BUFF_EVEN_BUF_ODD_NUF,
       [](Ingame_Manager& h, LeagueBuffs&) {
         EXPECT_FLOAT_EQ(h.Buff_2_EvenAtt, 1.5f);
         EXPECT_FLOAT_EQ(h.Buff_3_OddAtt, 0.7f);
       }},
      {B::BUFF_PERCENT_DAMAGE,
       [](Ingame_Manager& h, LeagueBuffs&) {
         EXPECT_FLOAT_EQ(h.Buff_League_Critical_Per, 10.0f);
         EXPECT_FLOAT_EQ(h.Buff_League_Critical_Dmg, 2.0f);
       }},
      {B::BUFF_PLUS_SOUL,
       [](Ingame_Manager& h, LeagueBuffs&) { EXPECT_FLOAT_EQ(h.Buff_League_AddSoul_Per, 1.3f); }},
      {B::BUFF_TWO_STAR,
       [](Ingame_Manager& h, LeagueBuffs&) { EXPECT_FLOAT_EQ(h.Buff_7_PowerSpwan, 20.0f); }},
      {B::BUFF_POWER_LEVELUP,
       [](Ingame_Manager& h, LeagueBuffs&) {
         for (int power : h.Deck_Power) EXPECT_EQ(power, 2);
       }},
      {B::BUFF_DEATCOUNT_PLUS,
       [](Ingame_Manager& h, LeagueBuffs&) {
         EXPECT_EQ(h.League_Max_HP + h.Buff_League_DeathCount, 55);
         EXPECT_TRUE(h.LeagueBuff_Ctr->DeathCountPlus_UI->ActiveSelf());
       }},
      {B::BUFF_PUWERUP_SALE,
       [](Ingame_Manager& h, LeagueBuffs&) {
         EXPECT_FLOAT_EQ(h.Buff_League_Upgrade_Discount, 0.9f);
       }},
      {B::BUFF_TOWER_SHIELD,
       [](Ingame_Manager& h, LeagueBuffs&) { EXPECT_TRUE(h.Buff_League_Shield); }},
      {B::BUFF_SPAWN_LOCK,
       [](Ingame_Manager& h, LeagueBuffs&) {
         EXPECT_FLOAT_EQ(h.Buff_League_Spawn_Lock_CoolTime, 20.0f);
         EXPECT_FLOAT_EQ(h.Buff_League_Spawn_Lock_Timer, 1.0f);
       }},
      {B::BUFF_SWAMP_PLACE,
       [](Ingame_Manager& h, LeagueBuffs&) {
         int placed = 0;
         for (const auto& swamp : h.Swamp_Ctr->Swamp_List) placed += swamp && swamp->Use;
         EXPECT_EQ(placed, 5);
       }},
      {B::BUFF_FIRE_PLACE,
       [](Ingame_Manager&, LeagueBuffs&) {
         int burning = 0;
         for (const auto& fire : GroundFire_Ctr::inst->GroundFire_List)
           burning += fire && fire->Use;
         EXPECT_EQ(burning, 5);
       }},
      {B::BUFF_FIRE_ATTACK,
       [](Ingame_Manager& h, LeagueBuffs&) { EXPECT_TRUE(h.Goal->bFireLine); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.buff));
    Enter();
    Apply(c.buff);
    Run(0.5f);
    c.check(*hub, *this);
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LeagueBuffs, TheTimedBuffsStrikeOnTheirBeat) {
  // The guardian's sword takes the weakest monster every 17.28 s: kills without a unit.
  Enter();
  Apply(League_Buff::BUFF_GOD_SWARD);
  Run(36.0f);
  EXPECT_GE(hub->KillCount, 1);

  // A meteor every 20 s hits every monster on the road.
  Enter();
  Apply(League_Buff::BUFF_METEOR);
  Run(19.0f);
  EXPECT_FALSE(AnyHurt());
  Run(2.7f);  // 21.7 s: the meteor has landed, and its ring spreads
  EXPECT_TRUE(hub->LeagueBuff_Ctr->MeteorEnd_Object->ActiveSelf());
  Run(0.8f);
  EXPECT_TRUE(AnyHurt());
  EXPECT_FALSE(hub->LeagueBuff_Ctr->MeteorEnd_Object->ActiveSelf());

  // A mine warning after 10 s, the mine at 11 s.
  Enter();
  Apply(League_Buff::BUFF_MINE);
  Run(10.8f);
  EXPECT_EQ(InUse(Skill_Ctr::inst->League_Mine_List), 0);
  Run(1.0f);
  EXPECT_EQ(InUse(Skill_Ctr::inst->League_Mine_List), 1);

  // The gate shuts for a second after every 20 s of spawning; its marker shows, then goes.
  Enter();
  Apply(League_Buff::BUFF_SPAWN_LOCK);
  engine::Object* gate = hub->LeagueBuff_Ctr->SpawnLock_Object.Get();
  ASSERT_TRUE(gate);
  bool shown = false;
  for (float t = 0.0f; t < 30.0f; t += kFrame) {
    Run(kFrame);
    shown = shown || gate->ActiveSelf();
  }
  EXPECT_TRUE(shown);
  EXPECT_FALSE(gate->ActiveSelf());
  EXPECT_FALSE(hub->LeagueBuff_Ctr->LockState);
}

TEST_F(LeagueBuffs, ABlizzardBlowsFiveSecondsInEveryFifteenAndSlowsTheRoad) {
  Enter();
  engine::Object* blizzard = hub->LeagueBuff_Ctr->Blizzard_Object.Get();
  ASSERT_TRUE(blizzard);
  Apply(League_Buff::BUFF_BLIZZARD);
  Run(14.8f);
  EXPECT_FALSE(blizzard->ActiveSelf());
  Run(0.5f);
  ASSERT_TRUE(blizzard->ActiveSelf());
  Run(1.0f);
  // Every monster walking the road meanwhile is caught, tinted and slowed.
  ASSERT_FALSE(hub->Monster_Ctr->listLiveMonsters.empty());
  for (const auto& monster : hub->Monster_Ctr->listLiveMonsters)
    EXPECT_FLOAT_EQ(monster->SwampSpeed, 0.3f);
  Run(3.8f);  // 20.1 s: it has gone, and the road is back to speed
  EXPECT_FALSE(blizzard->ActiveSelf());
  for (const auto& monster : hub->Monster_Ctr->listLiveMonsters)
    EXPECT_FLOAT_EQ(monster->SwampSpeed, 1.0f);
  Run(10.0f);  // 30.1 s: the next one
  EXPECT_TRUE(blizzard->ActiveSelf());
  // The end of the run stops the cycle; a blizzard that blows finishes by itself.
  hub->LeagueBuff_Ctr->StopBuffs();
  Run(20.0f);
  EXPECT_FALSE(blizzard->ActiveSelf());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
