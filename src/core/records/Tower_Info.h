#pragma once
// One card of the card table: a unit type's name, grade and the base values its shots and skill
// are computed from. Every unit of a type and every view of its card read the same row.

#include <string>

#include "core/Battle_Types.h"

// Card grades; their numbers are stored in the card table and the user record.
enum class Card_Grade : int32_t {
  Card_Normal = 0,
  Card_Magic = 1,
  Card_Unique = 2,
  Card_Legend = 3,
  END = 4,
};

namespace core {

struct Tower_Info {
  std::string TowerName;
  Tower_Type Type = Tower_Type::END;
  float AttSpeed = 0;  // seconds between shots
  float Range = 0;
  int SkillCount = 0;  // shots that fill the skill gauge
  int Att_Base = 0;    // per unit star
  int Att_Power = 0;   // per in-battle power-up step above the first
  int Att_Level = 0;   // per card level above 1
  float Att_SkillBase = 0;
  float Att_SkillPower = 0;
  float Att_SkillLevel = 0;
  // What the ability measures is the unit type's own (a count, seconds, a radius, a share).
  float Ability_Base = 0;
  float Ability_Power = 0;
  float Ability_Level = 0;
  Card_Grade Grade = Card_Grade::END;
  int Develop_Idx = -1;  // card index 0 to 29
};

}  // namespace core
