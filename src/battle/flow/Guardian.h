#pragma once
// The guardian beside the keep. Start buff 13 transforms it: from then on it looks for monsters
// within its reach every 2 s and, when there are any, swings at them for 10 % of their health.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

class Guardian final : public engine::Component {
 public:
  static constexpr float kCyclePeriod = 2.0f;
  static constexpr float kReach = 4.0f;  // world units
  static constexpr uint32_t kMonsterMask = 1u << 8;

  // Shown once transformed (scene data).
  engine::Handle<engine::Object> Trans_Look;
  engine::Handle<engine::Object> Idle_Look;
  bool Transformed() const { return static_cast<bool>(cycle_); }
  int Attacks = 0;  // swings made this run

  // Transforms and starts the attack cycle; a second call keeps the one cycle.
  void SetTrans();
  // Whether a monster is within reach; starts the swing when there is.
  bool FindTarget();
  void StartAtt();
  // Restart: back to its plain look, no cycle.
  void Init();

  ENGINE_NAMED_METHODS(Guardian);

 private:
  engine::Routine Cor_Active();
  engine::RoutineHandle cycle_;
};
