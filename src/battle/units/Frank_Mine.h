#pragma once
// Frank's nail trap: the field mine, laid by the skill pool for unit type 300 with its unit's
// plain attack as the blast.
#include "battle/units/skills/Field_Mine.h"

class Frank_Mine final : public Field_Mine {};
