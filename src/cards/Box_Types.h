#pragma once
// The box vocabulary: the twelve kinds of box, what pays for one, and the states of the box
// picture on the opening screen. Box kinds 0 to 7 open with the key kind of the same number.

#include <cstdint>

enum class BOX_TYPE : int32_t {
  Box_Gold = 0,
  Box_Dia = 1,
  Box_Soul = 2,
  Box_Gost = 3,
  Box_Human = 4,
  Box_Animal = 5,
  Box_Fairy = 6,
  Box_Machine = 7,
  Box_Support = 8,  // the daily shop's normal box: price only
  Box_Legend = 9,   // the daily shop's legend box: price only
  Box_Supply = 10,  // free after a rewarded video
  Box_SoulPiece = 11,
};
constexpr int kBoxKinds = 12;

enum class TOKEN_TYPE : int32_t {
  Token_Gold = 0,
  Token_Dia = 1,
  Token_Key = 2,
  Token_Free = 3,
  Token_SoulPiece = 4,
};

enum class Box_State : int32_t {
  Box_Appear = 0,
  Box_Idle = 1,
  Box_Open = 2,
  Box_Countinue = 3,
  Box_Close = 4,
};

// A box kind that may open with a key instead of its price.
constexpr bool OpensWithKey(BOX_TYPE type) {
  return static_cast<int>(type) >= 0 && static_cast<int>(type) <= 7;
}
// The unit boxes, which show the chance of each of their cards.
constexpr bool IsUnitBox(BOX_TYPE type) {
  return type >= BOX_TYPE::Box_Gost && type <= BOX_TYPE::Box_Machine;
}
