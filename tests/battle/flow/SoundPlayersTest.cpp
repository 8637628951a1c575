/*
 * Checks the music player and the three effect players: which slot each call plays, what it cuts,
 * and what mute, scene loads and a second sound object do to them. Each test builds the sound
 * object and then reaches the players through their static inst, so the fixture must have
 * installed the preferences first, as they are read at creation. Clips are compared by address and
 * positions by Time, which tells a restarted sound from one that played on. The clock is manual,
 * except where a test waits for the sound thread to render.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "battle/flow/BGM_Manager.h"
#include "battle/flow/Sound_1_Manager.h"
#include "battle/flow/Sound_2_Manager.h"
#include "battle/flow/Sound_3_Manager.h"
#include "data/Player_Manager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "platform/Preferences.h"

namespace {

using engine::AudioClip;

// Every slot gets its own one-second clip, so a test can tell which slot plays and where.
template <class Player>
Player& AddPlayer(engine::World& world, engine::Object& root, const char* name, int slots,
                  bool loop) {
  // The source is added before the player that uses it. The clips fill exactly the given number of
  // slots, so a call to any valid slot finds one; their names, such as BGM_5, give player and
  // slot.
  engine::Object& object = world.CreateObject(name, &root);
  object.AddComponent<engine::AudioSource>().SetLoop(loop);
  auto& player = object.AddComponent<Player>();
  for (int i = 0; i < slots; ++i)
    player.Clip_List.push_back(std::make_shared<AudioClip>(
        fmt::format("{}_{}", name, i), std::vector<int16_t>(AudioClip::kSampleRate, 1)));
  return player;
}

// Members are built in the order they are declared, so the clock stands before the world that is
// made from it. The profile lives on an object of its own, which lets a test remove it while the
// players stay.
class SoundPlayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Preferences::Install(&preferences);
    world.SetErrorHandler([this](const std::string& e) { errors.push_back(e); });
    player_profile = &world.CreateObject("Player").AddComponent<Player_Manager>();
  }
  void TearDown() override { platform::Preferences::Install(nullptr); }

  void BuildSoundObject() {
    // All four players share one root, as siblings. Only the music source loops; a looping effect
    // would never end by itself.
    world.Instantiate([](engine::World& w) -> engine::Object& {
      engine::Object& root = w.CreateObject("Sound");
      AddPlayer<BGM_Manager>(w, root, "BGM", BGM_Manager::kSlotCount, true);
      AddPlayer<Sound_1_Manager>(w, root, "S1", Sound_1_Manager::kSlotCount, false);
      AddPlayer<Sound_2_Manager>(w, root, "S2", Sound_2_Manager::kSlotCount, false);
      AddPlayer<Sound_3_Manager>(w, root, "S3", Sound_3_Manager::kSlotCount, false);
      return root;
    });
  }
  // Frames of at most 0.05 s (the world caps a frame at 0.1 s).
  void Frame(double seconds) {
    // The step is not exact in binary, so the tiny bound keeps a rounding remainder from adding
    // one more frame. Frame(0.25) gives five ticks of 0.05.
    for (; seconds > 1e-9; seconds -= 0.05) world.Tick(std::min(seconds, 0.05));
  }

  static engine::AudioSource& Music() { return *BGM_Manager::inst->Source; }
  static const AudioClip* MusicSlot(int slot) { return BGM_Manager::inst->Clip_List[slot].get(); }
  static engine::AudioSource& Effects1() { return *Sound_1_Manager::inst->Source; }
  static const AudioClip* Effect1Slot(int slot) {
    return Sound_1_Manager::inst->Clip_List[slot].get();
  }

  platform::Preferences preferences{std::filesystem::path{}};
  engine::ManualClock clock;
  engine::World world{clock};
  std::vector<std::string> errors;
  Player_Manager* player_profile = nullptr;
};

TEST_F(SoundPlayersTest, HitSoundsAreLimitedToOnePerCooldownOfRealTime) {
  BuildSoundObject();
  auto& s1 = *Sound_1_Manager::inst;
  for (float scale : {1.0f, 0.0f}) {  // a paused game still lets the cool-down run out
    SCOPED_TRACE(scale);
    world.SetTimeScale(scale);
    Frame(0.1);  // any earlier cool-down is over
    s1.S1_Monster_Hit();
    const AudioClip* first = Effects1().Clip();
    EXPECT_TRUE(first == Effect1Slot(15) || first == Effect1Slot(57));
    Frame(0.03);
    // A copy of the generator as it stands before the silent hit. Drawing from this copy and from
    // a second one taken afterwards compares the two states without advancing the world's own
    // generator.
    engine::Random before = world.random();
    s1.S1_Monster_Hit();  // silent: no restart and no random draw
    EXPECT_NEAR(Effects1().Time(), 0.03, 1e-6);
    EXPECT_EQ(before.NextU32(), engine::Random(world.random()).NextU32());
    Frame(0.03);
    s1.S1_Monster_Hit();
    // The cool-down lies between 0.03 s, where the hit was silent, and 0.06 s, where this one
    // starts its clip from the beginning.
    EXPECT_EQ(Effects1().Time(), 0.0);
  }
  // Both hit clips turn up over many plays.
  std::set<const AudioClip*> heard;
  // The 0.06 s between plays is past the cool-down, so all 40 hits sound and each draws a clip.
  for (int i = 0; i < 40; ++i, Frame(0.06)) {
    s1.S1_Monster_Hit();
    heard.insert(Effects1().Clip());
  }
  EXPECT_EQ(heard, (std::set<const AudioClip*>{Effect1Slot(15), Effect1Slot(57)}));
}

TEST_F(SoundPlayersTest, BossMusicIsNotRestartedAndReturnsToThePartsMusic) {
  BuildSoundObject();
  auto& bgm = *BGM_Manager::inst;
  // The return reads the part from the profile, so it has to be set before the calls below.
  player_profile->SelectPart = 3;
  bgm.Play_Part3_BGM();
  Frame(0.5);
  bgm.Play_Ingame_Return_BGM();  // a wave start during the part's music changes nothing
  // A restart would have put the position back to 0; 0.5 shows that the same play went on.
  EXPECT_NEAR(Music().Time(), 0.5, 1e-6);

  bgm.Play_Boss_BGM();
  Frame(0.25);
  bgm.Play_Boss_BGM();
  EXPECT_EQ(Music().Clip(), MusicSlot(9));
  EXPECT_NEAR(Music().Time(), 0.25, 1e-6);

  // With the boss's music on, the same call now does change the clip: part 3 has its music in slot
  // 7, which starts from the beginning.
  bgm.Play_Ingame_Return_BGM();
  EXPECT_EQ(Music().Clip(), MusicSlot(7));
  EXPECT_EQ(Music().Time(), 0.0);
}

TEST_F(SoundPlayersTest, ReturnPicksTheMusicOfEachPartAndIgnoresOtherParts) {
  BuildSoundObject();
  auto& bgm = *BGM_Manager::inst;
  // Pairs of part and the slot expected after the return. Slot 9 is the boss music, so for parts
  // 0, 6 and 10001 the return leaves it playing.
  const std::pair<int, int> cases[] = {{1, 5},  {2, 6}, {3, 7}, {4, 15},
                                       {5, 16}, {0, 9}, {6, 9}, {10001, 9}};
  for (auto [part, slot] : cases) {
    SCOPED_TRACE(part);
    player_profile->SelectPart = part;
    // Puts the boss music on again in every round; the return acts only from there, and the slot
    // of the last case would otherwise remain.
    bgm.Play_Boss_BGM();
    bgm.Play_Ingame_Return_BGM();
    EXPECT_EQ(Music().Clip(), MusicSlot(slot));
    EXPECT_TRUE(Music().IsPlaying());
  }
  // Without a profile the boss music plays on as well.
  world.Destroy(player_profile->object());
  // Lets a frame pass so that the destroyed profile is really gone before the return looks for it.
  Frame(0.1);
  bgm.Play_Ingame_Return_BGM();
  EXPECT_EQ(Music().Clip(), MusicSlot(9));
}

// A music loop kept only while it plays, rendered on the sound thread when first wanted.
std::shared_ptr<const AudioClip> RenderedLoop(const char* name) {
  return std::make_shared<AudioClip>(
      name, [] { return std::vector<int16_t>(AudioClip::kSampleRate, 7); },
      AudioClip::Keep::kWhileWanted);
}

bool RenderedInTime(const AudioClip& clip) {
  // Waits up to 5 s of real time, 500 sleeps of 10 ms, because the render runs on another thread
  // that the manual clock does not move. A render that never comes gives false.
  for (int i = 0; i < 500 && !clip.Ready(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return clip.Ready();
}

TEST_F(SoundPlayersTest, ReadiedMusicStartsAtOnceAndIsHeldOnlyUntilMusicPlays) {
  if (!engine::AudioDevice::Instance().Available()) GTEST_SKIP() << "no sound device";
  BuildSoundObject();
  auto& bgm = *BGM_Manager::inst;
  // Only these slots become rendered loops; the main music in slot 1 stays a plain clip that needs
  // no render.
  for (int slot : {5, 6, 9})
    bgm.Clip_List[slot] = RenderedLoop(fmt::format("loop_{}", slot).c_str());
  // The list goes on owning the clips, so these references stay valid when a clip's samples are
  // dropped; Ready tells whether the samples are there.
  const AudioClip& part1 = *bgm.Clip_List[5];
  const AudioClip& part2 = *bgm.Clip_List[6];
  const AudioClip& boss = *bgm.Clip_List[9];
  player_profile->SelectPart = 1;

  // A part without battle music readies nothing; readying another part lets the first go.
  bgm.Ready_Part_BGM(0);
  bgm.Ready_Part_BGM(2);
  ASSERT_TRUE(RenderedInTime(part2));
  bgm.Ready_Part_BGM(1);
  // Only one readied part is held at a time: asking for part 1 gave up part 2, although it had
  // finished rendering and never played.
  EXPECT_FALSE(part2.Ready());
  ASSERT_TRUE(RenderedInTime(part1));
  bgm.Play_Part1_BGM();
  EXPECT_TRUE(Music().IsPlaying());
  // Waiting would be true if the music had been started before its samples were there; readying it
  // ahead avoids that gap.
  EXPECT_FALSE(Music().Waiting());

  // The boss's music likewise; once the part's music is back, the boss's samples go.
  bgm.Ready_Boss_BGM();
  ASSERT_TRUE(RenderedInTime(boss));
  bgm.Play_Boss_BGM();
  EXPECT_FALSE(Music().Waiting());
  // Nothing holds the part's loop once the boss music has replaced it, so its samples go and the
  // return has to render them again.
  EXPECT_FALSE(part1.Ready());
  // If this call kept a hold of its own, the boss's samples would survive the return and the check
  // on them below would fail.
  bgm.Ready_Boss_BGM();  // while it plays: nothing more is held
  bgm.Play_Ingame_Return_BGM();
  EXPECT_EQ(Music().Clip(), &part1);
  EXPECT_FALSE(boss.Ready());

  // Readied but never played: the next music lets it go.
  bgm.Ready_Boss_BGM();
  ASSERT_TRUE(RenderedInTime(boss));
  bgm.Play_Main_BGM();
  EXPECT_FALSE(boss.Ready());
  EXPECT_FALSE(part1.Ready());
  EXPECT_TRUE(errors.empty());
}

TEST_F(SoundPlayersTest, ExclusiveCutsOnlyTheSamePlayersExclusiveSound) {
  BuildSoundObject();
  Sound_2_Manager::inst->S2_Tower_Create();
  Sound_1_Manager::inst->S1_Boss_1_1_Skill();
  Sound_1_Manager::inst->S1_Monster_Hit();
  // Moves all three sounds off their start, so a sound that was cut and replaced reads 0 and one
  // left alone reads 0.1.
  Frame(0.1);
  Sound_1_Manager::inst->S1_Monster_Dead();
  EXPECT_EQ(Effects1().Clip(), Effect1Slot(16));
  EXPECT_EQ(Effects1().Time(), 0.0);
  // The boss skill in slot 37 is a one-shot and plays on beside the exclusive sound that has just
  // replaced the hit.
  EXPECT_EQ(Effects1().PlayingOneShots(), (std::vector<const AudioClip*>{Effect1Slot(37)}));
  auto& s2 = *Sound_2_Manager::inst->Source;
  EXPECT_EQ(s2.Clip(), Sound_2_Manager::inst->Clip_List[0].get());
  EXPECT_NEAR(s2.Time(), 0.1, 1e-6);
}

TEST_F(SoundPlayersTest, JinglesStopTheMusicExceptTheStartBuffWhichPlaysOver) {
  BuildSoundObject();
  auto& bgm = *BGM_Manager::inst;
  bgm.Play_Part1_BGM();
  bgm.Play_StartBuff_BGM();
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_EQ(Music().Clip(), MusicSlot(5));
  EXPECT_EQ(Music().PlayingOneShots(), (std::vector<const AudioClip*>{MusicSlot(2)}));

  bgm.Play_WinResult_BGM();
  EXPECT_FALSE(Music().IsPlaying());
  // No time has passed since the start-buff jingle began, so finding slot 3 alone means the win
  // jingle cut it as well as the music.
  EXPECT_EQ(Music().PlayingOneShots(), (std::vector<const AudioClip*>{MusicSlot(3)}));

  // The scene changer's stop ends the jingle too; the loading jingle follows alone.
  bgm.BGM_Stop();
  bgm.Play_Loading_BGM();
  EXPECT_EQ(Music().PlayingOneShots(), (std::vector<const AudioClip*>{MusicSlot(8)}));
}

TEST_F(SoundPlayersTest, MutedMusicGoesOnWhereItHadGot) {
  BuildSoundObject();
  auto& bgm = *BGM_Manager::inst;
  bgm.Play_Main_BGM();
  Frame(0.25);
  bgm.Mute_On();
  Frame(0.25);
  EXPECT_TRUE(Music().Mute());
  EXPECT_TRUE(Music().IsPlaying());
  bgm.Mute_Off();
  EXPECT_FALSE(Music().Mute());
  // The 0.25 s before the mute and the 0.25 s during it both count: muting silences the source but
  // does not pause it.
  EXPECT_NEAR(Music().Time(), 0.5, 1e-6);
}

TEST_F(SoundPlayersTest, PreferencesMuteMusicAndEffectsSeparatelyAtCreation) {
  // A stored true means muted. "Music" is left unset, and the music therefore starts audible.
  preferences.SetBool("Sound", true);
  BuildSoundObject();
  EXPECT_FALSE(Music().Mute());
  EXPECT_TRUE(Effects1().Mute());
  EXPECT_TRUE(Sound_2_Manager::inst->Source->Mute());
  EXPECT_TRUE(Sound_3_Manager::inst->Source->Mute());
  preferences.SetBool("Sound", false);  // read once: a later change does not reach them
  Frame(0.1);
  EXPECT_TRUE(Effects1().Mute());
}

TEST_F(SoundPlayersTest, SecondSoundObjectRemovesItsPlayersAndTheFirstPlaysOn) {
  BuildSoundObject();
  BGM_Manager* first = BGM_Manager::inst.Get();
  first->Play_Main_BGM();
  // The mute marks the first player's state; a newcomer taking over would replace it with what the
  // preferences say.
  first->Mute_On();
  BuildSoundObject();  // with "Music" unset it would unmute, were it to take over
  Frame(0.1);
  EXPECT_EQ(BGM_Manager::inst.Get(), first);
  EXPECT_TRUE(Music().Mute());
  EXPECT_EQ(Music().Clip(), MusicSlot(1));
  EXPECT_EQ(world.FindComponent<BGM_Manager>(), first);
  // Counts through the players' common base class: four are left, where eight would mean the
  // second object kept its own.
  int players = 0;
  for (engine::Component* c : world.AllComponents())
    if (dynamic_cast<Sound_Player*>(c)) ++players;
  EXPECT_EQ(players, 4);

  // The players survive a scene change.
  world.SetSceneList({[](engine::World&) {}, [](engine::World&) {}});
  world.LoadScene(1);
  Frame(0.1);
  EXPECT_EQ(BGM_Manager::inst.Get(), first);
}

TEST_F(SoundPlayersTest, ShortClipListIsReportedNotPlayed) {
  BuildSoundObject();
  // Leaves slots 0 to 9, so the sound below asks for slot 34 beyond the end. It must reach the
  // error handler once, naming the slot, and play nothing.
  Sound_3_Manager::inst->Clip_List.resize(10);
  Sound_3_Manager::inst->S3_Gurdian_Hit();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("slot 34"), std::string::npos);
  EXPECT_TRUE(Sound_3_Manager::inst->Source->PlayingOneShots().empty());
}

TEST_F(SoundPlayersTest, MethodsAreReachableByName) {
  BuildSoundObject();
  EXPECT_TRUE(BGM_Manager::inst->CallByName("Play_Boss_BGM"));
  EXPECT_EQ(Music().Clip(), MusicSlot(9));
  EXPECT_TRUE(Sound_2_Manager::inst->CallByName("S2_Ingame_Countdown"));
  EXPECT_EQ(Sound_2_Manager::inst->Source->PlayingOneShots().size(), 1u);
  // HasMethod only asks whether the name is known and plays nothing, so an unknown name can be
  // tried too.
  EXPECT_TRUE(Sound_3_Manager::inst->HasMethod("S3_Meteo_Start"));
  EXPECT_TRUE(Sound_1_Manager::inst->HasMethod("Sound_Stop"));
  EXPECT_FALSE(Sound_1_Manager::inst->HasMethod("S1_Nothing"));
}

}  // namespace
