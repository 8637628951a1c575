/*
 * Moves a league entry through its states, with the player's LeagueTimelabData and the manager's
 * selected part and current time changed together.
 */
#include "league/League_Entry.h"

#include <algorithm>

#include "data/Player_Manager.h"
#include "league/League_Data.h"
#include "league/League_Manager.h"
#include "online/DBHelper.h"

namespace {

constexpr int kFirstBattlePart = 10000;
constexpr int kFirstLeagueScene = 5;

}  // namespace

std::optional<League_Battle> LeagueBattleOf(const League_Info& info, int part) {
  // Part numbers start at 1 and MapIdx at 0, so a part needs at least that many maps.
  if (part < 1 || part > kLeagueParts || static_cast<int>(info.MapIdx.size()) < part)
    return std::nullopt;
  // With MapIdx {4, 7, 2}, part 2 gives select_part 10002, select_stage 8 and scene 7.
  return League_Battle{kFirstBattlePart + part, info.MapIdx[static_cast<size_t>(part - 1)] + 1,
                       kFirstLeagueScene + part};
}

bool Join_LeagueTimelab_Part(Player_Manager& player, League_Manager& league, int part) {
  // Every check comes before the first change. Exactly 10 energy is enough.
  if (part < 1 || part > kLeagueParts || player.Energy < kLeagueEntryEnergy) return false;
  player.AddEnergy_Nolimit(-kLeagueEntryEnergy);
  auto& entry = player.LeagueTimelabData;
  entry.Open = true;
  entry.Play = false;
  entry.MapIndex = part;
  entry.CurrentTime = 0;
  std::fill(entry.CheckReward.begin(), entry.CheckReward.end(), false);
  league.LeagueTimelab_SelectIdx = part;
  league.Current_Time = 0;
  // Saved last, after all fields of the new entry are set.
  if (DBHelper* saves = DBHelper::inst.Get()) saves->Save_LeagueTimelabInfo();
  return true;
}

void CloseLeagueEntry(Player_Manager& player, League_Manager& league) {
  player.InitLeagueTimeLab();
  league.LeagueTimelab_SelectIdx = -1;
  league.Current_Time = 0;
}

League_Layer LeagueLayerOf(const Player_Manager& player) {
  // An open entry wins over the star count, so a paid run stays reachable.
  if (player.LeagueTimelabData.Open) return League_Layer::League_TimelabMap;
  return player.GetCurrentStar() >= kLeagueUnlockStars ? League_Layer::League_Timelab
                                                       : League_Layer::League_Lock;
}
