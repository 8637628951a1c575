/*
 * Reads the league part of stored JSON into plain structs and answers small questions about tiers
 * and times. The readers share one policy through Fields: a missing member takes its default
 * quietly, a member of the wrong kind takes it with a note in `problems`, and an empty optional is
 * kept for data that cannot be used as a whole. The tier and time functions below depend on
 * nothing but their arguments.
 */
#include "league/League_Data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/records/TimeText.h"
#include "online/ServerConnectHelper.h"

namespace {

using json = nlohmann::json;

// A stored number as an int: a fraction is dropped and the int range kept. None for anything
// that is not a number.
std::optional<int> AsInt(const json& value) {
  if (value.is_number_integer()) {
    // Unsigned numbers count as integers too, but a very large one would wrap when read as
    // int64_t, so they get their own branch. A stored 5000000000 becomes INT_MAX.
    if (value.is_number_unsigned())
      return int(std::min<uint64_t>(value.get<uint64_t>(), uint64_t(INT_MAX)));
    return int(std::clamp<int64_t>(value.get<int64_t>(), INT_MIN, INT_MAX));
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    // The clamp comes before the cast, since casting a double outside the int range is undefined.
    // 7.9 gives 7, -2.9 gives -2 and 1e12 gives INT_MAX.
    return int(std::clamp<double>(std::trunc(d), INT_MIN, INT_MAX));
  }
  return std::nullopt;
}

// Reads the members of one stored object; a member that is missing takes the default quietly,
// one of another kind takes it with a note.
class Fields {
 public:
  // Keeps references to the object and the problem list, so both must outlive it. The path is its
  // own copy and serves as the prefix of notes.
  Fields(const json& object, std::string where, std::vector<std::string>& problems)
      : object_(object), where_(std::move(where)), problems_(problems) {}

  int Int(const char* key, int fallback = 0) const {
    const json* v = Find(key);
    if (!v) return fallback;
    if (auto n = AsInt(*v)) return *n;
    Note(key, "a number");
    return fallback;
  }
  bool Bool(const char* key) const {
    const json* v = Find(key);
    if (!v) return false;
    if (v->is_boolean()) return v->get<bool>();
    Note(key, "true or false");
    return false;
  }
  std::string Text(const char* key) const {
    const json* v = Find(key);
    if (!v) return {};
    if (v->is_string()) return v->get<std::string>();
    Note(key, "a text");
    return {};
  }
  // The list under `key`; none when missing, and noted when it is not a list.
  const json* List(const char* key) const {
    const json* v = Find(key);
    // One return covers two cases: a missing list passes on as null, a real one as itself.
    if (!v || v->is_array()) return v;
    Note(key, "a list");
    return nullptr;
  }
  void Note(const std::string& key, const char* expected) const {
    // Under the path "Season" the key "Index" gives "Season/Index is not a number"; at the root,
    // where the path is empty, the key stands alone.
    const std::string path = where_.empty() ? key : where_ + "/" + key;
    problems_.push_back(fmt::format("{} is not {}", path, expected));
  }

 private:
  const json* Find(const char* key) const {
    // A stored null counts as missing. On a value that is not an object, find returns end, so such
    // a value reads as one without members.
    const auto it = object_.find(key);
    return it == object_.end() || it->is_null() ? nullptr : &*it;
  }
  const json& object_;
  std::string where_;
  std::vector<std::string>& problems_;
};

std::vector<RewardItem_Info> ReadItems(const Fields& row, const std::string& where,
                                       std::vector<std::string>& problems) {
  std::vector<RewardItem_Info> items;
  const json* list = row.List("Items");
  if (!list) return items;
  // The path uses the stored position, so it still points at the right entry after others were
  // skipped. An item without a type or amount is kept with 0.
  for (size_t j = 0; j < list->size(); ++j) {
    const json& entry = (*list)[j];
    const std::string here = fmt::format("{}/Items/{}", where, j);
    if (!entry.is_object()) {
      problems.push_back(here + " is not an object; skipped");
      continue;
    }
    const Fields item(entry, here, problems);
    items.push_back({Product_Type(item.Int("Type")), item.Int("Amount")});
  }
  return items;
}

}  // namespace

// A missing season is no error: the caller gets a default SeasonData and no note. The empty result
// is reserved for a Season of the wrong kind.
std::optional<SeasonData> ReadSeasonData(const json& root, std::vector<std::string>& problems) {
  SeasonData season;
  const auto it = root.find("Season");
  if (it == root.end() || it->is_null()) return season;
  if (!it->is_object()) {
    problems.push_back("Season is not an object");
    return std::nullopt;
  }
  const Fields fields(*it, "Season", problems);
  season.Index = fields.Int("Index");
  season.State = fields.Int("State");
  season.Time = fields.Text("Time");
  // The lobby counts down to this moment; a time it cannot read is no moment at all.
  if (!season.Time.empty() && !core::ParseTimeText(season.Time)) {
    fields.Note("Time", "a time \"MM/dd/yyyy HH:mm:ss\"");
    season.Time.clear();
  }
  return season;
}

std::optional<std::vector<LeagueState>> ReadLeagueStates(const json& root,
                                                         std::vector<std::string>& problems) {
  // The Fields object is a temporary, but the pointer leads into `root` and stays valid after it
  // is gone.
  const json* list = Fields(root, "", problems).List("Leaguedata");
  std::vector<LeagueState> states;
  for (size_t i = 0; list && i < list->size(); ++i) {
    const json& entry = (*list)[i];
    const std::string where = fmt::format("Leaguedata/{}", i);
    if (!entry.is_object()) {
      problems.push_back(where + " is not an object; skipped");
      continue;
    }
    const Fields fields(entry, where, problems);
    states.push_back({fields.Text("Name"), fields.Int("Season"), fields.Bool("State")});
  }
  // A missing list, an empty one and one whose entries were all skipped end here alike, so a
  // returned vector holds at least one state.
  if (states.empty()) {
    problems.push_back("Leaguedata holds no league state");
    return std::nullopt;
  }
  return states;
}

// `season_index` is the position in League_Data, counted from 0. An index outside the list is
// refused with a note and not replaced by a neighbour.
std::optional<League_Info> ReadLeagueInfo(const json& root, int season_index,
                                          std::vector<std::string>& problems) {
  const json* list = Fields(root, "", problems).List("League_Data");
  if (!list || list->empty()) {
    problems.push_back("League_Data holds no league description");
    return std::nullopt;
  }
  const std::string where = fmt::format("League_Data/{}", season_index);
  // The range tests come first because reading a const JSON array beyond its end is undefined.
  if (season_index < 0 || size_t(season_index) >= list->size() ||
      !(*list)[size_t(season_index)].is_object()) {
    problems.push_back(where + " is no league description");
    return std::nullopt;
  }
  const Fields entry((*list)[size_t(season_index)], where, problems);
  League_Info info;
  info.Name = entry.Text("Name");
  info.Thema = entry.Int("Thema");
  info.MaxPart = entry.Int("MaxPart");
  // The count sizes the map list below, where a negative number would turn into a huge size. A
  // stored 5 is noted and becomes 3.
  if (info.MaxPart < 0 || info.MaxPart > kLeagueParts) {
    entry.Note("MaxPart", "a part count from 0 to 3");
    info.MaxPart = std::clamp(info.MaxPart, 0, kLeagueParts);
  }

  // Parts are filled with the default map first, so gaps need no further care. With three parts
  // and the list [4, "x"] the result is 4, default, default, with one note for the short list and
  // one for MapIndex/1. Surplus maps are ignored.
  info.MapIdx.assign(size_t(info.MaxPart), kDefaultLeagueMap);
  if (const json* maps = entry.List("MapIndex")) {
    if (maps->size() < info.MapIdx.size())
      entry.Note("MapIndex", "a list with a map for every part");
    for (size_t p = 0; p < info.MapIdx.size() && p < maps->size(); ++p) {
      if (auto map = AsInt((*maps)[p]))
        info.MapIdx[p] = *map;
      else
        entry.Note(fmt::format("MapIndex/{}", p), "a number");
    }
  }

  // The rows keep their stored order, and a league without this list simply has no rewards.
  if (const json* rows = entry.List("RankReward")) {
    for (size_t k = 0; k < rows->size(); ++k) {
      const std::string here = fmt::format("{}/RankReward/{}", where, k);
      if (!(*rows)[k].is_object()) {
        problems.push_back(here + " is not an object; skipped");
        continue;
      }
      const Fields row((*rows)[k], here, problems);
      RankReward reward;
      reward.Items = ReadItems(row, here, problems);
      reward.Min = row.Int("MinRank");
      reward.Max = row.Int("MaxRank");
      info.Reward.push_back(std::move(reward));
    }
  }
  return info;
}

// Tests from the highest tier down, so the first match is the best one. Reaching a limit exactly
// is enough: a time of 2.5 steps gives silver, exactly 3 steps gold.
RANK_TIER TierOfTime(int best_ms) {
  if (best_ms >= 3 * kTierStepMs) return RANK_TIER::TIER_GOLD;
  if (best_ms >= 2 * kTierStepMs) return RANK_TIER::TIER_SILVER;
  if (best_ms >= kTierStepMs) return RANK_TIER::TIER_BRONZE;
  return RANK_TIER::TIER_UNRANK;
}

// Tier 0 needs one step of time, tier 1 two steps, and so on. A tier without an entry in `claimed`
// cannot be claimed, which also keeps the lookup within the vector.
bool TierRewardClaimable(int tier, int best_ms, const std::vector<bool>& claimed) {
  if (tier < 0 || tier >= int(Tier_Type::END) || size_t(tier) >= claimed.size()) return false;
  // The product is formed in 64 bits so that a large tier or step cannot overflow.
  return int64_t(best_ms) >= int64_t(tier + 1) * kTierStepMs && !claimed[size_t(tier)];
}

// 754321 ms gives 12:34:321. Minutes do not roll over into hours, so 3725000 ms gives 62:05:000,
// and a negative time counts as zero.
std::string LeagueTimeText(int ms) {
  const int time = std::max(0, ms);
  return fmt::format("{:02}:{:02}:{:03}", time / 60'000, time / 1000 % 60, time % 1000);
}

// A null record and one with rank 0 both count as unranked and get the fixed text; the null test
// must come first.
std::string RankedTimeText(const Rank_Data* record) {
  return record && record->rank != 0 ? LeagueTimeText(record->time) : "00:00.000";
}
