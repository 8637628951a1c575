#pragma once
// The lobby's text tables: the two cards that each story stage forbids, and the box-chance
// tables. The lobby hub holds one and loads it when it is created; the stage information popup
// and the emergency call ask it whether a card is banned.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextTable.h"

class Lobby_Tables {
 public:
  static constexpr int kParts = 5;

  // Reads "BenCard_1" to "BenCard_5". Each row is a stage in order; its first column is the
  // stage's first banned card, its second column the second (unit type codes).
  void Load_BenCard();
  // Reads one part's table from its text and builds its two lists.
  void SetBenCard(int part, std::string_view text);

  // True when `targetCardid` is banned card `num` (0 or 1) of stage `stage` (from 1; 0 counts
  // as 1) of part `part` (1 to 5). False for any other part, num, or a stage past the table.
  bool CheckBenCard(int part, int stage, int num, int targetCardid) const;
  // The two banned cards of a stage, or -1 each when the table has no such stage.
  std::pair<int, int> BannedCards(int part, int stage) const;
  // The map of part 1 to 5 (key 0 first bans, key 1 second bans, by stage - 1); null otherwise.
  const std::map<int, std::vector<int>>* Dic_BenCard(int part) const;

  // Reads "NormalBox", "GoldBox", "DiaBox", "SoulBox" and "LegendBox": each column's values, in
  // row order, under the column's name.
  void SetBox_Chance();

  core::Table BenCard_1, BenCard_2, BenCard_3, BenCard_4, BenCard_5;
  std::map<int, std::vector<int>> Dic_BenCard_1, Dic_BenCard_2, Dic_BenCard_3, Dic_BenCard_4,
      Dic_BenCard_5;

  core::Table Box_Data;  // the last box-chance table read
  std::map<std::string, std::vector<int>> Dic_NormalBox, Dic_GoldBox, Dic_DiaBox, Dic_SoulBox,
      Dic_LegendBox;

 private:
  core::Table* Table(int part);
  std::map<int, std::vector<int>>* Dic(int part);
};
