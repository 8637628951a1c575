#pragma once
// Baron's plain shot: the homing shot that books its damage and bursts with his impact.
#include "battle/units/skills/Impact_Shot.h"

class Tower_26_Skill final : public Impact_Shot {};
