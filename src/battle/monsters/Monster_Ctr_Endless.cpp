// The spawners that follow no wave record: endless stages, league runs and a boss's summons.
#include "battle/Battle_Hub.h"
#include "battle/bosses/Boss_3_1.h"
#include "battle/monsters/Monster_Ctr.h"
#include "battle/monsters/PathData_Manager.h"
#include "engine/core/World.h"

namespace {

// The pointer leads into the manager's own data, so it is good only while the manager lives. Null
// tells the caller that the kind has no endless spawner.
const Endless_Kind* EndlessOf(const PathData_Manager& data, Monster_Type type) {
  switch (type) {
    case Monster_Type::Monster_Normal:
      return &data.Normal;
    case Monster_Type::Monster_Speed:
      return &data.Speed;
    case Monster_Type::Monster_Slow:
      return &data.Slow;
    case Monster_Type::Monster_MidBoss:
      return &data.MidBoss;
    case Monster_Type::Monster_Boss:
      return &data.Boss;
    default:
      return nullptr;
  }
}

// Counts spawns down to the next health level: U spawns at level 1, then U + 1 per level.
void CountLevel(int& left, int& level, int per_level) {
  // With per_level 2 and left starting at 2, two spawns take left to 1 and 0 at level 1. The third
  // takes it to -1, which raises the level to 2 and resets left to 2, so level 2 lasts three
  // spawns.
  if (--left < 0) {
    ++level;
    left = per_level;
  }
}

}  // namespace

engine::Routine Monster_Ctr::Cor_Start_Unlimite(Monster_Type type, int route) {
  const PathData_Manager* data = PathData_Manager::inst.Get();
  const Endless_Kind* kind = data ? EndlessOf(*data, type) : nullptr;
  if (!kind || route < 0 || route >= Wave_Path::kRoutes) co_return;
  co_await engine::Seconds(kind->Delay[route]);
  int left = kind->UpValue;
  int level = 1;
  // Hub and mode are looked up again after each pause, so a spawner whose mode was switched off
  // ends before its next monster.
  while (Hub() && Hub()->UnLimite) {
    CountLevel(left, level, kind->UpValue);
    // The level goes in as `hp`. It starts at 1, so it cannot be mistaken for the 0 that means
    // health from the wave.
    LoadMonster(type, route, glm::vec3(0.0f), -1, level, false);
    co_await engine::Seconds(
        world().random().Range(kind->Interval_Min[route], kind->Interval_Max[route]));
  }
}

engine::Routine Monster_Ctr::Cor_BossMonster_Unlimite(int route) {
  const PathData_Manager* data = PathData_Manager::inst.Get();
  if (!data || route < 0 || route >= Wave_Path::kRoutes) co_return;
  const Endless_Kind& kind = data->Boss;
  co_await engine::Seconds(kind.Delay[route]);
  int left = kind.UpValue;
  int level = 1;
  while (Hub() && Hub()->UnLimite) {
    CountLevel(left, level, kind.UpValue);
    // The interval is drawn before the boss. Swapping the two draws would change the sequence that
    // a given random state yields.
    const float interval =
        world().random().Range(kind.Interval_Min[route], kind.Interval_Max[route]);
    LoadBossMonster(world().random().Range(0, kBossTemplates), route, glm::vec3(0.0f), -1, level,
                    false);
    co_await engine::Seconds(interval);
  }
}

engine::Routine Monster_Ctr::Cor_Start_LeagueMode() {
  struct Clock {
    Monster_Type type;
    float period;
    float time = 0.0f;
  };
  // Spawned in this order within a frame.
  std::array<Clock, 4> clocks{{{Monster_Type::Monster_Normal, League_Tuning.NormalDelayTime},
                               {Monster_Type::Monster_Slow, League_Tuning.SlowDelayTime},
                               {Monster_Type::Monster_Speed, League_Tuning.SpeedDelayTime},
                               {Monster_Type::Monster_MidBoss, League_Tuning.MidBossDelayTime}}};
  // Counts the spawns of the four clocks, not the bosses, and feeds both the league health and the
  // boss cadence.
  int CreateIndex = 0;
  bool bossCreateState = false;
  float lockTimer = 0.0f;
  float lockTimerCool = 0.0f;
  // The first frame counted is the one after the start.
  co_await engine::NextFrame();
  while (Battle_Hub* hub = Hub()) {
    const float frame = world().time().delta;
    bool locked = false;
    // With a cool time of 10 and a lock timer of 3, spawning runs for 10 seconds, is locked for
    // about 3, and then both timers restart from zero. A cool time of zero or less skips the lock.
    if (hub->Buff_League_Spawn_Lock_CoolTime > 0.0f) {
      lockTimerCool += frame;
      if (lockTimerCool >= hub->Buff_League_Spawn_Lock_CoolTime) lockTimer += frame;
      if (lockTimerCool >= hub->Buff_League_Spawn_Lock_CoolTime &&
          lockTimer < hub->Buff_League_Spawn_Lock_Timer) {
        hub->League_SpawnLock(true);
        locked = true;
      } else if (lockTimer >= hub->Buff_League_Spawn_Lock_Timer) {
        lockTimer = lockTimerCool = 0.0f;
        hub->League_SpawnLock(false);
      }
    }
    // A locked frame adds no time to the clocks, so no backlog of spawns bursts out when the lock
    // ends. The boss and the end of the run are not checked either.
    if (!locked) {
      for (Clock& clock : clocks) {
        clock.time += frame;
        // A period of zero or less would spawn without end: such a kind does not spawn.
        while (clock.period > 0.0f && clock.time >= clock.period) {
          // Subtracting the period keeps the remainder: at period 0.5 and time 1.2 two monsters
          // come and 0.2 carries over, so a slow frame does not lower the spawn rate.
          clock.time -= clock.period;
          LoadMonster(clock.type, 0, glm::vec3(0.0f), -1,
                      League_Tuning.GetLeagueHP(CreateIndex, clock.type), true);
          bossCreateState = false;
          ++CreateIndex;
        }
      }
      // The lower bound of 1 keeps the modulo below from dividing by zero.
      const int cadence = std::max(League_Tuning.Boss_Create_Count, 1);
      if (!bossCreateState && CreateIndex != 0 && CreateIndex % cadence == 0) {
        LoadBossMonster(League_Tuning.GetBossIndex(), 0, glm::vec3(0.0f), -1,
                        League_Tuning.GetLeagueHP(CreateIndex, Monster_Type::Monster_Boss), true);
        League_Tuning.CreateBoss();
        // CreateIndex can stay on the same multiple for many frames. The flag holds back a second
        // boss until another spawn clears it.
        bossCreateState = true;
      }
      // The run ends when the live list reaches the limit: a League_Max_HP of 50 with a death
      // count buff of 5 ends it at 55.
      if (static_cast<int>(listLiveMonsters.size()) >=
          hub->League_Max_HP + hub->Buff_League_DeathCount) {
        hub->EndLeagueMode();
        co_return;
      }
    }
    co_await engine::NextFrame();
  }
}

void Monster_Ctr::SummonMonsterLoad(int, int path, int pathidx, glm::vec3 pos) {
  // The handle is kept so that StopSummonMonster can cut the summon short; monsters already placed
  // stay.
  Cor_SummonMonster = StartRoutine(SummonMonster(path, pathidx, pos));
}

void Monster_Ctr::StopSummonMonster() {
  StopRoutine(Cor_SummonMonster);
}

engine::Routine Monster_Ctr::SummonMonster(int path, int pathidx, glm::vec3 pos) {
  for (int i = 0; i < kSummonCount; ++i) {
    CreateMonster_SelectPos(static_cast<int>(Monster_Type::Monster_Normal), path, pathidx, pos);
    // SetMonsterCount totals the wave table alone, so each summoned monster is added to the hub's
    // count here.
    if (Battle_Hub* hub = Hub()) hub->MonsterLiveCount += 1;
    co_await engine::Seconds(kSummonInterval);
  }
}

void Monster_Ctr::CopyBoss(int lifeidx, int path, int pathidx, glm::vec3 pos, glm::vec3 dir,
                           float hp, float speed, int att) {
  constexpr int kCopies = 2;
  const int pool = lifeidx == 1 ? kCopyPoolFirst : kCopyPoolSecond;
  int made = 0;
  for (auto& member : Boss_List) {
    if (made == kCopies) break;
    // A copy needs the right pool number and a free slot. SetMovePath is what takes the slot, so
    // the second copy cannot land on the first.
    if (!member || member->BossIndex != pool || member->Use) continue;
    auto* copy = dynamic_cast<Boss_3_1*>(member.Get());
    if (!copy) continue;
    copy->object().SetActive(true);
    // Must come before the calls below: as Monster_Normal does it, SetMovePath resets health,
    // waypoint and position to those of a fresh spawn, and would wipe out the values handed over
    // from the dying boss.
    copy->SetMovePath(path, 0);
    copy->PathIdx = pathidx;
    copy->Path = path;
    // Facing is worked out from PathIdx, so this follows the assignment above.
    copy->CheckMonster_Dir();
    copy->SetMonsterState(Monster_State::State_Skill_2);
    copy->SetPos(pos, dir, made);
    copy->SetLifeIndex(lifeidx + 1);
    copy->SetCopyInfo(hp, speed, att);
    if (Battle_Hub* hub = Hub()) hub->AddMonsterLiveCount(1);
    ++made;
  }
}
