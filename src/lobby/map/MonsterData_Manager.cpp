/*
 * Turns the battle's boss catalog into one list per part and looks up which of those bosses a
 * stage's waves name. The lists are filled once on creation, while wave data waits until
 * StageWaves is first asked for a part. LoadStageBossInfo and InfinityMode both go through
 * StageWaves, so they share its cache. Parts count from 1 in calls and from 0 in the array.
 */
#include "lobby/map/MonsterData_Manager.h"

#include <algorithm>

#include "battle/Battle_Scene_Data.h"
#include "battle/bosses/Boss_Catalog.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"

engine::Handle<MonsterData_Manager> MonsterData_Manager::inst;

namespace {

// The boss's pictures are the battle's: its front figure, and the icon of the boss column.
BossInfo_Data Record(int number) {
  // The catalog counts bosses from 0 and the record from 1, so number 5 takes the art name of
  // entry 4.
  const std::string base = "battle/bosses/" + BossArtName(number - 1);
  return {number, base + "_front", base + "_icon"};
}

}  // namespace

void MonsterData_Manager::OnCreated() {
  // When the claim fails nothing is loaded, so a duplicate keeps empty lists.
  if (!engine::ClaimSceneSingleton(inst, *this)) return;
  world().DontDestroyOnLoad(object());
  LoadBossLists();
}

void MonsterData_Manager::LoadBossLists() {
  for (int p = 0; p < kParts; ++p) {
    // Clearing first keeps a second call from doubling the list.
    Part_Boss[p].clear();
    for (int number : PartBosses(p + 1)) Part_Boss[p].push_back(Record(number + 1));
  }
}

const BossInfo_Data* MonsterData_Manager::GetBossInfo(int partNum, int index) const {
  if (partNum < 1 || partNum > kParts) return nullptr;
  const auto& list = Part_Boss[partNum - 1];
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  // The pointer leads into the part's vector, so it must not be kept across another LoadBossLists.
  return &list[index];
}

int MonsterData_Manager::GetPart(const BossInfo_Data& boss) const {
  for (int p = 0; p < kParts; ++p)
    for (const BossInfo_Data& entry : Part_Boss[p])
      if (entry.bossIndex == boss.bossIndex) return p + 1;
  return 0;
}

void MonsterData_Manager::SetPartWaves(int part, Part_Path waves) {
  // An entry stored here is found by StageWaves before it would read the file, and it replaces
  // waves read earlier.
  waves_[part] = std::move(waves);
}

const Stage_Path* MonsterData_Manager::StageWaves(int part, int stage) {
  if (part < 1 || part > kParts) return nullptr;
  auto it = waves_.find(part);
  if (it == waves_.end()) {
    // Read once; a part whose wave file cannot be read lists no boss, and says why.
    std::optional<Part_Path> read;
    std::string error;
    if (auto data = ReadPartWaves(part, error))
      read = std::move(data->Waves);
    else
      engine::log::error("{}", error);
    // A failed read is stored too, as an empty optional, so the file is tried and the error logged
    // once per part. Map entries stay in place when others are added, so a returned pointer
    // survives later reads.
    it = waves_.emplace(part, std::move(read)).first;
  }
  return it->second ? it->second->Stage(stage) : nullptr;
}

std::vector<BossInfo_Data> MonsterData_Manager::LoadStageBossInfo(int part, int stage) {
  std::vector<BossInfo_Data> bosses;
  const Stage_Path* waves = StageWaves(part, stage);
  if (!waves) return bosses;
  for (const Wave_Path& wave : waves->Wave_List)
    for (const Monster_Path& route : wave.Path_List) {
      // A route sends bosses only when it takes part and counts some; leftover numbers in its
      // list name nobody.
      if (!route.Use || route.Boss_Cnt == 0) continue;
      for (int template_index : route.Boss_Index) {
        const BossInfo_Data* boss = GetBossInfo(part, template_index);
        if (!boss) continue;
        // Routes naming templates 2, 0 and 2 give two bosses, 2 then 0.
        const bool listed = std::any_of(bosses.begin(), bosses.end(), [&](const BossInfo_Data& b) {
          return b.bossIndex == boss->bossIndex;
        });
        if (!listed) bosses.push_back(*boss);
      }
    }
  return bosses;
}

bool MonsterData_Manager::InfinityMode(int part, int stage) {
  const Stage_Path* waves = StageWaves(part, stage);
  return waves && (waves->Infinite || waves->Unlimite);
}
