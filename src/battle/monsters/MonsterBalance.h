#pragma once
// The balance values of a battle scene's monsters: base health, health per wave and per stage,
// walking speed and goal damage per kind. The kinds read it when they are typed and spawned.
#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// Health, speed and goal damage of one kind.
struct Kind_Balance {
  float BaseHp = 300.0f;
  float Wave_Value = 5.0f;     // per wave number, or per endless health level
  float StageHp_Value = 5.0f;  // per stage number above 1
  float Speed = 1.0f;          // world units per second
};

class MonsterBalance final : public engine::Component {
 public:
  static engine::Handle<MonsterBalance> inst;

  Kind_Balance Normal, Speed, Slow, MidBoss, Boss;
  // Goal damage; the normal value serves the normal, fast and slow kinds.
  int Normal_BaseAtt = 0, MidBoss_BaseAtt = 0, Boss_BaseAtt = 0;
  int Normal_StageAtt = 0, MidBoss_StageAtt = 0, Boss_StageAtt = 0;  // per stage above 1

  // The values of `type`; a type without a row of its own gets the normal kind's.
  const Kind_Balance& Of(Monster_Type type) const;
  // The balance of the running scene, or the defaults when it has none.
  static const MonsterBalance& Current();

  void OnCreated() override;
  void OnDestroyed() override;
};
