#pragma once
// The guardian beside the keep. Start buff 13 transforms it: from then on it looks for monsters
// within its reach every 2 s and, when there are any, swings at them for 10 % of their health.
// In a league run with the god-sword buff it strikes the weakest live monster every 17.28 s.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

class Monster;

class Guardian final : public engine::Component {
 public:
  static constexpr float kCyclePeriod = 2.0f;
  static constexpr float kReach = 4.0f;  // world units
  static constexpr uint32_t kMonsterMask = 1u << 8;
  static constexpr float kSwingHit = 0.3f;  // from the swing's start to its blow
  static constexpr float kSwingPercent = 10.0f;
  static constexpr float kLeagueStrikeHit = 0.28f;
  static constexpr float kLeagueStrikeRest = 17.0f;  // after the blow, until the next strike

  // Shown once transformed (scene data); the strike sprite of the league buff.
  engine::Handle<engine::Object> Trans_Look;
  engine::Handle<engine::Object> Idle_Look;
  engine::Handle<engine::Object> League_gardian;
  bool Transformed() const { return static_cast<bool>(cycle_); }
  int Attacks = 0;  // swings made this run

  // Transforms and starts the attack cycle; a second call keeps the one cycle.
  void SetTrans();
  // Whether a monster is within reach; starts the swing when there is.
  bool FindTarget();
  // The swing; its blow (StartSkill) lands kSwingHit later.
  void StartAtt();
  // The blow: every monster on screen within reach loses 10 % of its health.
  void StartSkill();
  // League strikes: one on the weakest live monster now, then one every 17.28 s.
  void LeagueAtt();
  // Restart: back to its plain look, no cycle, no strike.
  void Init();
  // The end of a league run: the cycle and the strikes stop where they are.
  void StopAll();

  ENGINE_NAMED_METHODS(Guardian);

 private:
  engine::Routine Cor_Active();
  // The weakest live monster, marked by the strike sprite; null when none is alive.
  Monster* ShowStrike();
  engine::Routine Cor_LeagueStrikes();
  engine::RoutineHandle cycle_;
  engine::RoutineHandle strike_;
};
