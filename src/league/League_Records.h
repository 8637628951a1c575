#pragma once
// The league's plain records: the season and league descriptions read from the league
// database, the reward rows of a season, the ranking entries the lobby shows, and the tiers
// a player's best time earns.

#include <string>
#include <vector>

#include "core/Product_Type.h"

// The player's tier, from the best overall time.
enum class RANK_TIER { TIER_UNRANK = 0, TIER_BRONZE = 1, TIER_SILVER = 2, TIER_GOLD = 3 };

// Index of a tier reward, in the season save and in the tier reward tables; tier reward i
// belongs to RANK_TIER i + 1.
enum class Tier_Type { Tier_Bronze = 0, Tier_Silver = 1, Tier_Gold = 2, END = 3 };

// The kind of league; the time lab is the only one.
enum class League_Type { League_Timelab = 0, END = 1 };

// The three views of the lobby's league page.
enum class League_Layer { League_Lock = 0, League_Timelab = 1, League_TimelabMap = 2 };

// The season record of the league database.
struct SeasonData {
  int Index = 0;     // picks the league description and is every ranking request's league type
  int State = 0;     // 0 ready, 1 running, anything else: rankings being tallied
  std::string Time;  // "MM/dd/yyyy HH:mm:ss", what the lobby's countdown runs to; may be empty
};

// One league state entry; entry 0's season is the one the player's save belongs to.
struct LeagueState {
  std::string Name;
  int Season = 0;
  bool State = false;
};

struct RewardItem_Info {
  Product_Type Type = Product_Type::PRODUCT_GOLD;
  int Count = 0;
};

// One row of a season's rank rewards: what the places `Min` to `Max` of the overall ranking are
// sent at the season's end. The lobby labels the row with that range.
struct RankReward {
  std::vector<RewardItem_Info> Items;
  int Max = 0;
  int Min = 0;
};

// The current season's league description.
struct League_Info {
  std::string Name;
  int MaxPart = 0;  // number of league parts
  int Thema = 0;
  std::vector<int> MapIdx;  // by league part - 1: the map (stage index) that part plays
  std::vector<RankReward> Reward;
};

// The items of one tier reward.
struct Reward_Info {
  std::vector<RewardItem_Info> Reward_List;
};

// The three tier rewards of one season, by Tier_Type.
struct TierReward_Info {
  std::vector<Reward_Info> TierReward_List;
};

// One reward of the time reward track.
struct Product_Info {
  Product_Type Type = Product_Type::PRODUCT_GOLD;
  int Count = 0;
};

// The ranking entries (Rank_Data, RankDeck_Info, Rank_Data_List) are the web service's reply
// records, in online/ServerConnectHelper.h.
