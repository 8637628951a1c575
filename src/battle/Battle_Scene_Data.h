#pragma once
// The authored data of a story part's battle scene, read from assets/stages/Part_<p>/: the wave
// table of every stage (Waves.json, with the start souls and wave-clear soul factors per stage)
// and the monsters' balance values (Balance.json). A malformed file is an error that names the
// file and the stage, wave and route at fault.
#include <optional>
#include <string>
#include <vector>

#include "battle/monsters/League_Spawn.h"
#include "battle/monsters/PathData_Manager.h"
#include "battle/monsters/Wave_Records.h"

class MonsterBalance;

// The endless spawning of the part's endless stages, by kind.
struct Endless_Tuning {
  Endless_Kind Normal, Slow, Speed, MidBoss, Boss;
};

struct Battle_Part_Data {
  Part_Path Waves;
  std::vector<int> StartSoul;    // by stage index
  std::vector<int> WaveAddSoul;  // by stage index
  Endless_Tuning Endless;        // all zero when the part has no endless stage
};

// Parses a part's wave file; `file` names it in the error.
std::optional<Battle_Part_Data> ParsePartWaves(const std::string& text, const std::string& file,
                                               std::string& error);
// Reads assets/stages/Part_<part>/Waves.json.
std::optional<Battle_Part_Data> ReadPartWaves(int part, std::string& error);

// Fills `balance` from a balance file; false with `error` when it is malformed.
bool ParseBalance(const std::string& text, const std::string& file, MonsterBalance& balance,
                  std::string& error);
// Reads assets/stages/Part_<part>/Balance.json into `balance`.
bool ReadBalance(int part, MonsterBalance& balance, std::string& error);

// A league map's spawn tuning (League.json beside its waves); false with `error` when it is
// missing or malformed.
bool ReadLeagueSpawn(int part, League_Spawn& tuning, std::string& error);
