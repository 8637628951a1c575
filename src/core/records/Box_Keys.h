#pragma once
// The kinds of box key. The first eight have a counter in the player's record; the legend key
// has none.

#include <cstdint>

enum class KEY_TYPE : int32_t {
  Key_Gold = 0,
  Key_Dia = 1,
  Key_Soul = 2,
  Key_Gost = 3,
  Key_Human = 4,
  Key_Animal = 5,
  Key_Fairy = 6,
  Key_Machine = 7,
  Key_Legend = 8,
};
