/*
 * Hands out the health, speed and goal damage values of a monster kind, from the scene's component
 * while one is registered and from built-in defaults otherwise.
 */
#include "battle/monsters/MonsterBalance.h"

#include "engine/core/Singleton.h"

engine::Handle<MonsterBalance> MonsterBalance::inst;

const Kind_Balance& MonsterBalance::Of(Monster_Type type) const {
  switch (type) {
    case Monster_Type::Monster_Speed:
      return Speed;
    case Monster_Type::Monster_Slow:
      return Slow;
    case Monster_Type::Monster_MidBoss:
      return MidBoss;
    case Monster_Type::Monster_Boss:
      return Boss;
    default:
      return Normal;
  }
}

const MonsterBalance& MonsterBalance::Current() {
  static const MonsterBalance defaults;
  const MonsterBalance* balance = inst.Get();
  return balance ? *balance : defaults;
}

void MonsterBalance::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
}

void MonsterBalance::OnDestroyed() {
  // Another instance may hold the handle by now; it must stay registered.
  if (inst.Get() == this) inst.Reset();
}
