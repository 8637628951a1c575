#pragma once
// The monster controller of a battle scene: it owns every monster of the battle in one pool per
// kind, sends each wave down the routes, runs the endless and league spawners and boss summons,
// keeps the list of live monsters, and strikes all monsters at once for the effects that do.
// Its work is split over files by concern:
//   Monster_Ctr.cpp          pools, loaders, restart and the live list
//   Monster_Ctr_Waves.cpp    the wave count, route and kind routines, bosses, entry icons
//   Monster_Ctr_Endless.cpp  endless, league and summoned spawning
//   Monster_Ctr_Effects.cpp  monster-wide effects, gravity and the queries
#include <array>
#include <glm/vec3.hpp>
#include <vector>

#include "battle/board/Tile_Zone.h"
#include "battle/monsters/League_Spawn.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/Wave_Records.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

class Battle_Hub;

class Monster_Ctr final : public engine::Component {
 public:
  static constexpr int kCommonPool = 15;
  static constexpr int kMidBossPool = 1;
  static constexpr int kBossTemplates = 5;
  static constexpr float kPoolScale = 1.5f;
  static constexpr int kSummonCount = 5;
  static constexpr float kSummonInterval = 1.0f;
  static constexpr float kGravityPeriod = 7.0f;
  // Boss pool numbers of the split copies: two of the first generation, four of the second.
  static constexpr int kCopyPoolFirst = 100;
  static constexpr int kCopyPoolSecond = 101;

  Monster_MoveEnd_State MoveEnd_State = Monster_MoveEnd_State::State_BossAtk;
  engine::Handle<engine::Object> Tr_Monster_Normal, Tr_Monster_Speed, Tr_Monster_Slow,
      Tr_Monster_MidBoss, Tr_Monster_Boss;
  std::array<Object_Template, 4> Pre_Monster;  // by Monster_Type: normal, fast, slow, mid-boss
  std::array<Object_Template, kBossTemplates> Pre_BossMonster;  // by boss number
  std::vector<engine::Handle<Monster>> NormalMonster_List, SpeedMonster_List, SlowMonster_List,
      MidBoss_List, Boss_List;
  int Stage = 1;
  std::array<int, Wave_Path::kRoutes> Infinite_Path{};  // per route, the wave it plays
  bool bGravity = false;
  engine::Handle<engine::Object> Gravity_UI;
  engine::RoutineHandle Cor_SummonMonster;
  std::vector<engine::Handle<Monster>> listLiveMonsters;
  League_Spawn League_Tuning;  // the league run's spawn tuning

  // From the hub.
  void Init();
  void StartWave();
  void SetPathInfo();
  void AddLiveMonster(Monster& obj);
  void RemoveLiveMonster(Monster& obj);

  // Pools and loaders. `pathidx` -1 starts at the route's start, else the monster is placed at
  // `pos` heading for waypoint `pathidx`. `hp` 0: health from the wave; with `League`, the
  // league health itself.
  Monster* LoadMonster(Monster_Type type, int route, glm::vec3 pos, int pathidx, int hp,
                       bool League);
  Monster* LoadBossMonster(int idx, int route, glm::vec3 pos, int pathidx, int hp, bool League);
  void CreateMonster_SelectPos(int type, int path, int pathidx, glm::vec3 pos);
  Monster* AddCreateMonster(Monster_Type type);
  Monster* AddCreateBossMonster(int idx);
  std::vector<engine::Handle<Monster>>* Pool(Monster_Type type);

  // The wave.
  void MonsterLoad();
  void SetMonsterCount();
  // The record of route `route` in the wave it plays now, or null.
  const Monster_Path* RouteRecord(int wave, int route) const;
  const Stage_Path* StageData() const;

  // Summons.
  void SummonMonsterLoad(int count, int path, int pathidx, glm::vec3 pos);
  void StopSummonMonster();
  // The two copies a dying splitting boss of generation `lifeidx` leaves where it stood, taken
  // from the copy pool of the next generation; fewer when that pool is short.
  void CopyBoss(int lifeidx, int path, int pathidx, glm::vec3 pos, glm::vec3 dir, float hp,
                float speed, int att);

  // Monster-wide effects and queries.
  void All_Attack(float demage);
  void All_Stun(float timer, float damage);
  void All_Slow(float timer, float value, float damage);
  void All_Freeze(float timer, float damage);
  void All_KnockBack(float damage);
  void All_Dead();
  void MagneticEffect(glm::vec3 center, float damage);
  void WinMonster();
  void Set_Gravity(bool value);
  void Gravity_On();
  void Start_Gravity();
  void Gravity_UI_On();
  void Gravity_UI_Off();
  Monster* GetRandomMonster();
  Monster* GetLowHPMonster();

  ENGINE_NAMED_METHODS(Monster_Ctr);  // "Gravity_UI_Off"

  void OnStart() override;

 private:
  void SetCreate_Monster();
  void AddToPool(Monster_Type type, Object_Template& make, engine::Object* parent, float scale,
                 int boss_index);
  template <class Action>
  void ForEachInScreen(Action&& action);
  static Battle_Hub* Hub();

  engine::Routine Cor_Start_Route(int route);
  engine::Routine Cor_Start_KindMonster(Monster_Type type, int wave, int route);
  void CreateBossMonster(int wave, int route);
  engine::Routine Cor_Start_BossMonster_Index(float delay, int idx, int route);
  engine::Routine Cor_Start_Unlimite(Monster_Type type, int route);
  engine::Routine Cor_BossMonster_Unlimite(int route);
  engine::Routine Cor_Start_LeagueMode();
  engine::Routine SummonMonster(int path, int pathidx, glm::vec3 pos);
  engine::Routine Cor_Start_Gravity();
};
