#pragma once
// Arron's plain shot: the homing shot that books its damage and bursts with his impact, also
// when its target leaves the field.
#include "battle/units/skills/Impact_Shot.h"

class Tower_20_Skill final : public Impact_Shot {};
