/*
 * Plays the sounds of skills, mines, meteors and the guardian, one fixed slot per method, on a
 * source separate from those of the other players. An exclusive sound here therefore replaces only
 * what this player's source holds. Slots 0 to 2 are exclusive and slots 3 to 34 are one-shots. The
 * numbers index Clip_List, whose order comes from kSound3Clips in Sound_Object.cpp, so a change on
 * one side must be made on the other.
 */
#include "battle/flow/Sound_3_Manager.h"

// One handle per player class: each class defines its own inst, so claiming this one leaves the
// other players' handles untouched.
engine::Handle<Sound_3_Manager> Sound_3_Manager::inst;

// Lists the three control methods along with the sounds, so muting and stopping can be asked for
// by name as well. A new method that is left out here still compiles and can be called directly,
// but its name is not in the table.
ENGINE_METHOD_TABLE(Sound_3_Manager, engine::Component, {"Mute_On", &Sound_3_Manager::Mute_On},
                    {"Mute_Off", &Sound_3_Manager::Mute_Off},
                    {"Sound_Stop", &Sound_3_Manager::Sound_Stop},
                    {"S3_Tube_Shot", &Sound_3_Manager::S3_Tube_Shot},
                    {"S3_Feng_Skill", &Sound_3_Manager::S3_Feng_Skill},
                    {"S3_Pete_Skill", &Sound_3_Manager::S3_Pete_Skill},
                    {"S3_Vava_Skill", &Sound_3_Manager::S3_Vava_Skill},
                    {"S3_Arron_Skill", &Sound_3_Manager::S3_Arron_Skill},
                    {"S3_Baron_Skill", &Sound_3_Manager::S3_Baron_Skill},
                    {"S3_Bill_Skill", &Sound_3_Manager::S3_Bill_Skill},
                    {"S3_Bolt_Skill", &Sound_3_Manager::S3_Bolt_Skill},
                    {"S3_BoltRod_Skill", &Sound_3_Manager::S3_BoltRod_Skill},
                    {"S3_Chen_Skill", &Sound_3_Manager::S3_Chen_Skill},
                    {"S3_Frank_MineExplo", &Sound_3_Manager::S3_Frank_MineExplo},
                    {"S3_Frank_MineFire", &Sound_3_Manager::S3_Frank_MineFire},
                    {"S3_Frank_MineSet", &Sound_3_Manager::S3_Frank_MineSet},
                    {"S3_Hilda_Skill", &Sound_3_Manager::S3_Hilda_Skill},
                    {"S3_Jay_Skill", &Sound_3_Manager::S3_Jay_Skill},
                    {"S3_Jim_Skill", &Sound_3_Manager::S3_Jim_Skill},
                    {"S3_Kali_SkillFire", &Sound_3_Manager::S3_Kali_SkillFire},
                    {"S3_Kali_SkillSet", &Sound_3_Manager::S3_Kali_SkillSet},
                    {"S3_Lava_Change", &Sound_3_Manager::S3_Lava_Change},
                    {"S3_Lay_Skill_Att", &Sound_3_Manager::S3_Lay_Skill_Att},
                    {"S3_Lay_Skill_Shot", &Sound_3_Manager::S3_Lay_Skill_Shot},
                    {"S3_Lulu_Skill", &Sound_3_Manager::S3_Lulu_Skill},
                    {"S3_Magnet_Skill", &Sound_3_Manager::S3_Magnet_Skill},
                    {"S3_MuMu_Skill", &Sound_3_Manager::S3_MuMu_Skill},
                    {"S3_Neon_Skill", &Sound_3_Manager::S3_Neon_Skill},
                    {"S3_Seal_Skill", &Sound_3_Manager::S3_Seal_Skill},
                    {"S3_Seal_SkillShot", &Sound_3_Manager::S3_Seal_SkillShot},
                    {"S3_Spark_Skill", &Sound_3_Manager::S3_Spark_Skill},
                    {"S3_Veer_Skill", &Sound_3_Manager::S3_Veer_Skill},
                    {"S3_Meteo_Explo", &Sound_3_Manager::S3_Meteo_Explo},
                    {"S3_Meteo_Start", &Sound_3_Manager::S3_Meteo_Start},
                    {"S3_Gurdian_Att", &Sound_3_Manager::S3_Gurdian_Att},
                    {"S3_Gurdian_Shield", &Sound_3_Manager::S3_Gurdian_Shield},
                    {"S3_Gurdian_Shielding", &Sound_3_Manager::S3_Gurdian_Shielding},
                    {"S3_Gurdian_Hit", &Sound_3_Manager::S3_Gurdian_Hit})

void Sound_3_Manager::OnCreated() {
  // Gives the shared creation code the typed handle and this object, the same hand-over the other
  // effect player makes with its own inst.
  CreateEffectPlayer(inst, *this);
}

// Slots 0, 1 and 2 share the source's single clip, so each cuts off whichever of the three played
// before it. Rapid shots restart slot 0 from its beginning and never stack up.
void Sound_3_Manager::S3_Tube_Shot() {
  PlayExclusive(0);
}
void Sound_3_Manager::S3_Feng_Skill() {
  PlayExclusive(1);
}
void Sound_3_Manager::S3_Pete_Skill() {
  PlayExclusive(2);
}
// The first one-shot of this player. Two units using their skills in the same moment are both
// heard, and a shot playing from slot 0 goes on underneath.
void Sound_3_Manager::S3_Vava_Skill() {
  PlayOneShot(3);
}
void Sound_3_Manager::S3_Arron_Skill() {
  PlayOneShot(4);
}
void Sound_3_Manager::S3_Baron_Skill() {
  PlayOneShot(5);
}
void Sound_3_Manager::S3_Bill_Skill() {
  PlayOneShot(6);
}
void Sound_3_Manager::S3_Bolt_Skill() {
  PlayOneShot(7);
}
void Sound_3_Manager::S3_BoltRod_Skill() {
  PlayOneShot(8);
}
void Sound_3_Manager::S3_Chen_Skill() {
  PlayOneShot(9);
}
// The mine sounds are stored as explosion (10), fire (11) and set (12), which is the order of the
// clip names and not the order of a mine's life. Renumbering them to look logical would swap the
// sounds unless kSound3Clips changed too.
void Sound_3_Manager::S3_Frank_MineExplo() {
  PlayOneShot(10);
}
void Sound_3_Manager::S3_Frank_MineFire() {
  PlayOneShot(11);
}
void Sound_3_Manager::S3_Frank_MineSet() {
  PlayOneShot(12);
}
void Sound_3_Manager::S3_Hilda_Skill() {
  PlayOneShot(13);
}
void Sound_3_Manager::S3_Jay_Skill() {
  PlayOneShot(14);
}
void Sound_3_Manager::S3_Jim_Skill() {
  PlayOneShot(15);
}
// As with the mines, the firing sound (16) comes before the setting sound (17).
void Sound_3_Manager::S3_Kali_SkillFire() {
  PlayOneShot(16);
}
void Sound_3_Manager::S3_Kali_SkillSet() {
  PlayOneShot(17);
}
void Sound_3_Manager::S3_Lava_Change() {
  PlayOneShot(18);
}
void Sound_3_Manager::S3_Lay_Skill_Att() {
  PlayOneShot(19);
}
void Sound_3_Manager::S3_Lay_Skill_Shot() {
  PlayOneShot(20);
}
void Sound_3_Manager::S3_Lulu_Skill() {
  PlayOneShot(21);
}
void Sound_3_Manager::S3_Magnet_Skill() {
  PlayOneShot(22);
}
void Sound_3_Manager::S3_MuMu_Skill() {
  PlayOneShot(23);
}
void Sound_3_Manager::S3_Neon_Skill() {
  PlayOneShot(24);
}
// Slot 25 is the skill itself and slot 26, below, its shot. Being one-shots, the second does not
// cut off the first when they follow closely.
void Sound_3_Manager::S3_Seal_Skill() {
  PlayOneShot(25);
}
void Sound_3_Manager::S3_Seal_SkillShot() {
  PlayOneShot(26);
}
void Sound_3_Manager::S3_Spark_Skill() {
  PlayOneShot(27);
}
void Sound_3_Manager::S3_Veer_Skill() {
  PlayOneShot(28);
}
void Sound_3_Manager::S3_Meteo_Explo() {
  PlayOneShot(29);
}
void Sound_3_Manager::S3_Meteo_Start() {
  PlayOneShot(30);
}
void Sound_3_Manager::S3_Gurdian_Att() {
  PlayOneShot(31);
}
void Sound_3_Manager::S3_Gurdian_Shield() {
  PlayOneShot(32);
}
void Sound_3_Manager::S3_Gurdian_Shielding() {
  PlayOneShot(33);
}
// Slot 34 is the highest, as kSlotCount is 35. A call with 35 would fail the range check in Slot,
// report the player's object name with the number, and play nothing.
void Sound_3_Manager::S3_Gurdian_Hit() {
  PlayOneShot(34);
}
