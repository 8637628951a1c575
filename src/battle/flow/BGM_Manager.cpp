/*
 * Maps each music request to a fixed clip slot and passes it to Sound_Player in one of three ways:
 * exclusive play for lasting music, a stop and a one-shot for jingles, or a one-shot over the
 * current music. Story parts and league maps go through a slot lookup first, where -1 means no
 * music. The boss requests compare the source's current clip with the boss clip, so repeated calls
 * change nothing.
 */
#include "battle/flow/BGM_Manager.h"

#include "data/Player_Manager.h"
#include "engine/audio/AudioClip.h"

engine::Handle<BGM_Manager> BGM_Manager::inst;

// Only the methods listed here can be called by name. The Ready methods are absent because they
// take arguments or are called directly, and a new Play method needs its own entry.
ENGINE_METHOD_TABLE(BGM_Manager, engine::Component, {"Mute_On", &BGM_Manager::Mute_On},
                    {"Mute_Off", &BGM_Manager::Mute_Off}, {"BGM_Stop", &BGM_Manager::BGM_Stop},
                    {"Play_Title_BGM", &BGM_Manager::Play_Title_BGM},
                    {"Play_Main_BGM", &BGM_Manager::Play_Main_BGM},
                    {"Play_StartBuff_BGM", &BGM_Manager::Play_StartBuff_BGM},
                    {"Play_WinResult_BGM", &BGM_Manager::Play_WinResult_BGM},
                    {"Play_LoseResult_BGM", &BGM_Manager::Play_LoseResult_BGM},
                    {"Play_Part1_BGM", &BGM_Manager::Play_Part1_BGM},
                    {"Play_Part2_BGM", &BGM_Manager::Play_Part2_BGM},
                    {"Play_Part3_BGM", &BGM_Manager::Play_Part3_BGM},
                    {"Play_Loading_BGM", &BGM_Manager::Play_Loading_BGM},
                    {"Play_Boss_BGM", &BGM_Manager::Play_Boss_BGM},
                    {"Play_CutScene_BGM", &BGM_Manager::Play_CutScene_BGM},
                    {"Play_League1_BGM", &BGM_Manager::Play_League1_BGM},
                    {"Play_League2_BGM", &BGM_Manager::Play_League2_BGM},
                    {"Play_League3_BGM", &BGM_Manager::Play_League3_BGM},
                    {"Play_League_NewRecord_BGM", &BGM_Manager::Play_League_NewRecord_BGM},
                    {"Play_Part4_BGM", &BGM_Manager::Play_Part4_BGM},
                    {"Play_Part5_BGM", &BGM_Manager::Play_Part5_BGM},
                    {"Play_Ingame_Return_BGM", &BGM_Manager::Play_Ingame_Return_BGM})

void BGM_Manager::OnCreated() {
  Create(inst, *this, "Music");
}

void BGM_Manager::BGM_Stop() {
  StopSource();
}

// The stop comes first because a one-shot plays on top of the source; without it the jingle would
// mix with the running music, as the start-buff sound does on purpose.
void BGM_Manager::PlayJingle(int slot) {
  StopSource();
  PlayOneShot(slot);
}

void BGM_Manager::Play_Title_BGM() {
  PlayJingle(0);
}
void BGM_Manager::Play_Main_BGM() {
  PlayExclusive(1);
}
// Over whatever plays: the battle's start keeps its music going under the buff roulette.
void BGM_Manager::Play_StartBuff_BGM() {
  PlayOneShot(2);
}
void BGM_Manager::Play_WinResult_BGM() {
  PlayJingle(3);
}
void BGM_Manager::Play_LoseResult_BGM() {
  PlayJingle(4);
}
void BGM_Manager::Play_Part1_BGM() {
  PlayExclusive(PartSlot(1));
}
void BGM_Manager::Play_Part2_BGM() {
  PlayExclusive(PartSlot(2));
}
void BGM_Manager::Play_Part3_BGM() {
  PlayExclusive(PartSlot(3));
}
void BGM_Manager::Play_Loading_BGM() {
  PlayJingle(8);
}
void BGM_Manager::Play_CutScene_BGM() {
  PlayJingle(10);
}
void BGM_Manager::Play_League1_BGM() {
  PlayExclusive(LeagueSlot(1));
}
void BGM_Manager::Play_League2_BGM() {
  PlayExclusive(LeagueSlot(2));
}
void BGM_Manager::Play_League3_BGM() {
  PlayExclusive(LeagueSlot(3));
}
void BGM_Manager::Play_League_NewRecord_BGM() {
  PlayJingle(14);
}
void BGM_Manager::Play_Part4_BGM() {
  PlayExclusive(PartSlot(4));
}
void BGM_Manager::Play_Part5_BGM() {
  PlayExclusive(PartSlot(5));
}

void BGM_Manager::Play_Boss_BGM() {
  auto* boss = Slot(kBossSlot);
  if (!boss || !Source || Source->Clip() == boss->get()) return;
  PlayExclusive(kBossSlot);
}

// Acts only while the boss clip is the source's clip. Without a player, part 0 gives slot -1 and
// the boss music stays on.
void BGM_Manager::Play_Ingame_Return_BGM() {
  auto* boss = Slot(kBossSlot);
  if (!boss || !Source || Source->Clip() != boss->get()) return;
  Player_Manager* player = Player_Manager::inst.Get();
  if (const int slot = PartSlot(player ? player->SelectPart : 0); slot >= 0) PlayExclusive(slot);
}

// The slots are not in one run: parts 1 to 3 use 5 to 7, but parts 4 and 5 use 15 and 16, since 8
// to 14 belong to other music. A computed offset would pick the wrong clip.
int BGM_Manager::PartSlot(int part) {
  switch (part) {
    case 1:
      return 5;
    case 2:
      return 6;
    case 3:
      return 7;
    case 4:
      return 15;
    case 5:
      return 16;
    default:
      return -1;
  }
}

// Map 2 gives slot 12; map 0 or 4 gives -1, which the Ready call skips.
int BGM_Manager::LeagueSlot(int map) {
  return map >= 1 && map <= 3 ? 10 + map : -1;
}

void BGM_Manager::Ready_Part_BGM(int part) {
  if (const int slot = PartSlot(part); slot >= 0) ReadyExclusive(slot);
}

// Skipped while the boss clip is already current, under the same test as Play_Boss_BGM.
void BGM_Manager::Ready_Boss_BGM() {
  auto* boss = Slot(kBossSlot);
  if (!boss || !Source || Source->Clip() == boss->get()) return;
  ReadyExclusive(kBossSlot);
}

void BGM_Manager::Ready_League_BGM(int map) {
  if (const int slot = LeagueSlot(map); slot >= 0) ReadyExclusive(slot);
}
