/*
 * Builds the sound object: a root with one child for each of the four players, where a child holds
 * an audio source, a player and that player's clips. The arrays give the clip names in slot order,
 * and AddPlayer looks each one up in the library and appends it, so array position becomes slot
 * number. The library is a single shared instance that reads its two files on first use.
 * Create_Sound_Object first queues a few clips for rendering in the background and then builds the
 * tree.
 */
#include "battle/flow/Sound_Object.h"

#include <array>
#include <string_view>

#include "battle/flow/BGM_Manager.h"
#include "battle/flow/Sound_1_Manager.h"
#include "battle/flow/Sound_2_Manager.h"
#include "battle/flow/Sound_3_Manager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/World.h"

namespace {

// The sound of each slot, by name in assets/audio. A slot's sound is named after the method
// that plays it; the hit sound has two.
constexpr std::array<std::string_view, BGM_Manager::kSlotCount> kMusicClips{
    "Play_Title_BGM",     "Play_Main_BGM",       "Play_StartBuff_BGM",
    "Play_WinResult_BGM", "Play_LoseResult_BGM", "Play_Part1_BGM",
    "Play_Part2_BGM",     "Play_Part3_BGM",      "Play_Loading_BGM",
    "Play_Boss_BGM",      "Play_CutScene_BGM",   "Play_League1_BGM",
    "Play_League2_BGM",   "Play_League3_BGM",    "Play_League_NewRecord_BGM",
    "Play_Part4_BGM",     "Play_Part5_BGM"};
// Position decides the slot, not the grouping of names: S1_Monster_Hit is slot 15 while
// S1_Monster_Hit_2 is slot 57. New names belong at the end, since inserting one in the middle
// moves every later sound up a slot.
constexpr std::array<std::string_view, Sound_1_Manager::kSlotCount> kSound1Clips{
    "S1_LoaddingbarEffect",
    "S1_Title_Text",
    "S1_Title_PartMove",
    "S1_Title_PartOpen",
    "S1_Title_PartSelect",
    "S1_Common_Btn",
    "S1_Common_Button_Btn",
    "S1_Common_CardSelect",
    "S1_Common_PopOn",
    "S1_Common_PopOff",
    "S1_Result_Common_Card",
    "S1_Result_Common_Coin",
    "S1_Result_Common_Coin_Count",
    "S1_StartBuff",
    "S1_Tower_Att",
    "S1_Monster_Hit",
    "S1_Monster_Dead",
    "S1_Result_Clear",
    "S1_Result_Fail",
    "S1_Result_Dia",
    "S1_Result_Star",
    "S1_Result_Wave",
    "S1_Result_WaveCount",
    "S1_Result_Gold",
    "S1_Deck_Gage",
    "S1_Deck_Appear",
    "S1_Deck_Reault",
    "S1_Deck_Text_Common",
    "S1_Deck_Text_Current",
    "S1_Deck_Text_Result",
    "S1_Deck_TextLevel",
    "S1_GetCard_Loop",
    "S1_Package_Deck",
    "S1_Package_Dia",
    "S1_Package_Gold",
    "S1_Package_Key",
    "S1_Package_Item",
    "S1_Boss_1_1_Skill",
    "S1_Boss_1_2_Skill",
    "S1_Boss_1_3_Skill",
    "S1_Boss_1_4_Skill",
    "S1_Boss_1_5_Skill",
    "S1_Boss_2_1_Skill",
    "S1_Boss_2_2_Skill",
    "S1_Boss_2_3_Skill",
    "S1_Boss_2_4_Skill",
    "S1_Boss_2_5_Skill",
    "S1_Boss_3_1_Skill",
    "S1_Boss_3_2_Skill",
    "S1_Boss_3_3_Skill",
    "S1_Boss_3_4_Skill",
    "S1_Boss_3_5_Skill",
    "S1_Boss_3_1_2_Skill",
    "S1_SystemMSG",
    "S1_DeckFinal",
    "S1_Ingame_SoulPiece_Appear",
    "S1_Ingame_SoulPiece_Effect",
    "S1_Monster_Hit_2",
    "S1_Deck_Change",
    "S1_Common_Button_Btn_On"};
// The array size is the player's kSlotCount. One name too many fails to compile, but one too few
// compiles and leaves a blank name at the end, and a name dropped from the middle also shifts
// those after it: without S2_Stage_Noti, slot 3 would play S2_Clear_Noti.
constexpr std::array<std::string_view, Sound_2_Manager::kSlotCount> kSound2Clips{
    "S2_Tower_Create",
    "S2_Tower_Merge",
    "S2_Tower_SkillReady",
    "S2_Stage_Noti",
    "S2_Clear_Noti",
    "S2_Bezier_DiaPop",
    "S2_Bezier_GoldPop",
    "S2_Bezier_EnergyPop",
    "S2_Bezier_DiaGet",
    "S2_Bezier_GoldGet",
    "S2_Bezier_EnergyGet",
    "S2_Ingame_Quest_Open",
    "S2_Ingame_Quest_Success",
    "S2_Ingame_Countdown",
    "S2_BoxOpen_CardAppear",
    "S2_BoxOpen_CardCountLoop",
    "S2_BoxOpen_LegendEffect",
    "S2_BoxOpen_GetCard",
    "S2_BoxOpen_GetCard_L",
    "S2_BoxOpen_Result_Appear",
    "S2_BoxOpen_Result_Card",
    "S2_BoxOpen_CoinLoop",
    "S2_BoxOpen_Appear_DiaBox",
    "S2_BoxOpen_Appear_GoldBox",
    "S2_BoxOpen_Appear_All",
    "S2_BoxOpen_Appear_SoulBox",
    "S2_Card_PowerUp",
    "S2_BoxOpen_All",
    "S2_Common_ButtonOn",
    "S2_FireLine_Shot",
    "S2_FireLine_Hit",
    "S2_Gurdian_Heal",
    "S2_Gurdian_HealMax",
    "S2_TowerSwap",
    "S2_Bezier_SoulPiece",
    "S2_RewardAll",
    "S2_DispatchReward",
    "S2_LeagueEffect_Blizzard",
    "S2_LeagueEffect_CardOpen",
    "S2_LeagueEffect_GodSword",
    "S2_LeagueEffect_Meteor_Bomb",
    "S2_LeagueEffect_Meteor_Start",
    "S2_LeagueEffect_Mine_SetUp",
    "S2_LeagueEffect_Mine_Warning",
    "S2_Ingame_Quest_SuperGravity",
    "S2_LeagueEnd_TimeCount",
    "S2_LeagueEnd_Result"};
// Read row by row, four names to a row: the third row starts at slot 8 (S3_BoltRod_Skill) and the
// last row holds slots 32 to 34.
constexpr std::array<std::string_view, Sound_3_Manager::kSlotCount> kSound3Clips{
    "S3_Tube_Shot",      "S3_Feng_Skill",        "S3_Pete_Skill",      "S3_Vava_Skill",
    "S3_Arron_Skill",    "S3_Baron_Skill",       "S3_Bill_Skill",      "S3_Bolt_Skill",
    "S3_BoltRod_Skill",  "S3_Chen_Skill",        "S3_Frank_MineExplo", "S3_Frank_MineFire",
    "S3_Frank_MineSet",  "S3_Hilda_Skill",       "S3_Jay_Skill",       "S3_Jim_Skill",
    "S3_Kali_SkillFire", "S3_Kali_SkillSet",     "S3_Lava_Change",     "S3_Lay_Skill_Att",
    "S3_Lay_Skill_Shot", "S3_Lulu_Skill",        "S3_Magnet_Skill",    "S3_MuMu_Skill",
    "S3_Neon_Skill",     "S3_Seal_Skill",        "S3_Seal_SkillShot",  "S3_Spark_Skill",
    "S3_Veer_Skill",     "S3_Meteo_Explo",       "S3_Meteo_Start",     "S3_Gurdian_Att",
    "S3_Gurdian_Shield", "S3_Gurdian_Shielding", "S3_Gurdian_Hit"};

// Music repeats (the jingles are one-shots and play once); effects play once.
constexpr float kMusicVolume = 0.8f;
// Shared by all three effect players, so a change here moves them together and shifts their
// balance against the music at 0.8.
constexpr float kEffectVolume = 1.0f;

// N is deduced from the array, so one function serves lists of different lengths. Player must be a
// component with a public Clip_List, as Sound_Player provides.
template <class Player, size_t N>
void AddPlayer(engine::World& world, engine::Object& root, std::string_view name,
               const std::array<std::string_view, N>& clips, bool loop, float volume) {
  // The child's name matters beyond looks: Slot puts it in its error text, for example
  // "Sound_2_Manager has no clip in slot 5".
  engine::Object& object = world.CreateObject(std::string(name), &root);
  // The source is added before the player, because a player takes the source it finds on its own
  // object and adds one only if there is none. In the other order the loop flag and volume could
  // be set on a source the player does not use.
  auto& source = object.AddComponent<engine::AudioSource>();
  source.SetLoop(loop);
  source.SetVolume(volume);
  auto& player = object.AddComponent<Player>();
  const engine::SoundLibrary& library = Game_Sounds();
  // Appending in array order makes clip i land in slot i. The list starts empty on a new player,
  // which this relies on.
  for (std::string_view clip : clips) player.Clip_List.push_back(library.Get(clip));
}

}  // namespace

// Both statics are set up on the first call, in the order written, so the library exists before
// the lambda adds the files to it. Later calls skip both steps and return the same object, and the
// language guarantees that two threads making the first call do not run the setup twice.
engine::SoundLibrary& Game_Sounds() {
  static engine::SoundLibrary library;
  static const bool loaded = [] {
    library.AddFile("audio/music.json");
    library.AddFile("audio/effects.json");
    return true;
  }();
  (void)loaded;
  return library;
}

// May be called more than once. Each call builds a new tree, but the background rendering is
// requested on the first call only, since the static's initializer runs once per process.
engine::Object& Create_Sound_Object(engine::World& world) {
  // The title's sounds are wanted first; the rest render while the player signs in.
  static const bool rendering = [] {
    // These names must match the spelling in the clip arrays exactly, including
    // S1_LoaddingbarEffect. The list affects only when a clip is rendered, as the others render on
    // first play or when readied.
    Game_Sounds().RenderInBackground({"Play_Title_BGM", "S1_Title_Text", "S1_LoaddingbarEffect",
                                      "S1_Common_Btn", "S1_Common_PopOn", "S1_Common_PopOff",
                                      "Play_Loading_BGM", "Play_Main_BGM"});
    return true;
  }();
  (void)rendering;
  // The lambda captures nothing and works on the world passed to it. The root it returns is the
  // parent of the four players' objects, so they can be handled as one.
  return world.Instantiate([](engine::World& w) -> engine::Object& {
    engine::Object& root = w.CreateObject("Sound");
    // Only the music source loops. Passing true for an effect player would make its exclusive
    // sounds, such as slot 0 of Sound_2_Manager, repeat until stopped or replaced.
    AddPlayer<BGM_Manager>(w, root, "BGM_Manager", kMusicClips, true, kMusicVolume);
    AddPlayer<Sound_1_Manager>(w, root, "Sound_1_Manager", kSound1Clips, false, kEffectVolume);
    AddPlayer<Sound_2_Manager>(w, root, "Sound_2_Manager", kSound2Clips, false, kEffectVolume);
    AddPlayer<Sound_3_Manager>(w, root, "Sound_3_Manager", kSound3Clips, false, kEffectVolume);
    return root;
  });
}
