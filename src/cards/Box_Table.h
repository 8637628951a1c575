#pragma once
// What each box kind costs and holds, read from the same table the web service charges and
// rolls by (assets/tables/Box_Info.json), so that the box information can never promise
// other odds than the service deals. One `BoxInfo_Data` per `BOX_TYPE`, in box-type order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/Box_Types.h"
#include "cards/Card_Ids.h"
#include "core/records/Box_Keys.h"

// One grade row: with `percent` chance the box holds `Min_Count` to `Max_Count` cards of
// `grade`, drawn evenly from `tower_TypeList` (card indices) or else from the whole grade.
struct BoxInfo {
  int grade = 0;
  bool isRanCount = false;
  int Min_Count = 0;
  int Max_Count = 0;
  int count = 0;  // the fixed or highest number
  bool isSelectTower = false;
  std::vector<Card_Index> tower_TypeList;
  int percent = 100;
};

struct BoxInfo_Data {
  BOX_TYPE type = BOX_TYPE::Box_Gold;
  std::string box_Name;  // text key of the name
  std::vector<BoxInfo> boxInfoArr;
  int gold_Count = 0;
  int dia_Count = 0;
  TOKEN_TYPE price_TYPE = TOKEN_TYPE::Token_Gold;
  std::optional<KEY_TYPE> key_TYPE;  // none for the boxes sold for their price only
  int price_Count = 0;
};

// The share of one card among all the cards a box deals, in percent.
struct CardProbability {
  Card_Index card{};
  float Probability = 0.0f;
};

class Box_Table {
 public:
  // Reads the table's JSON; nothing when it is not a list of twelve well-formed boxes.
  static std::optional<std::vector<BoxInfo_Data>> Parse(std::string_view json_text);
  // The game's copy from the assets folder, read once; empty when it is missing or malformed.
  static const std::vector<BoxInfo_Data>& Get();

  // "x 3" for a sure row of 3, "x 0 ~ 3" for a row of up to 3 that may not come, "x 2 ~ 5" for a
  // range.
  static std::string CountText(const BoxInfo& row);

  // For a box that names its cards: each card's expected share of the cards dealt, in percent,
  // in the order the rows name them. Rows that draw from a whole grade name no card but count
  // in the total.
  static std::vector<CardProbability> CardChances(const BoxInfo_Data& box);
};
