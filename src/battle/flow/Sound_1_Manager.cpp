/*
 * Gives each interface, result, deck and boss sound a method of its own that passes a fixed slot
 * number to the base player. Some go through PlayExclusive, others through PlayOneShot, and the
 * choice belongs to the sound, not to the caller. Monster hits are the exception to the plain
 * pattern: they pass a cooldown kept by a routine and then pick one of two slots. Callers reach
 * the player through the shared handle inst.
 */
#include "battle/flow/Sound_1_Manager.h"

#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

// Random_Buff and SoulPiece test this handle before they call, so their steps also run without a
// player, just silently.
engine::Handle<Sound_1_Manager> Sound_1_Manager::inst;

// Makes the methods callable by their names as strings, so a renamed method needs its entry here
// changed as well. Mute_On, Mute_Off and Sound_Stop are inherited from the base player and listed
// so that they can be reached by name on this class too.
ENGINE_METHOD_TABLE(Sound_1_Manager, engine::Component, {"Mute_On", &Sound_1_Manager::Mute_On},
                    {"Mute_Off", &Sound_1_Manager::Mute_Off},
                    {"Sound_Stop", &Sound_1_Manager::Sound_Stop},
                    {"S1_LoaddingbarEffect", &Sound_1_Manager::S1_LoaddingbarEffect},
                    {"S1_Title_Text", &Sound_1_Manager::S1_Title_Text},
                    {"S1_Title_PartMove", &Sound_1_Manager::S1_Title_PartMove},
                    {"S1_Title_PartOpen", &Sound_1_Manager::S1_Title_PartOpen},
                    {"S1_Title_PartSelect", &Sound_1_Manager::S1_Title_PartSelect},
                    {"S1_Common_Btn", &Sound_1_Manager::S1_Common_Btn},
                    {"S1_Common_Button_Btn", &Sound_1_Manager::S1_Common_Button_Btn},
                    {"S1_Common_CardSelect", &Sound_1_Manager::S1_Common_CardSelect},
                    {"S1_Common_PopOn", &Sound_1_Manager::S1_Common_PopOn},
                    {"S1_Common_PopOff", &Sound_1_Manager::S1_Common_PopOff},
                    {"S1_Result_Common_Card", &Sound_1_Manager::S1_Result_Common_Card},
                    {"S1_Result_Common_Coin", &Sound_1_Manager::S1_Result_Common_Coin},
                    {"S1_Result_Common_Coin_Count", &Sound_1_Manager::S1_Result_Common_Coin_Count},
                    {"S1_StartBuff", &Sound_1_Manager::S1_StartBuff},
                    {"S1_Tower_Att", &Sound_1_Manager::S1_Tower_Att},
                    {"S1_Monster_Hit", &Sound_1_Manager::S1_Monster_Hit},
                    {"S1_Monster_Dead", &Sound_1_Manager::S1_Monster_Dead},
                    {"S1_Result_Clear", &Sound_1_Manager::S1_Result_Clear},
                    {"S1_Result_Fail", &Sound_1_Manager::S1_Result_Fail},
                    {"S1_Result_Dia", &Sound_1_Manager::S1_Result_Dia},
                    {"S1_Result_Star", &Sound_1_Manager::S1_Result_Star},
                    {"S1_Result_Wave", &Sound_1_Manager::S1_Result_Wave},
                    {"S1_Result_WaveCount", &Sound_1_Manager::S1_Result_WaveCount},
                    {"S1_Result_Gold", &Sound_1_Manager::S1_Result_Gold},
                    {"S1_Deck_Gage", &Sound_1_Manager::S1_Deck_Gage},
                    {"S1_Deck_Appear", &Sound_1_Manager::S1_Deck_Appear},
                    {"S1_Deck_Reault", &Sound_1_Manager::S1_Deck_Reault},
                    {"S1_Deck_Text_Common", &Sound_1_Manager::S1_Deck_Text_Common},
                    {"S1_Deck_Text_Current", &Sound_1_Manager::S1_Deck_Text_Current},
                    {"S1_Deck_Text_Result", &Sound_1_Manager::S1_Deck_Text_Result},
                    {"S1_Deck_TextLevel", &Sound_1_Manager::S1_Deck_TextLevel},
                    {"S1_GetCard_Loop", &Sound_1_Manager::S1_GetCard_Loop},
                    {"S1_Package_Deck", &Sound_1_Manager::S1_Package_Deck},
                    {"S1_Package_Dia", &Sound_1_Manager::S1_Package_Dia},
                    {"S1_Package_Gold", &Sound_1_Manager::S1_Package_Gold},
                    {"S1_Package_Key", &Sound_1_Manager::S1_Package_Key},
                    {"S1_Package_Item", &Sound_1_Manager::S1_Package_Item},
                    {"S1_Boss_1_1_Skill", &Sound_1_Manager::S1_Boss_1_1_Skill},
                    {"S1_Boss_1_2_Skill", &Sound_1_Manager::S1_Boss_1_2_Skill},
                    {"S1_Boss_1_3_Skill", &Sound_1_Manager::S1_Boss_1_3_Skill},
                    {"S1_Boss_1_4_Skill", &Sound_1_Manager::S1_Boss_1_4_Skill},
                    {"S1_Boss_1_5_Skill", &Sound_1_Manager::S1_Boss_1_5_Skill},
                    {"S1_Boss_2_1_Skill", &Sound_1_Manager::S1_Boss_2_1_Skill},
                    {"S1_Boss_2_2_Skill", &Sound_1_Manager::S1_Boss_2_2_Skill},
                    {"S1_Boss_2_3_Skill", &Sound_1_Manager::S1_Boss_2_3_Skill},
                    {"S1_Boss_2_4_Skill", &Sound_1_Manager::S1_Boss_2_4_Skill},
                    {"S1_Boss_2_5_Skill", &Sound_1_Manager::S1_Boss_2_5_Skill},
                    {"S1_Boss_3_1_Skill", &Sound_1_Manager::S1_Boss_3_1_Skill},
                    {"S1_Boss_3_2_Skill", &Sound_1_Manager::S1_Boss_3_2_Skill},
                    {"S1_Boss_3_3_Skill", &Sound_1_Manager::S1_Boss_3_3_Skill},
                    {"S1_Boss_3_4_Skill", &Sound_1_Manager::S1_Boss_3_4_Skill},
                    {"S1_Boss_3_5_Skill", &Sound_1_Manager::S1_Boss_3_5_Skill},
                    {"S1_Boss_3_1_2_Skill", &Sound_1_Manager::S1_Boss_3_1_2_Skill},
                    {"S1_SystemMSG", &Sound_1_Manager::S1_SystemMSG},
                    {"S1_DeckFinal", &Sound_1_Manager::S1_DeckFinal},
                    {"S1_Ingame_SoulPiece_Appear", &Sound_1_Manager::S1_Ingame_SoulPiece_Appear},
                    {"S1_Ingame_SoulPiece_Effect", &Sound_1_Manager::S1_Ingame_SoulPiece_Effect},
                    {"S1_Deck_Change", &Sound_1_Manager::S1_Deck_Change},
                    {"S1_Common_Button_Btn_On", &Sound_1_Manager::S1_Common_Button_Btn_On})

void Sound_1_Manager::OnCreated() {
  // Hands the base helper this class's own handle along with the new player, since inst belongs to
  // this type and not to the base.
  CreateEffectPlayer(inst, *this);
}

// From here to S1_StartBuff the slots run from 0 to 13 in the order of the methods. The numbers
// are written out by hand, so moving a clip to another slot means changing its method too.
void Sound_1_Manager::S1_LoaddingbarEffect() {
  PlayExclusive(0);
}
void Sound_1_Manager::S1_Title_Text() {
  PlayExclusive(1);
}
void Sound_1_Manager::S1_Title_PartMove() {
  PlayExclusive(2);
}
void Sound_1_Manager::S1_Title_PartOpen() {
  PlayExclusive(3);
}
void Sound_1_Manager::S1_Title_PartSelect() {
  PlayExclusive(4);
}
void Sound_1_Manager::S1_Common_Btn() {
  PlayExclusive(5);
}
void Sound_1_Manager::S1_Common_Button_Btn() {
  PlayExclusive(6);
}
void Sound_1_Manager::S1_Common_CardSelect() {
  PlayExclusive(7);
}
void Sound_1_Manager::S1_Common_PopOn() {
  PlayExclusive(8);
}
void Sound_1_Manager::S1_Common_PopOff() {
  PlayExclusive(9);
}
void Sound_1_Manager::S1_Result_Common_Card() {
  PlayExclusive(10);
}
void Sound_1_Manager::S1_Result_Common_Coin() {
  PlayExclusive(11);
}
void Sound_1_Manager::S1_Result_Common_Coin_Count() {
  PlayExclusive(12);
}
// Played by Random_Buff::Open_Buff at the start of each opening, before the buff is drawn.
void Sound_1_Manager::S1_StartBuff() {
  PlayExclusive(13);
}
// Does nothing when called, by name or directly. No method here plays slot 14, and the numbering
// goes on at 15 with the monster hit.
void Sound_1_Manager::S1_Tower_Att() {}

// Drops the hit while the cooldown routine runs, and otherwise starts a new cooldown and plays.
// With hits at 0, 0.03 and 0.2 s the first plays, the second is silent and the third plays.
// Dropped hits do not lengthen the cooldown, because they return before it is started.
void Sound_1_Manager::S1_Monster_Hit() {
  if (hit_cooldown_ && world().scheduler().Running(hit_cooldown_)) return;
  hit_cooldown_ = StartRoutine(Cor_HitCooldown());
  // A draw of 1 plays slot 57 and a draw of 0 plays slot 15, so the two clips are not neighbours
  // in the slot list. Dropped hits take no draw.
  PlayExclusive(world().random().Range(0, 2) == 1 ? 57 : 15);
}

engine::Routine Sound_1_Manager::Cor_HitCooldown() {
  // Real time keeps the cooldown the same length whatever the battle's speed.
  co_await engine::RealSeconds(kHitCooldown);
  // Empties the handle so the next hit skips the scheduler query. The query still matters: a
  // routine stopped before this line leaves the handle set, and a test of the handle alone would
  // then silence hits for good.
  hit_cooldown_ = {};
}

void Sound_1_Manager::S1_Monster_Dead() {
  PlayExclusive(16);
}
void Sound_1_Manager::S1_Result_Clear() {
  PlayExclusive(17);
}
void Sound_1_Manager::S1_Result_Fail() {
  PlayExclusive(18);
}
void Sound_1_Manager::S1_Result_Dia() {
  PlayExclusive(19);
}
void Sound_1_Manager::S1_Result_Star() {
  PlayExclusive(20);
}
void Sound_1_Manager::S1_Result_Wave() {
  PlayExclusive(21);
}
void Sound_1_Manager::S1_Result_WaveCount() {
  PlayExclusive(22);
}
void Sound_1_Manager::S1_Result_Gold() {
  PlayExclusive(23);
}
void Sound_1_Manager::S1_Deck_Gage() {
  PlayExclusive(24);
}
void Sound_1_Manager::S1_Deck_Appear() {
  PlayExclusive(25);
}
void Sound_1_Manager::S1_Deck_Reault() {
  PlayExclusive(26);
}
void Sound_1_Manager::S1_Deck_Text_Common() {
  PlayExclusive(27);
}
void Sound_1_Manager::S1_Deck_Text_Current() {
  PlayExclusive(28);
}
void Sound_1_Manager::S1_Deck_Text_Result() {
  PlayExclusive(29);
}
void Sound_1_Manager::S1_Deck_TextLevel() {
  PlayExclusive(30);
}
// Makes the same single call as its neighbours; nothing here repeats the sound.
void Sound_1_Manager::S1_GetCard_Loop() {
  PlayExclusive(31);
}
void Sound_1_Manager::S1_Package_Deck() {
  PlayExclusive(32);
}
void Sound_1_Manager::S1_Package_Dia() {
  PlayExclusive(33);
}
void Sound_1_Manager::S1_Package_Gold() {
  PlayExclusive(34);
}
void Sound_1_Manager::S1_Package_Key() {
  PlayExclusive(35);
}
void Sound_1_Manager::S1_Package_Item() {
  PlayExclusive(36);
}
// The boss skills go through PlayOneShot, unlike the methods above. Their slots follow the two
// numbers in the name, five to a group: 37 + 5 * (first - 1) + (second - 1), so 2_4 gives 37 + 5 +
// 3 = 45.
void Sound_1_Manager::S1_Boss_1_1_Skill() {
  PlayOneShot(37);
}
void Sound_1_Manager::S1_Boss_1_2_Skill() {
  PlayOneShot(38);
}
void Sound_1_Manager::S1_Boss_1_3_Skill() {
  PlayOneShot(39);
}
void Sound_1_Manager::S1_Boss_1_4_Skill() {
  PlayOneShot(40);
}
void Sound_1_Manager::S1_Boss_1_5_Skill() {
  PlayOneShot(41);
}
void Sound_1_Manager::S1_Boss_2_1_Skill() {
  PlayOneShot(42);
}
void Sound_1_Manager::S1_Boss_2_2_Skill() {
  PlayOneShot(43);
}
void Sound_1_Manager::S1_Boss_2_3_Skill() {
  PlayOneShot(44);
}
void Sound_1_Manager::S1_Boss_2_4_Skill() {
  PlayOneShot(45);
}
void Sound_1_Manager::S1_Boss_2_5_Skill() {
  PlayOneShot(46);
}
void Sound_1_Manager::S1_Boss_3_1_Skill() {
  PlayOneShot(47);
}
void Sound_1_Manager::S1_Boss_3_2_Skill() {
  PlayOneShot(48);
}
void Sound_1_Manager::S1_Boss_3_3_Skill() {
  PlayOneShot(49);
}
void Sound_1_Manager::S1_Boss_3_4_Skill() {
  PlayOneShot(50);
}
void Sound_1_Manager::S1_Boss_3_5_Skill() {
  PlayOneShot(51);
}
// Stands outside that formula and takes the slot after the last group, 52.
void Sound_1_Manager::S1_Boss_3_1_2_Skill() {
  PlayOneShot(52);
}
void Sound_1_Manager::S1_SystemMSG() {
  PlayOneShot(53);
}
void Sound_1_Manager::S1_DeckFinal() {
  PlayOneShot(54);
}
// Played by SoulPiece::Action_1 as the token pops up.
void Sound_1_Manager::S1_Ingame_SoulPiece_Appear() {
  PlayOneShot(55);
}
void Sound_1_Manager::S1_Ingame_SoulPiece_Effect() {
  PlayOneShot(56);
}
// Skips from 56 to 58 because S1_Monster_Hit uses slot 57 for its second clip.
void Sound_1_Manager::S1_Deck_Change() {
  PlayOneShot(58);
}
// Goes back to PlayExclusive, like S1_Common_Button_Btn. It holds the highest slot: kSlotCount is
// 60, so the numbers end at 59 and a further sound needs a larger count.
void Sound_1_Manager::S1_Common_Button_Btn_On() {
  PlayExclusive(59);
}
