#pragma once
// The codes a battle is made of: unit types, monster kinds and states, tile buffs, the start and
// league buffs, game modes and speeds. Their numbers are stored (decks, saves, tables), so every
// enumerator keeps its value.
#include <cstdint>

// Unit type codes, grade x 100 + n. `END` marks an empty tile. Decks are lists of five codes.
enum class Tower_Type : int32_t {
  Tower_1 = 0,
  Tower_2 = 1,
  Tower_3 = 2,
  Tower_4 = 3,
  Tower_5 = 4,
  Tower_6 = 5,
  Tower_7 = 100,
  Tower_8 = 101,
  Tower_9 = 102,
  Tower_10 = 103,
  Tower_11 = 104,  // plants lightning rods on tiles
  Tower_12 = 200,  // group mode while exactly 2, 5 or 9 stand on the board
  Tower_13 = 201,
  Tower_14 = 202,
  Tower_15 = 203,
  Tower_16 = 204,  // gear chains of orthogonal neighbours
  Tower_17 = 300,
  Tower_18 = 301,
  Tower_19 = 302,
  Tower_20 = 303,
  Tower_21 = 304,
  Tower_22 = 305,  // merge bonus
  Tower_23 = 306,  // lasting neighbour buffs
  Tower_24 = 307,
  Tower_25 = 308,
  Tower_26 = 309,
  Tower_27 = 310,
  Tower_28 = 311,  // feeds a star to a unit of its own star
  Tower_29 = 312,  // becomes a copy of a unit of its own star
  Tower_30 = 313,
  END = 314,
};

enum class Monster_Type : int32_t {
  Monster_Normal = 0,
  Monster_Speed = 1,
  Monster_Slow = 2,
  Monster_MidBoss = 3,
  Monster_Boss = 4,
  End = 5,
};

enum class Monster_State : int32_t {
  State_None = 0,
  State_Move = 1,
  State_Stun = 2,
  State_Freeze = 3,
  State_KnockBack = 4,
  State_Magnetic = 5,
  State_Att = 6,
  State_Skill_1 = 7,
  State_Skill_2 = 8,
  State_Win = 9,
  State_Dead = 10,
};

// The buff a tile gives to the unit standing on it. Unit skills that buff their neighbours use a
// different plain code (1 power, 2 speed, 3 range); see Tile_Zone.
enum class Tile_Type : int32_t {
  Tile_None = 0,
  Tile_SpeedBuff = 1,
  Tile_RangeBuff = 2,
  Tile_PowerBuff = 3,
};

enum class Tower_State : int32_t {
  State_Att = 0,
  State_Stun = 1,
  END = 2,
};

// The start-of-battle buff; `Buff_None` until one is drawn.
enum class Start_Buff : int32_t {
  Buff_01 = 0,
  Buff_02,
  Buff_03,
  Buff_04,
  Buff_05,
  Buff_06,
  Buff_07,
  Buff_08,
  Buff_09,
  Buff_10,
  Buff_11,
  Buff_12,
  Buff_13,
  Buff_None = 13,
};

// The 21 league buffs, three tiers of seven.
enum class League_Buff : int32_t {
  BUFF_ATTACK_SPEED = 0,
  BUFF_ATTACK_RANGE,
  BUFF_ATTACK_DAMAGE,
  BUFF_SKILL_COUNT,
  BUFF_ODD_BUF_EVEN_NUF,
  BUFF_EVEN_BUF_ODD_NUF,
  BUFF_PERCENT_DAMAGE,
  BUFF_PLUS_SOUL,
  BUFF_TWO_STAR,
  BUFF_POWER_LEVELUP,
  BUFF_DEATCOUNT_PLUS,
  BUFF_PUWERUP_SALE,
  BUFF_TOWER_SHIELD,
  BUFF_SPAWN_LOCK,
  BUFF_SWAMP_PLACE,
  BUFF_FIRE_PLACE,
  BUFF_FIRE_ATTACK,
  BUFF_GOD_SWARD,
  BUFF_METEOR,
  BUFF_BLIZZARD,
  BUFF_MINE = 20,
};

// Stages 1 to 10 are normal, 11 to 15 the five special modes.
enum class GAMEMODE : int32_t {
  Mode_Normal = 0,
  Mode_Special_1,
  Mode_Special_2,
  Mode_Special_3,
  Mode_Special_4,
  Mode_Special_5,
};

// A speed's number is the time scale it sets.
enum class GAMESPEED : int32_t {
  Speed_Stop = 0,
  Speed_Normal = 1,
  Speed_Fast = 2,
  Speed_VeryFast = 3,
};
