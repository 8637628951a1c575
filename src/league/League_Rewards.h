#pragma once
// The league's rewards that need no scene: the tier rewards of each league season and the
// time reward track of each league part (both tables/League_Rewards.json), which of them a
// player may claim, and the claim itself. A claim marks the reward claimed in memory at once,
// stores the mark and grants every item of it, cards, soul pieces and energy included, so
// that neither a second tap nor a restart can hand it out twice.

#include <functional>
#include <string>
#include <vector>

#include "league/League_Records.h"

class Player_Manager;

// The track's rewards: the n-th (from 1) is reached by a run of n x kTimeRewardStepMs.
inline constexpr int kTimeRewardCount = 20;
inline constexpr int kTimeRewardStepMs = 30'000;

struct League_Reward_Tables {
  std::vector<TierReward_Info> tiers;            // by league season number
  std::vector<std::vector<Product_Info>> track;  // by league part - 1
};

// Reads the table text; what it cannot use is noted in `problems` and left out.
League_Reward_Tables ReadLeagueRewardTables(const std::string& text,
                                            std::vector<std::string>& problems);
// The game's tables, read once.
const League_Reward_Tables& LeagueRewardTables();

// The items of tier reward `tier` (a Tier_Type index) in league season `season`. A season past
// the table takes its last entry, a negative one its first; empty for another tier.
const std::vector<RewardItem_Info>& TierRewardItems(const League_Reward_Tables& tables, int season,
                                                    int tier);
// The track of league part 1 to 3, at most kTimeRewardCount rewards; empty for another part.
const std::vector<Product_Info>& TimeRewards(const League_Reward_Tables& tables, int part);

// Ms of run time that reach track reward `index` (from 0).
constexpr int TimeRewardLimit(int index) {
  return kTimeRewardStepMs * (index + 1);
}
bool TimeRewardClaimable(const std::vector<bool>& claimed, int index, int run_ms);

// Grants the items through the save facade (currencies, keys, soul pieces, energy and card
// copies); random cards and passes are not league rewards and are skipped. `done` runs once
// the grants are stored.
void GrantLeagueRewards(const std::vector<RewardItem_Info>& items, std::function<void()> done);

// Claims tier reward `tier` of league season `season` for a best overall time of `best_ms`:
// false, and nothing changes, when it is not open. Otherwise the mark is set and stored, with
// the season it belongs to, and the items granted.
bool ClaimTierReward(Player_Manager& player, int season, int tier, int best_ms,
                     const std::vector<RewardItem_Info>& items, std::function<void()> done = {});
// Claims track reward `index` of the open entry, reached by `run_ms`; false when it is not.
bool ClaimTimeReward(Player_Manager& player, int index, int run_ms, const Product_Info& item,
                     std::function<void()> done = {});
// Claims every reachable unclaimed reward of `rewards` at once and answers what was claimed.
std::vector<RewardItem_Info> ClaimAllTimeRewards(Player_Manager& player, int run_ms,
                                                 const std::vector<Product_Info>& rewards,
                                                 std::function<void()> done = {});
