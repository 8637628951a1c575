/*
 * Chooses a card's picture: its own art if UnitArt names one, else a family picture.
 */
#include "lobby/map/Lobby_Catalog.h"

#include "battle/units/Unit_Catalog.h"

namespace lobby_catalog {

std::string CardImage(int card_index) {
  static constexpr const char* kFamilies[] = {"ghost", "human", "animal", "fairy", "machine"};
  if (card_index < 0) return "kessrin/ghost";
  if (std::string art = UnitArt(card_index); !art.empty()) return art;
  // Families repeat every five cards: index 7 gives 7 % 5 = 2, "kessrin/animal".
  return std::string("kessrin/") + kFamilies[card_index % 5];
}

}  // namespace lobby_catalog
