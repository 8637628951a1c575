#pragma once
// Frank's nail trap: the shared mine, laid by the skill pool for unit type 300 with its unit's
// plain attack as the blast.
#include "battle/units/skills/Blast_Mine.h"

class Frank_Mine final : public Blast_Mine {};
