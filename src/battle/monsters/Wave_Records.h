#pragma once
// The wave table of a part: per stage, per wave and per route, how many monsters of each kind
// walk that route and when. Stage s is entry s - 1, wave w entry w - 1, route r entry r - 1.
// Authored data; the spawner and the hub only read it.
#include <array>
#include <vector>

// What one route sends in one wave. Times are seconds of game time.
struct Monster_Path {
  bool Use = false;  // clear: the route sends nothing and shows no entry icon
  int Normal_Cnt = 0;
  int Speed_Cnt = 0;
  int Slow_Cnt = 0;
  int MidBoss_Cnt = 0;
  int Boss_Cnt = 0;           // also picks the boss picture of the entry icon
  float Path_Delay = 0.0f;    // from the wave start to the route's start
  float Normal_Delay = 0.0f;  // from the route's start to the first of the kind
  float Speed_Delay = 0.0f;
  float Slow_Delay = 0.0f;
  float MidBoss_Delay = 0.0f;
  std::vector<float> Boss_Delay;  // one per boss, from the route's start
  float Normal_Interval = 0.0f;   // between two of the kind
  float Speed_Interval = 0.0f;
  float Slow_Interval = 0.0f;
  float MidBoss_Interval = 0.0f;
  std::vector<int> Boss_Index;  // parallel to Boss_Delay: the scene's boss template 0 to 4

  // Every monster the route sends: what a wave's count adds up.
  int Total() const { return Normal_Cnt + Speed_Cnt + Slow_Cnt + MidBoss_Cnt + Boss_Cnt; }
};

struct Wave_Path {
  static constexpr int kRoutes = 3;
  std::array<Monster_Path, kRoutes> Path_List;  // routes 1, 2 and 3
};

struct Stage_Path {
  std::vector<Wave_Path> Wave_List;
  // Read in this order: a set Infinite wins over the other two, Unlimite over League.
  bool Infinite = false;  // each route plays a random wave's route; bosses drawn at random
  bool Unlimite = false;  // endless: every kind spawns without end on every route
  bool League = false;    // a league run

  // Wave `wave` (from 1), or null when the table has no such wave.
  const Wave_Path* Wave(int wave) const {
    if (wave < 1 || wave > static_cast<int>(Wave_List.size())) return nullptr;
    return &Wave_List[wave - 1];
  }
};

struct Part_Path {
  std::vector<Stage_Path> Stage_List;

  // Stage `stage` (from 1), or null when the part has no such stage.
  const Stage_Path* Stage(int stage) const {
    if (stage < 1 || stage > static_cast<int>(Stage_List.size())) return nullptr;
    return &Stage_List[stage - 1];
  }
};
