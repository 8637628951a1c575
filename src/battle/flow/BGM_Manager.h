#pragma once
// The music player: the title, lobby, battle, boss and league music and the jingles of
// results, loading and the cut scene, one method per slot. Muted by the preference "Music".
// Lives for the whole run; its source's current clip is the music's state.

#include "battle/flow/Sound_Player.h"
#include "engine/core/NamedMethods.h"

class BGM_Manager final : public Sound_Player {
 public:
  static constexpr int kSlotCount = 17;
  static engine::Handle<BGM_Manager> inst;

  void OnCreated() override;

  void BGM_Stop();
  void Play_Title_BGM();
  void Play_Main_BGM();
  void Play_StartBuff_BGM();
  void Play_WinResult_BGM();
  void Play_LoseResult_BGM();
  void Play_Part1_BGM();
  void Play_Part2_BGM();
  void Play_Part3_BGM();
  void Play_Loading_BGM();
  // Does not restart the boss music while it already plays.
  void Play_Boss_BGM();
  void Play_CutScene_BGM();
  void Play_League1_BGM();
  void Play_League2_BGM();
  void Play_League3_BGM();
  void Play_League_NewRecord_BGM();
  void Play_Part4_BGM();
  void Play_Part5_BGM();
  // After the boss music, back to the music of the chosen story part; otherwise nothing, so the
  // part's music is not restarted at every wave.
  void Play_Ingame_Return_BGM();
  // While a battle loads and before its boss comes: renders the music that will play there
  // ahead, so it starts with the battle or the boss rather than a quarter second late. Held
  // only until the next music plays.
  void Ready_Part_BGM(int part);
  void Ready_Boss_BGM();
  // The music of league map `map` (1 to 3), readied while its battle loads.
  void Ready_League_BGM(int map);

  ENGINE_NAMED_METHODS(BGM_Manager);

 private:
  static constexpr int kBossSlot = 9;
  // The slot of story part `part`'s battle music, or -1 for a part without one.
  static int PartSlot(int part);
  // The slot of league map `map`'s battle music, or -1 for a map without one.
  static int LeagueSlot(int map);
  // Jingles: the music stops and the jingle plays once.
  void PlayJingle(int slot);
};
