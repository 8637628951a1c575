// The lobby's energy counter against the cap it refills to.
#include <gtest/gtest.h>

#include "core/ServerTime.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "economy/UI_Energy.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"

namespace {

TEST(EnergyCounter, RefillsUpToACapLiftedWhileTheLobbyIsOpen) {
  engine::ManualClock clock;
  engine::World world(clock);
  UI_Energy* counter = nullptr;
  // Scene 0 stays empty and scene 1 creates the counter, so the profile below is already filled in
  // when the counter first runs.
  world.SetSceneList(
      {[](engine::World&) {},
       [&](engine::World& w) { counter = &w.CreateObject("Energy").AddComponent<UI_Energy>(); }});
  engine::Object& managers = world.CreateObject("Managers");
  // The managers must outlive LoadScene, because the test goes on using the data and player
  // references after it.
  world.DontDestroyOnLoad(managers);
  Data_Manager& data = managers.AddComponent<Data_Manager>();
  Player_Manager& player = managers.AddComponent<Player_Manager>();
  player.SetDefaultInfo();
  player.Energy = 20;
  player.Time_UseEnergy = ServerTime::Parse_ToString(0);
  world.LoadScene(1);
  world.Tick(1.0 / 60);
  ASSERT_TRUE(counter);
  ASSERT_TRUE(counter->CheckTimer);

  // The all-in-one pass lifts the cap without an event of its own.
  player.VIP = true;
  player.SetMaxEnergyCount();
  ASSERT_EQ(data.MAX_ENERGY_COUNT, 50);
  // One more energy gives 30, still under the raised cap of 50, so the countdown has to keep
  // running.
  player.Energy = 29;
  player.AddEnergy(1);
  EXPECT_TRUE(counter->CheckTimer) << "30 of 50 still refills";
  // 30 + 30 would be 60; the total is held at 50, and reaching the cap ends the countdown.
  player.AddEnergy(30);
  EXPECT_EQ(player.Energy, 50);
  EXPECT_FALSE(counter->CheckTimer);
}

}  // namespace
