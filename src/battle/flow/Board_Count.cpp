/*
 * Answers each question by collecting the live units from the hub's Tower_Ctr afresh and counting
 * the matches, so without a hub or Tower_Ctr the counts are 0.
 */
#include "battle/flow/Board_Count.h"

#include <algorithm>

#include "battle/Battle_Hub.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"

namespace board_count {

std::vector<Tower*> Units() {
  std::vector<Tower*> units;
  if (Battle_Hub* hub = Battle_Hub::Current(); hub && hub->Tower_Ctr)
    for (const auto& handle : hub->Tower_Ctr->Tower_List)
      if (Tower* unit = handle.Get()) units.push_back(unit);
  return units;
}

int UnitsAt(int star) {
  const auto units = Units();
  return static_cast<int>(
      std::count_if(units.begin(), units.end(), [&](Tower* u) { return u->TowerStar == star; }));
}

int SlotUnits(int slot, int star) {
  const auto units = Units();
  return static_cast<int>(std::count_if(units.begin(), units.end(), [&](Tower* u) {
    return u->Deck_Index == slot && (star == 0 || u->TowerStar == star);
  }));
}

int CardsWithStar(int star, int deck_count) {
  int cards = 0;
  // Each slot adds at most 1, however many units it has: with two matching units in slot 0, none
  // in slot 1 and one in slot 2, the result is 2.
  for (int slot = 0; slot < deck_count; ++slot) cards += SlotUnits(slot, star) > 0;
  return cards;
}

}  // namespace board_count
