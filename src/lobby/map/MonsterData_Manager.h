#pragma once
// The lobby's boss data: the bosses of each story part, and which of them a stage's waves
// send. The stage information popup and the boss collection read it. It lives for the whole
// run once made; the first one made stays.

#include <map>
#include <optional>
#include <vector>

#include "battle/monsters/Wave_Records.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "lobby/map/BossInfo_Data.h"

class MonsterData_Manager final : public engine::Component {
 public:
  static engine::Handle<MonsterData_Manager> inst;
  static constexpr int kParts = 5;

  // The bosses of part n + 1, in the order of the battle scene's boss templates, so that a
  // wave's boss template index is a position in its part's list.
  std::vector<BossInfo_Data> Part_Boss[kParts];

  void OnCreated() override;

  // The part lists as the battle scenes hold their boss templates.
  void LoadBossLists();
  // Entry `index` of part `partNum`'s list; null for another part or an index outside it.
  const BossInfo_Data* GetBossInfo(int partNum, int index) const;
  // The first part whose list holds a boss with the same number; 0 when none does.
  int GetPart(const BossInfo_Data& boss) const;
  // Every boss that a wave of stage `stage` of part `part` sends, once each, in the order the
  // waves first name them. Empty for a stage without wave data.
  std::vector<BossInfo_Data> LoadStageBossInfo(int part, int stage);
  // The stage never ends by waves: marked infinite or endless.
  bool InfinityMode(int part, int stage);

  // Lets a test or a tool use wave data of its own instead of the part's file.
  void SetPartWaves(int part, Part_Path waves);

 private:
  const Stage_Path* StageWaves(int part, int stage);

  std::map<int, std::optional<Part_Path>> waves_;  // read on first use, by part
};
