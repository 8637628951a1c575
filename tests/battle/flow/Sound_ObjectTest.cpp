#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/flow/BGM_Manager.h"
#include "battle/flow/Sound_1_Manager.h"
#include "battle/flow/Sound_2_Manager.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/flow/Sound_Object.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/World.h"

namespace {

// The game's real sounds: every slot of every player has one, and none is silent or clips.
TEST(Sound_ObjectTest, EverySlotHasASoundThatNeitherClipsNorIsSilent) {
  engine::ManualClock clock;
  engine::World world{clock};
  Create_Sound_Object(world);
  ASSERT_TRUE(BGM_Manager::inst && Sound_1_Manager::inst && Sound_2_Manager::inst &&
              Sound_3_Manager::inst);
  EXPECT_TRUE(BGM_Manager::inst->Source->Loop());
  EXPECT_FALSE(Sound_1_Manager::inst->Source->Loop());

  const std::pair<Sound_Player*, int> players[] = {
      {BGM_Manager::inst.Get(), BGM_Manager::kSlotCount},
      {Sound_1_Manager::inst.Get(), Sound_1_Manager::kSlotCount},
      {Sound_2_Manager::inst.Get(), Sound_2_Manager::kSlotCount},
      {Sound_3_Manager::inst.Get(), Sound_3_Manager::kSlotCount}};
  size_t sounds = 0;
  for (auto [player, slots] : players) {
    ASSERT_EQ(player->Clip_List.size(), static_cast<size_t>(slots));
    for (int slot = 0; slot < slots; ++slot) {
      const auto& clip = player->Clip_List[slot];
      ASSERT_NE(clip, nullptr) << player->object().Name() << " slot " << slot;
      SCOPED_TRACE(clip->Name());
      int peak = 0;
      for (int16_t s : clip->Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
      EXPECT_LT(peak, 32000);  // headroom left for sounds that overlap
      EXPECT_GT(peak, 3000);
      ++sounds;
    }
  }
  EXPECT_EQ(sounds, 17u + 60u + 47u + 35u);
  // Each slot has its own sound: the library holds no more and no fewer than the slots need.
  EXPECT_EQ(Game_Sounds().Names().size(), sounds);
}

}  // namespace
