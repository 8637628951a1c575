/*
 * Plays one short sound per method, each method passing a fixed slot number to the shared player
 * code. The number is an index into Clip_List, which AddPlayer in Sound_Object.cpp fills from
 * kSound2Clips, so the numbers here and the order of that array must agree. Slots 0 to 7 go
 * through PlayExclusive and take over the source's clip, while slots 8 to 46 go through
 * PlayOneShot and are layered on top. An empty or out-of-range slot is reported and skipped by
 * Slot, and without a Source nothing is played.
 */
#include "battle/flow/Sound_2_Manager.h"

// The header only declares this static member, and this is its one definition. OnCreated passes it
// on to be claimed, so before the sound object is built there is no player behind it.
engine::Handle<Sound_2_Manager> Sound_2_Manager::inst;

// Pairs a text name with each method so that it can be found by string. The compiler checks the
// method pointers but not the strings, so after a rename a stale string still compiles and the old
// name keeps working while the new one is not found.
ENGINE_METHOD_TABLE(
    Sound_2_Manager, engine::Component, {"Mute_On", &Sound_2_Manager::Mute_On},
    {"Mute_Off", &Sound_2_Manager::Mute_Off}, {"Sound_Stop", &Sound_2_Manager::Sound_Stop},
    {"S2_Tower_Create", &Sound_2_Manager::S2_Tower_Create},
    {"S2_Tower_Merge", &Sound_2_Manager::S2_Tower_Merge},
    {"S2_Tower_SkillReady", &Sound_2_Manager::S2_Tower_SkillReady},
    {"S2_Stage_Noti", &Sound_2_Manager::S2_Stage_Noti},
    {"S2_Clear_Noti", &Sound_2_Manager::S2_Clear_Noti},
    {"S2_Bezier_DiaPop", &Sound_2_Manager::S2_Bezier_DiaPop},
    {"S2_Bezier_GoldPop", &Sound_2_Manager::S2_Bezier_GoldPop},
    {"S2_Bezier_EnergyPop", &Sound_2_Manager::S2_Bezier_EnergyPop},
    {"S2_Bezier_DiaGet", &Sound_2_Manager::S2_Bezier_DiaGet},
    {"S2_Bezier_GoldGet", &Sound_2_Manager::S2_Bezier_GoldGet},
    {"S2_Bezier_EnergyGet", &Sound_2_Manager::S2_Bezier_EnergyGet},
    {"S2_Ingame_Quest_Open", &Sound_2_Manager::S2_Ingame_Quest_Open},
    {"S2_Ingame_Quest_Success", &Sound_2_Manager::S2_Ingame_Quest_Success},
    {"S2_Ingame_Countdown", &Sound_2_Manager::S2_Ingame_Countdown},
    {"S2_BoxOpen_CardAppear", &Sound_2_Manager::S2_BoxOpen_CardAppear},
    {"S2_BoxOpen_CardCountLoop", &Sound_2_Manager::S2_BoxOpen_CardCountLoop},
    {"S2_BoxOpen_LegendEffect", &Sound_2_Manager::S2_BoxOpen_LegendEffect},
    {"S2_BoxOpen_GetCard", &Sound_2_Manager::S2_BoxOpen_GetCard},
    {"S2_BoxOpen_GetCard_L", &Sound_2_Manager::S2_BoxOpen_GetCard_L},
    {"S2_BoxOpen_Result_Appear", &Sound_2_Manager::S2_BoxOpen_Result_Appear},
    {"S2_BoxOpen_Result_Card", &Sound_2_Manager::S2_BoxOpen_Result_Card},
    {"S2_BoxOpen_CoinLoop", &Sound_2_Manager::S2_BoxOpen_CoinLoop},
    {"S2_BoxOpen_Appear_DiaBox", &Sound_2_Manager::S2_BoxOpen_Appear_DiaBox},
    {"S2_BoxOpen_Appear_GoldBox", &Sound_2_Manager::S2_BoxOpen_Appear_GoldBox},
    {"S2_BoxOpen_Appear_All", &Sound_2_Manager::S2_BoxOpen_Appear_All},
    {"S2_BoxOpen_Appear_SoulBox", &Sound_2_Manager::S2_BoxOpen_Appear_SoulBox},
    {"S2_Card_PowerUp", &Sound_2_Manager::S2_Card_PowerUp},
    {"S2_BoxOpen_All", &Sound_2_Manager::S2_BoxOpen_All},
    {"S2_Common_ButtonOn", &Sound_2_Manager::S2_Common_ButtonOn},
    {"S2_FireLine_Shot", &Sound_2_Manager::S2_FireLine_Shot},
    {"S2_FireLine_Hit", &Sound_2_Manager::S2_FireLine_Hit},
    {"S2_Gurdian_Heal", &Sound_2_Manager::S2_Gurdian_Heal},
    {"S2_Gurdian_HealMax", &Sound_2_Manager::S2_Gurdian_HealMax},
    {"S2_TowerSwap", &Sound_2_Manager::S2_TowerSwap},
    {"S2_Bezier_SoulPiece", &Sound_2_Manager::S2_Bezier_SoulPiece},
    {"S2_RewardAll", &Sound_2_Manager::S2_RewardAll},
    {"S2_DispatchReward", &Sound_2_Manager::S2_DispatchReward},
    {"S2_LeagueEffect_Blizzard", &Sound_2_Manager::S2_LeagueEffect_Blizzard},
    {"S2_LeagueEffect_CardOpen", &Sound_2_Manager::S2_LeagueEffect_CardOpen},
    {"S2_LeagueEffect_GodSword", &Sound_2_Manager::S2_LeagueEffect_GodSword},
    {"S2_LeagueEffect_Meteor_Bomb", &Sound_2_Manager::S2_LeagueEffect_Meteor_Bomb},
    {"S2_LeagueEffect_Meteor_Start", &Sound_2_Manager::S2_LeagueEffect_Meteor_Start},
    {"S2_LeagueEffect_Mine_SetUp", &Sound_2_Manager::S2_LeagueEffect_Mine_SetUp},
    {"S2_LeagueEffect_Mine_Warning", &Sound_2_Manager::S2_LeagueEffect_Mine_Warning},
    {"S2_Ingame_Quest_SuperGravity", &Sound_2_Manager::S2_Ingame_Quest_SuperGravity},
    {"S2_LeagueEnd_TimeCount", &Sound_2_Manager::S2_LeagueEnd_TimeCount},
    {"S2_LeagueEnd_Result", &Sound_2_Manager::S2_LeagueEnd_Result})

void Sound_2_Manager::OnCreated() {
  // Hands over this class's own handle together with the object, because the shared creation code
  // cannot know which static field belongs to which player. Clip_List is filled only after
  // AddComponent returns, so no sound should be played from here.
  CreateEffectPlayer(inst, *this);
}

// An exclusive slot swaps the clip of the one source this player has and restarts it. A merge
// (slot 1) right after a summon (slot 0) therefore cuts the summon sound off, and quick repeats
// restart the sound instead of piling up.
void Sound_2_Manager::S2_Tower_Create() {
  PlayExclusive(0);
}
void Sound_2_Manager::S2_Tower_Merge() {
  PlayExclusive(1);
}
void Sound_2_Manager::S2_Tower_SkillReady() {
  PlayExclusive(2);
}
void Sound_2_Manager::S2_Stage_Noti() {
  PlayExclusive(3);
}
void Sound_2_Manager::S2_Clear_Noti() {
  PlayExclusive(4);
}
void Sound_2_Manager::S2_Bezier_DiaPop() {
  PlayExclusive(5);
}
void Sound_2_Manager::S2_Bezier_GoldPop() {
  PlayExclusive(6);
}
void Sound_2_Manager::S2_Bezier_EnergyPop() {
  PlayExclusive(7);
}
// From here on sounds are one-shots, which leave the source's clip alone. Five gains in quick
// succession give five overlapping sounds, and a pop still playing from slot 5 is not cut off.
void Sound_2_Manager::S2_Bezier_DiaGet() {
  PlayOneShot(8);
}
void Sound_2_Manager::S2_Bezier_GoldGet() {
  PlayOneShot(9);
}
void Sound_2_Manager::S2_Bezier_EnergyGet() {
  PlayOneShot(10);
}
void Sound_2_Manager::S2_Ingame_Quest_Open() {
  PlayOneShot(11);
}
void Sound_2_Manager::S2_Ingame_Quest_Success() {
  PlayOneShot(12);
}
void Sound_2_Manager::S2_Ingame_Countdown() {
  PlayOneShot(13);
}
void Sound_2_Manager::S2_BoxOpen_CardAppear() {
  PlayOneShot(14);
}
// The name speaks of a loop, but the call plays slot 15 once: AddPlayer leaves the loop flag of
// this source off. A caller that wants the sound again has to call again.
void Sound_2_Manager::S2_BoxOpen_CardCountLoop() {
  PlayOneShot(15);
}
void Sound_2_Manager::S2_BoxOpen_LegendEffect() {
  PlayOneShot(16);
}
void Sound_2_Manager::S2_BoxOpen_GetCard() {
  PlayOneShot(17);
}
void Sound_2_Manager::S2_BoxOpen_GetCard_L() {
  PlayOneShot(18);
}
void Sound_2_Manager::S2_BoxOpen_Result_Appear() {
  PlayOneShot(19);
}
void Sound_2_Manager::S2_BoxOpen_Result_Card() {
  PlayOneShot(20);
}
void Sound_2_Manager::S2_BoxOpen_CoinLoop() {
  PlayOneShot(21);
}
void Sound_2_Manager::S2_BoxOpen_Appear_DiaBox() {
  PlayOneShot(22);
}
void Sound_2_Manager::S2_BoxOpen_Appear_GoldBox() {
  PlayOneShot(23);
}
void Sound_2_Manager::S2_BoxOpen_Appear_All() {
  PlayOneShot(24);
}
void Sound_2_Manager::S2_BoxOpen_Appear_SoulBox() {
  PlayOneShot(25);
}
void Sound_2_Manager::S2_Card_PowerUp() {
  PlayOneShot(26);
}
// Slot 27 is a different sound from S2_BoxOpen_Appear_All, which is slot 24; the two names are
// easily mixed up.
void Sound_2_Manager::S2_BoxOpen_All() {
  PlayOneShot(27);
}
void Sound_2_Manager::S2_Common_ButtonOn() {
  PlayOneShot(28);
}
void Sound_2_Manager::S2_FireLine_Shot() {
  PlayOneShot(29);
}
void Sound_2_Manager::S2_FireLine_Hit() {
  PlayOneShot(30);
}
void Sound_2_Manager::S2_Gurdian_Heal() {
  PlayOneShot(31);
}
void Sound_2_Manager::S2_Gurdian_HealMax() {
  PlayOneShot(32);
}
void Sound_2_Manager::S2_TowerSwap() {
  PlayOneShot(33);
}
void Sound_2_Manager::S2_Bezier_SoulPiece() {
  PlayOneShot(34);
}
void Sound_2_Manager::S2_RewardAll() {
  PlayOneShot(35);
}
void Sound_2_Manager::S2_DispatchReward() {
  PlayOneShot(36);
}
void Sound_2_Manager::S2_LeagueEffect_Blizzard() {
  PlayOneShot(37);
}
void Sound_2_Manager::S2_LeagueEffect_CardOpen() {
  PlayOneShot(38);
}
void Sound_2_Manager::S2_LeagueEffect_GodSword() {
  PlayOneShot(39);
}
void Sound_2_Manager::S2_LeagueEffect_Meteor_Bomb() {
  PlayOneShot(40);
}
// Slot numbers say nothing about playing order: the start of the meteor is 41 and its bomb is 40,
// just as the two names stand in kSound2Clips.
void Sound_2_Manager::S2_LeagueEffect_Meteor_Start() {
  PlayOneShot(41);
}
void Sound_2_Manager::S2_LeagueEffect_Mine_SetUp() {
  PlayOneShot(42);
}
void Sound_2_Manager::S2_LeagueEffect_Mine_Warning() {
  PlayOneShot(43);
}
void Sound_2_Manager::S2_Ingame_Quest_SuperGravity() {
  PlayOneShot(44);
}
void Sound_2_Manager::S2_LeagueEnd_TimeCount() {
  PlayOneShot(45);
}
// Slot 46 is the last, one below kSlotCount (47). A new sound takes slot 47 and needs kSlotCount
// raised to 48, its name at the end of kSound2Clips, a declaration, a body and a table entry.
void Sound_2_Manager::S2_LeagueEnd_Result() {
  PlayOneShot(46);
}
