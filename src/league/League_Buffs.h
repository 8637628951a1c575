#pragma once
// Applies the three league buffs of a run: most set a value of the battle hub that units,
// monsters and prices read, some change the board once, and some start effects that repeat
// for the whole run. The end of the run stops those.
#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

class Ingame_Manager;

class League_Buffs final : public engine::Component {
 public:
  static constexpr int kBuffCount = 21;
  static constexpr int kPerTier = 7;
  static constexpr float kMineFirst = 10.0f;  // game seconds before the first mine warning
  static constexpr float kMineWarning = 1.0f;
  static constexpr float kMineRest = 10.0f;
  static constexpr float kMineDamage = 40.0f;
  static constexpr float kMineDamageStep = 10.0f;
  static constexpr float kBlizzardEvery = 15.0f;  // game seconds, the first one too
  static constexpr float kLockMarkerDelay = 1.0f;
  static constexpr float kMeteorFall = 1.5f;  // game seconds from launch to impact

  engine::Handle<Ingame_Manager> Hub;
  engine::Handle<engine::Object> DeathCountPlus_UI;
  engine::Handle<engine::Object> LeagueMine_Guide;
  // The blizzard's zone with its Blizzard component; inactive between blizzards.
  engine::Handle<engine::Object> Blizzard_Object;
  // The meteor's impact on the road: shown at each landing, it plays out and hides itself.
  engine::Handle<engine::Object> MeteorEnd_Object;
  // The shut gate shown at the start of the first route while spawning is locked.
  engine::Handle<engine::Object> SpawnLock_Object;
  bool LockState = false;

  // One buff; values outside 0 to 20 do nothing.
  void ActiveBuff(League_Buff buff);
  // The end of the run: every repeating effect stops. Values and board changes stay.
  void StopBuffs();
  // The spawner's lock: called every locked frame, and once when the lock ends.
  void OnSpawnLock();
  void OFfSpawnLock();
  // A league meteor was launched: its impact follows when it lands.
  void OnMeteorEndEffect();

 private:
  engine::Routine Cor_Mines();
  engine::Routine Cor_Blizzard();
  engine::Routine Cor_LockMarker(bool show);
  engine::Routine Cor_MeteorImpact();
};
