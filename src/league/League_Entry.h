#pragma once
// The rules of a league map entry that need no scene: paying for an entry, which battle a
// league part starts, and closing the entry again. A run costs its energy once, when the
// entry is paid; starting the paid run charges nothing.

#include <optional>

#include "league/League_Records.h"

class Player_Manager;
class League_Manager;

inline constexpr int kLeagueEntryEnergy = 10;
// Stars over all stages that open the league page.
inline constexpr int kLeagueUnlockStars = 15;

// The battle a league part plays: its part number, stage and scene.
struct League_Battle {
  int select_part = 0;   // 10001 to 10003
  int select_stage = 0;  // the season's map index for the part + 1
  int scene = 0;         // 6 to 8
};
// None for a part outside 1 to 3 or one the season's description has no map for.
std::optional<League_Battle> LeagueBattleOf(const League_Info& info, int part);

// Pays kLeagueEntryEnergy and opens an entry of `part` (1 to 3): the time rewards start over.
// False, and nothing changes, without the energy or for another part.
bool Join_LeagueTimelab_Part(Player_Manager& player, League_Manager& league, int part);
// Closes the open entry: played or not, paid or not.
void CloseLeagueEntry(Player_Manager& player, League_Manager& league);
// The view the league page opens on.
League_Layer LeagueLayerOf(const Player_Manager& player);
