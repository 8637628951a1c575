// The wave: its monster count, the route routines and the kind routines they start, the bosses
// of a route and the entry icons of the coming wave.
#include "battle/Battle_Hub.h"
#include "battle/board/Map_PathCount.h"
#include "battle/flow/BGM_Manager.h"
#include "battle/monsters/Monster_Ctr.h"
#include "battle/monsters/PathData_Manager.h"
#include "engine/core/World.h"

namespace {

struct Kind_Fields {
  int count = 0;
  float delay = 0.0f;
  float interval = 0.0f;
};

// Picks the count, delay and interval of one kind so that a single routine can serve all four. A
// kind not named here falls to the normal monster's fields.
Kind_Fields FieldsOf(const Monster_Path& path, Monster_Type type) {
  switch (type) {
    case Monster_Type::Monster_Speed:
      return {path.Speed_Cnt, path.Speed_Delay, path.Speed_Interval};
    case Monster_Type::Monster_Slow:
      return {path.Slow_Cnt, path.Slow_Delay, path.Slow_Interval};
    case Monster_Type::Monster_MidBoss:
      return {path.MidBoss_Cnt, path.MidBoss_Delay, path.MidBoss_Interval};
    default:
      return {path.Normal_Cnt, path.Normal_Delay, path.Normal_Interval};
  }
}

// Bosses are absent because CreateBossMonster starts them from their own lists of delays and
// indices.
constexpr std::array<Monster_Type, 4> kKinds{
    Monster_Type::Monster_Normal, Monster_Type::Monster_Speed, Monster_Type::Monster_Slow,
    Monster_Type::Monster_MidBoss};

}  // namespace

// Looks the stage up by the Stage member, which SetMonsterCount refreshes from the hub. Null means
// there is no manager or no such stage.
const Stage_Path* Monster_Ctr::StageData() const {
  const PathData_Manager* data = PathData_Manager::inst.Get();
  return data ? data->Part_Data.Stage(Stage) : nullptr;
}

const Monster_Path* Monster_Ctr::RouteRecord(int wave, int route) const {
  const Stage_Path* stage = StageData();
  if (!stage || route < 0 || route >= Wave_Path::kRoutes) return nullptr;
  // An infinite stage ignores `wave` and plays the wave drawn for the route. The draw is
  // zero-based and the table is asked from 1, so a draw of 0 plays wave 1.
  const Wave_Path* played =
      stage->Infinite ? stage->Wave(Infinite_Path[route] + 1) : stage->Wave(wave);
  return played ? &played->Path_List[route] : nullptr;
}

void Monster_Ctr::StartWave() {
  MonsterLoad();
}

void Monster_Ctr::MonsterLoad() {
  // Comes first because it sets the stage, the hub's mode flags and the drawn waves, all of which
  // the routines started below read.
  SetMonsterCount();
  if (MoveEnd_State == Monster_MoveEnd_State::State_LoopMove) {
    StartRoutine(Cor_Start_LeagueMode());
    return;
  }
  for (int route = 0; route < Wave_Path::kRoutes; ++route) StartRoutine(Cor_Start_Route(route));
}

// Also settles the mode: the kind of stage decides which of the hub's Infinite, UnLimite and
// League flags are set. Without a hub, nothing changes.
void Monster_Ctr::SetMonsterCount() {
  Battle_Hub* hub = Hub();
  if (!hub) return;
  Stage = hub->Rules().WaveStage();
  const Stage_Path* stage = StageData();
  int count = 0;
  if (!stage) {
    world().ReportError("the wave table has no stage " + std::to_string(Stage));
  } else if (stage->Infinite) {
    hub->Infinite = true;
    const int waves = static_cast<int>(stage->Wave_List.size());
    for (int route = 0; route < Wave_Path::kRoutes; ++route) {
      // Each route draws its own wave, and the draw has to precede RouteRecord, which reads it.
      // The wave number 0 passed there plays no part in an infinite stage.
      Infinite_Path[route] = world().random().Range(0, waves);
      if (const Monster_Path* record = RouteRecord(0, route)) count += record->Total();
    }
  } else if (stage->Unlimite) {
    // Endless and league stages have no fixed number of monsters, so their count stays 0.
    hub->UnLimite = true;
    hub->Infinite = hub->League = false;
  } else if (stage->League) {
    hub->League = true;
    hub->UnLimite = hub->Infinite = false;
  } else {
    hub->UnLimite = hub->Infinite = hub->League = false;
    if (!stage->Wave(hub->Wave_Count))
      world().ReportError("the wave table of stage " + std::to_string(Stage) + " has no wave " +
                          std::to_string(hub->Wave_Count));
    for (int route = 0; route < Wave_Path::kRoutes; ++route)
      if (const Monster_Path* record = RouteRecord(hub->Wave_Count, route))
        count += record->Total();
  }
  // Replaces the old count rather than adding to it. Summons and boss copies raise it later.
  hub->MonsterLiveCount = count;
}

engine::Routine Monster_Ctr::Cor_Start_Route(int route) {
  const Battle_Hub* hub = Hub();
  // The wave number is taken before the delay and handed on, so the routines started after the
  // wait still play the wave this route began with.
  const int wave = hub ? hub->Wave_Count : 1;
  const bool endless = hub && (hub->UnLimite || hub->League);
  const Monster_Path* record = endless ? nullptr : RouteRecord(wave, route);
  const bool use = record && record->Use;
  // A route without a record waits zero seconds.
  co_await engine::Seconds(record ? record->Path_Delay : 0.0f);
  // In a table stage a route with no record, or one marked unused, sends nothing. Endless spawners
  // need no record.
  if (!endless && !use) co_return;
  for (Monster_Type kind : kKinds) {
    if (endless)
      StartRoutine(Cor_Start_Unlimite(kind, route));
    else
      StartRoutine(Cor_Start_KindMonster(kind, wave, route));
  }
  CreateBossMonster(wave, route);
}

engine::Routine Monster_Ctr::Cor_Start_KindMonster(Monster_Type type, int wave, int route) {
  const Monster_Path* record = RouteRecord(wave, route);
  if (!record) co_return;
  const Kind_Fields fields = FieldsOf(*record, type);
  // With delay 2, interval 1 and count 3, monsters come 2, 3 and 4 seconds after this routine
  // starts, which itself follows the route's own delay.
  co_await engine::Seconds(fields.delay);
  for (int left = fields.count; left > 0; --left) {
    // Passing 0 as `hp` asks for health worked out from the wave.
    LoadMonster(type, route, glm::vec3(0.0f), -1, 0, false);
    co_await engine::Seconds(fields.interval);
  }
}

void Monster_Ctr::CreateBossMonster(int wave, int route) {
  const Battle_Hub* hub = Hub();
  if (hub && hub->UnLimite) {
    StartRoutine(Cor_BossMonster_Unlimite(route));
    return;
  }
  const Monster_Path* record = RouteRecord(wave, route);
  if (!record) return;
  const Stage_Path* stage = StageData();
  // An infinite stage draws Boss_Cnt bosses at random, repeats allowed; other table stages name
  // theirs in Boss_Index.
  const bool drawn = stage && stage->Infinite;
  std::vector<int> bosses;
  if (drawn) {
    for (int i = 0; i < record->Boss_Cnt; ++i)
      bosses.push_back(world().random().Range(0, kBossTemplates));
  } else {
    bosses = record->Boss_Index;
  }
  // The boss comes seconds into its wave; its music renders meanwhile, held only until then.
  if (!bosses.empty() && !record->Boss_Delay.empty())
    if (BGM_Manager* music = BGM_Manager::inst.Get()) music->Ready_Boss_BGM();
  // The list of delays sets how many bosses come, and delay j belongs to boss j: two delays with
  // three bosses send the first two.
  for (size_t j = 0; j < record->Boss_Delay.size(); ++j) {
    if (j >= bosses.size()) {
      world().ReportError("a route of the wave table has more boss delays than bosses");
      break;
    }
    // The boss routines run side by side, so each delay counts from here and not from the boss
    // before it: delays of 5 and 8 bring bosses after 5 and 8 seconds.
    StartRoutine(Cor_Start_BossMonster_Index(record->Boss_Delay[j], bosses[j], route));
  }
}

engine::Routine Monster_Ctr::Cor_Start_BossMonster_Index(float delay, int idx, int route) {
  co_await engine::Seconds(delay);
  LoadBossMonster(idx, route, glm::vec3(0.0f), -1, 0, false);
}

void Monster_Ctr::SetPathInfo() {
  const Stage_Path* stage = StageData();
  const Battle_Hub* hub = Hub();
  Map_PathCount* routes = Map_PathCount::inst.Get();
  // Endless and league stages have no coming wave to announce, so no icon is shown for them.
  if (!stage || !hub || !routes || stage->Unlimite || stage->League) return;
  const int count = static_cast<int>(routes->MonsterPath_List.size());
  // Bounded by the table and by the map, since a map may have fewer routes than kRoutes. The flag
  // passed on tells whether the route brings a boss.
  for (int route = 0; route < Wave_Path::kRoutes && route < count; ++route)
    if (const Monster_Path* record = RouteRecord(hub->Wave_Count, route); record && record->Use)
      routes->Path_Info_On(route, record->Boss_Cnt != 0);
}
