#pragma once
// The tuning of a league run's spawner: spawn period per kind, the health of the n-th spawn and
// the boss cadence. The league scene's tuning holder fills it before the run starts.
#include <vector>

#include "core/Battle_Types.h"

struct League_Spawn {
  float NormalDelayTime = 1.0f;  // seconds between two spawns of the kind
  float SlowDelayTime = 3.0f;
  float SpeedDelayTime = 2.0f;
  float MidBossDelayTime = 15.0f;
  int Boss_Create_Count = 50;  // spawns per boss, never below kMinBossCount
  int Boss_Minus_Count = 5;
  static constexpr int kMinBossCount = 10;
  float HP_System_Index = 1.0f;
  float HP_Base = 300.0f;
  float HP_Plus = 10.0f;
  float BOSS_HP_PER = 10.0f;
  float BOSS_HP_PLUS_PER = 1.0f;
  std::vector<int> Boss_Indexs{0};  // boss templates in the order they come, cycling
  int NowBossIndex = 0;

  // Health of the `createIndex`-th spawn of kind `type`.
  int GetLeagueHP(int createIndex, Monster_Type type) const {
    float factor = 1.0f;
    switch (type) {
      case Monster_Type::Monster_Speed:
        factor = 0.4f;
        break;
      case Monster_Type::Monster_Slow:
        factor = 1.4f;
        break;
      case Monster_Type::Monster_MidBoss:
        factor = 3.0f;
        break;
      case Monster_Type::Monster_Boss:
        factor = BOSS_HP_PER;
        break;
      default:
        break;
    }
    return static_cast<int>(HP_System_Index *
                            (HP_Base + static_cast<float>(createIndex) * HP_Plus) * factor);
  }
  int GetBossIndex() {
    if (Boss_Indexs.empty()) return 0;
    if (NowBossIndex < 0 || NowBossIndex >= static_cast<int>(Boss_Indexs.size())) NowBossIndex = 0;
    const int boss = Boss_Indexs[NowBossIndex];
    NowBossIndex = (NowBossIndex + 1) % static_cast<int>(Boss_Indexs.size());
    return boss;
  }
  // After each boss: the next comes sooner and is tougher.
  void CreateBoss() {
    Boss_Create_Count = Boss_Create_Count - Boss_Minus_Count;
    if (Boss_Create_Count < kMinBossCount) Boss_Create_Count = kMinBossCount;
    BOSS_HP_PER += BOSS_HP_PLUS_PER;
  }
};
