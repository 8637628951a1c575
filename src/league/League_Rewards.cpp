/*
 * Reads the league's reward tables from JSON, looks rewards up by season, tier or part, and pays
 * out claims. Reading is tolerant: unusable entries are reported and left out, and the rest stays
 * usable. A claim checks the player's saved flags, sets the flag, saves it, and only then grants
 * the items through GrantLeagueRewards. The lookups return references into the tables passed in,
 * so those tables must outlive the result.
 */
#include "league/League_Rewards.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "cards/Card_Ids.h"
#include "data/Player_Manager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "league/League_Data.h"
#include "online/DBHelper.h"

namespace {

using nlohmann::json;

constexpr const char* kTableFile = "tables/League_Rewards.json";
constexpr int kTiers = static_cast<int>(Tier_Type::END);

// A reward kind the league may hand out: currencies, keys, card copies, soul pieces, energy.
bool LeagueKind(int kind) {
  return (kind >= 0 && kind <= static_cast<int>(Product_Type::PRODUCT_MACHINEKEY)) ||
         CardOfReward(static_cast<Product_Type>(kind)).has_value() ||
         kind == static_cast<int>(Product_Type::PRODUCT_SOULPIECE) ||
         kind == static_cast<int>(Product_Type::PRODUCT_ENERGY);
}

// Item is built by position, so it must declare Type first and Count second, as RewardItem_Info
// and Product_Info both do.
template <typename Item>
std::vector<Item> ReadItems(const json& list, const std::string& where,
                            std::vector<std::string>& problems) {
  std::vector<Item> items;
  if (!list.is_array()) {
    problems.push_back(where + " is not a list");
    return items;
  }
  for (const json& entry : list) {
    const json type = entry.is_object() ? entry.value("Type", json()) : json();
    const json count = entry.is_object() ? entry.value("Count", json()) : json();
    // The integer checks come first because get<int>() throws on a value such as a string. A count
    // of zero or less is refused too.
    if (!type.is_number_integer() || !count.is_number_integer() || count.get<int>() <= 0 ||
        !LeagueKind(type.get<int>())) {
      problems.push_back(where + " holds an unusable reward " + entry.dump());
      continue;
    }
    items.push_back(Item{static_cast<Product_Type>(type.get<int>()), count.get<int>()});
  }
  return items;
}

}  // namespace

League_Reward_Tables ReadLeagueRewardTables(const std::string& text,
                                            std::vector<std::string>& problems) {
  League_Reward_Tables tables;
  // Sized up front so that part n is found at n - 1 even when its rewards are missing from the
  // file.
  tables.track.resize(kLeagueParts);
  // With exceptions turned off, malformed or empty text gives a discarded value, which the object
  // check below catches.
  const json doc = json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    problems.push_back("the reward table is not an object");
    return tables;
  }
  const json seasons = doc.value("TierRewards", json::array());
  for (size_t s = 0; seasons.is_array() && s < seasons.size(); ++s) {
    TierReward_Info season;
    const json& tiers = seasons[s];
    for (int t = 0; t < kTiers; ++t) {
      const std::string where = "season " + std::to_string(s) + " tier " + std::to_string(t);
      Reward_Info reward;
      if (tiers.is_array() && static_cast<size_t>(t) < tiers.size())
        reward.Reward_List =
            ReadItems<RewardItem_Info>(tiers[static_cast<size_t>(t)], where, problems);
      else
        problems.push_back(where + " is missing");
      // Added even when the tier is missing, as an empty reward, so that positions keep matching
      // Tier_Type.
      season.TierReward_List.push_back(std::move(reward));
    }
    tables.tiers.push_back(std::move(season));
  }
  const json track = doc.value("TimeRewards", json::object());
  for (int part = 1; part <= kLeagueParts; ++part) {
    const std::string key = std::to_string(part);
    if (!track.is_object() || !track.contains(key)) {
      problems.push_back("part " + key + " has no time rewards");
      continue;
    }
    auto rewards = ReadItems<Product_Info>(track[key], "time rewards of part " + key, problems);
    if (rewards.size() > static_cast<size_t>(kTimeRewardCount)) {
      problems.push_back("part " + key + " has more time rewards than the track holds");
      rewards.resize(kTimeRewardCount);
    }
    tables.track[static_cast<size_t>(part - 1)] = std::move(rewards);
  }
  return tables;
}

// The file is read on the first call and kept for the rest of the program, so its problems are
// logged once. A missing file leaves no tier seasons and an empty reward list for each part.
const League_Reward_Tables& LeagueRewardTables() {
  static const League_Reward_Tables tables = [] {
    std::vector<std::string> problems;
    const auto text = engine::Assets::ReadFile(kTableFile);
    if (!text) problems.push_back(std::string(kTableFile) + " is missing");
    League_Reward_Tables read = ReadLeagueRewardTables(text.value_or(""), problems);
    for (const std::string& problem : problems) engine::log::error("league rewards: {}", problem);
    return read;
  }();
  return tables;
}

const std::vector<RewardItem_Info>& TierRewardItems(const League_Reward_Tables& tables, int season,
                                                    int tier) {
  static const std::vector<RewardItem_Info> none;
  if (tables.tiers.empty() || tier < 0 || tier >= kTiers) return none;
  const size_t last = tables.tiers.size() - 1;
  // Seasons outside the table use its nearest row: with three rows, season 5 reads row 2 and
  // season -1 reads row 0.
  const size_t row = season < 0 ? 0 : std::min(static_cast<size_t>(season), last);
  const auto& list = tables.tiers[row].TierReward_List;
  return static_cast<size_t>(tier) < list.size() ? list[static_cast<size_t>(tier)].Reward_List
                                                 : none;
}

// Parts count from 1, so part 1 is track[0]; a part outside the track gets an empty list.
const std::vector<Product_Info>& TimeRewards(const League_Reward_Tables& tables, int part) {
  static const std::vector<Product_Info> none;
  if (part < 1 || part > static_cast<int>(tables.track.size())) return none;
  return tables.track[static_cast<size_t>(part - 1)];
}

// A longer run earns more: the reward opens once run_ms reaches its limit, the exact limit
// included. An index beyond the saved flags is refused.
bool TimeRewardClaimable(const std::vector<bool>& claimed, int index, int run_ms) {
  return index >= 0 && static_cast<size_t>(index) < claimed.size() && !claimed[size_t(index)] &&
         run_ms >= TimeRewardLimit(index);
}

// Card copies are saved one kind at a time by card number, while everything else is gathered into
// two parallel lists, types[i] going with counts[i]. Without a DBHelper nothing is granted and
// done is not called.
void GrantLeagueRewards(const std::vector<RewardItem_Info>& items, std::function<void()> done) {
  DBHelper* saves = DBHelper::inst.Get();
  if (!saves) return;
  std::vector<Product_Type> types;
  std::vector<int> counts;
  for (const RewardItem_Info& item : items) {
    if (const auto card = CardOfReward(item.Type)) {
      saves->SaveCardAddCount(Number(*card), item.Count);
    } else {
      types.push_back(item.Type);
      counts.push_back(item.Count);
    }
  }
  // Made even when both lists are empty, because this call is the one that carries done.
  saves->SaveVariousProduct(types, counts, std::move(done));
}

// Returns false, without calling done, when the tier cannot be claimed. The caller supplies the
// items, which are not checked here against the season's table.
bool ClaimTierReward(Player_Manager& player, int season, int tier, int best_ms,
                     const std::vector<RewardItem_Info>& items, std::function<void()> done) {
  auto& save = player.LeagueTimelabData;
  // A save that has not followed the running season yet (a new player's, of season -1) would
  // be moved to it at the next sign-in and lose the claim: it moves now, and the claim stores
  // the move with it.
  if (save.Season != season) {
    save.Season = season;
    // The old season's flags must be cleared before the check below, or a tier claimed last season
    // would be refused in this one.
    save.SeasonReward.assign(static_cast<size_t>(Tier_Type::END), false);
    player.SeasonResetUnsaved = true;
  }
  if (!TierRewardClaimable(tier, best_ms, save.SeasonReward)) return false;
  // Set before the items are granted, so a second claim is refused at once.
  save.SeasonReward[static_cast<size_t>(tier)] = true;
  if (DBHelper* saves = DBHelper::inst.Get()) saves->SaveSeasonReward(tier, true);
  GrantLeagueRewards(items, std::move(done));
  return true;
}

// The index is the reward's place in its list and also its flag in CheckReward. The item has to be
// the one at that place, since only the index and the run time are checked.
bool ClaimTimeReward(Player_Manager& player, int index, int run_ms, const Product_Info& item,
                     std::function<void()> done) {
  auto& claimed = player.LeagueTimelabData.CheckReward;
  if (!TimeRewardClaimable(claimed, index, run_ms)) return false;
  claimed[static_cast<size_t>(index)] = true;
  if (DBHelper* saves = DBHelper::inst.Get()) saves->SaveLeagueTimelabCheckReward_One(index, true);
  GrantLeagueRewards({RewardItem_Info{item.Type, item.Count}}, std::move(done));
  return true;
}

// Returns what was granted, in track order. If the first of three rewards is already claimed and
// the run reaches only the first two limits, the result holds just the second.
std::vector<RewardItem_Info> ClaimAllTimeRewards(Player_Manager& player, int run_ms,
                                                 const std::vector<Product_Info>& rewards,
                                                 std::function<void()> done) {
  auto& claimed = player.LeagueTimelabData.CheckReward;
  std::vector<RewardItem_Info> got;
  for (size_t i = 0; i < rewards.size(); ++i) {
    if (!TimeRewardClaimable(claimed, static_cast<int>(i), run_ms)) continue;
    claimed[i] = true;
    got.push_back(RewardItem_Info{rewards[i].Type, rewards[i].Count});
  }
  // With nothing to claim there is no save, and done is not called.
  if (got.empty()) return got;
  // One call after the loop covers all the flags set above, where a single claim saves its flag by
  // index.
  if (DBHelper* saves = DBHelper::inst.Get()) saves->SaveLeagueTimerlabCheckReward_toLocal();
  GrantLeagueRewards(got, std::move(done));
  return got;
}
