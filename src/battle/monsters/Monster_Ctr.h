#pragma once
// The battle's spawner, as far as the battle hub drives it: wave start, route markers, the end
// of a battle, restart and the live-monster list. The pools, route routines and endless and
// league spawning are built with the monster kinds.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Monster;

class Monster_Ctr final : public engine::Component {
 public:
  std::vector<engine::Handle<Monster>> Live_Monster_List;

  void StartWave();
  void SetPathInfo();
  // The battle ended: every monster stops in its win state and spawning stops.
  void WinMonster();
  // Every monster on screen dies without reward (the time attack's end).
  void All_Dead();
  void Init();
  void Set_Gravity(bool on);
  void AddLiveMonster(Monster& monster);
  void RemoveLiveMonster(Monster& monster);
  // The live monster with the lowest health, or null.
  Monster* GetLowHPMonster() const;
};
