#pragma once
// A mine that Roccon (unit type 202) lays, and that the league's mine buff lays as well.
#include "battle/units/skills/Field_Mine.h"

class Roccon_Mine final : public Field_Mine {};
