#pragma once
// What the battle's board holds, as quests and missions count it: its units, how many
// stand at a star, and how many deck cards have a unit of a star.
#include <vector>

class Tower;

namespace board_count {

std::vector<Tower*> Units();
int UnitsAt(int star);
// Units of deck slot `slot`, at `star` or at any star (0).
int SlotUnits(int slot, int star = 0);
// Deck cards (of `deck_count`) with at least one unit of `star` on the board.
int CardsWithStar(int star, int deck_count);

}  // namespace board_count
