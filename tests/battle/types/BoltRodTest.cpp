// Lightning rods: planting marks the tile, strikes pick the nearest monster anew, and a rod that
// was never planted leaves the board alone.
#include <gtest/gtest.h>

#include "battle/board/Effect_Explosion.h"
#include "battle/types/Types_Fixture.h"
#include "battle/units/Bolt_Rod.h"
#include "battle/units/Unit_Catalog.h"

class BoltRodTest : public Types_Fixture {
 protected:
  // The rod is only built and moved onto the tile's position here. The board does not mark the
  // tile until the test calls SetRod, which the last test relies on for its spare rod.
  Bolt_Rod& MakeRod(int tile) {
    engine::Object& object = BuildBoltRod(world);
    object.SetPosition(board->GetTilePos(0, tile));
    return *object.GetComponent<Bolt_Rod>();
  }
};

TEST_F(BoltRodTest, APlantedRodStrikesTheNearestMonsterHiddenOrNotEverySecond) {
  hub->bStartWave = true;
  Bolt_Rod& rod = MakeRod(6);
  const glm::vec3 at = rod.object().Position();
  Hit_Monster& far = MakeMonster(at + glm::vec3(2.0f, 0, 0));
  Hit_Monster& near = MakeMonster(at + glm::vec3(0, 1.0f, 0));
  near.Hide = true;
  // At 0.3 this is the closest monster of the three, but it is off screen and must be passed over.
  // The strike then goes to near at 1.0 although Hide is set, and not to far at 2.0.
  Hit_Monster& off = MakeMonster(at + glm::vec3(0.3f, 0, 0), false);
  rod.SetRod(0, 6, 25.0f, 3.0f, 1.2f);
  EXPECT_TRUE(board->GetCheckBoltRod(0, 6));
  Run(0.15);
  EXPECT_FLOAT_EQ(near.taken, 25.0f);
  EXPECT_EQ(near.booked, 0.0f) << "a rod books nothing ahead";
  EXPECT_EQ(far.hits + off.hits, 0);
  EXPECT_TRUE(rod.Bullet->ActiveSelf());
  Run(0.5);
  EXPECT_FALSE(rod.Bullet->ActiveSelf()) << "the bolt fades";
  near.InScreen = false;
  // This brings the clock to 1.25 s, past the second strike. With near off screen, far is the
  // closest one left.
  Run(0.6);
  EXPECT_EQ(far.hits, 1) << "a new target for each strike";
}

TEST_F(BoltRodTest, APlacedBetweenWavesRodWaitsAndADisabledRodFreesItsTile) {
  hub->bStartWave = false;
  Bolt_Rod& rod = MakeRod(6);
  Hit_Monster& monster = MakeMonster(rod.object().Position() + glm::vec3(1, 0, 0));
  rod.SetRod(0, 6, 10.0f, 3.0f, 1.2f);
  Run(0.5);
  EXPECT_EQ(monster.hits, 0);
  rod.Start_Shot();
  Run(0.15);
  EXPECT_EQ(monster.hits, 1);
  rod.DisableRod();
  EXPECT_FALSE(board->GetCheckBoltRod(0, 6));
  // 1.5 s is longer than the one second between strikes, so a rod still running would have hit
  // again.
  Run(1.5);
  EXPECT_EQ(monster.hits, 1);
}

TEST_F(BoltRodTest, ARodNeverPlantedTouchesNoTile) {
  Bolt_Rod& planted = MakeRod(6);
  planted.SetRod(0, 6, 10.0f, 3.0f, 1.0f);
  Bolt_Rod& spare = MakeRod(6);  // still pointing at tile 6's indices it never took
  spare.TileIdx = 6;
  spare.ZoneIdx = 0;
  spare.DisableRod();
  world.Destroy(spare.object());
  Frame();
  // The tile must stay marked after the spare was both disabled and destroyed, because the mark
  // belongs to the planted rod.
  EXPECT_TRUE(board->GetCheckBoltRod(0, 6));
  world.Destroy(planted.object());
  Frame();
  EXPECT_FALSE(board->GetCheckBoltRod(0, 6));
}
