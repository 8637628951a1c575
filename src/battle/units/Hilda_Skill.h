#pragma once
// The relay on Hilda's body: the swing of her "Skill" figure calls DamageMonster at the moment
// the blow lands, and the relay hands it to her unit.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

class Tower_21;

class Hilda_Skill final : public engine::Component {
 public:
  engine::Handle<Tower_21> Parents;

  void DamageMonster();

  ENGINE_NAMED_METHODS(Hilda_Skill);  // "DamageMonster", the figure's event
};
