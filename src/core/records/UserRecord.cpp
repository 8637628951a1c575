/*
 * Turns the player's record into JSON and back, and holds a few small card and energy rules.
 * Writing puts out the whole record under the stored key spellings. Reading is forgiving: it goes
 * key by key over a record that already holds values, so the record passed in provides the
 * defaults for whatever the JSON lacks or holds in another kind. Both directions name their keys
 * by hand, so a new field needs a line in to_json and one in from_json, with the same spelling.
 */
#include "core/records/UserRecord.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {
namespace {

using nlohmann::json;

// Lenient readers: a value of another JSON kind leaves the field as it is.
void Read(const json& j, const char* key, int& out);
void Read(const json& j, const char* key, bool& out);
void Read(const json& j, const char* key, std::string& out);

// Gives any JSON number as an int and everything else, text such as "5" included, as `fallback`.
int ToInt(const json& v, int fallback) {
  if (v.is_number_integer()) {
    const auto wide = v.get<int64_t>();
    // Taken at 64 bits first, so that a number outside int lands on the nearest limit: 3000000000
    // becomes 2147483647.
    return static_cast<int>(std::clamp<int64_t>(wide, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // NaN and infinity have no integer counterpart, and NaN would pass through the clamp
    // unchanged.
    if (!std::isfinite(d)) return fallback;
    // Clamped while still a double, because casting an out-of-range double to int is undefined.
    // The fraction goes toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(std::clamp(std::trunc(d), double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
  }
  return fallback;
}

void Read(const json& j, const char* key, int& out) {
  const auto it = j.find(key);
  // The current value serves as the fallback, so a text, null or boolean under this key changes
  // nothing.
  if (it != j.end()) out = ToInt(*it, out);
}
// Takes true and false only; a stored 0 or 1 leaves the flag as it was.
void Read(const json& j, const char* key, bool& out) {
  const auto it = j.find(key);
  if (it != j.end() && it->is_boolean()) out = it->get<bool>();
}
void Read(const json& j, const char* key, std::string& out) {
  const auto it = j.find(key);
  if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

// The database keeps a list as an object keyed "0", "1", ...; a sparse list comes back as an
// object, a dense one as an array. Both read as the entries in index order.
template <typename Fn>
void ForEachEntry(const json& list, Fn&& fn) {
  if (list.is_array()) {
    for (size_t i = 0; i < list.size(); ++i) fn(i, list[i]);
  } else if (list.is_object()) {
    // The library's default object sorts its keys as text, so "10" is visited before "2". Callers
    // must place an entry by its index and not by the order of the calls.
    for (const auto& [key, value] : list.items()) {
      char* end = nullptr;
      const unsigned long index = std::strtoul(key.c_str(), &end, 10);
      // Skips a key with anything after its number, such as "3a", and an index of 4096 or more,
      // which would otherwise make the callers grow their lists to match.
      if (end && *end == '\0' && index < 4096) fn(index, value);
    }
  }
}

// Replaces `out` with the stored list, whose length becomes the highest index plus one. Indices
// that the list lacks hold default elements: {"0": 5, "3": 7} read as ints gives 5, 0, 0, 7.
// `read_one` fills an element that resize has already built, so it can simply leave an entry of
// the wrong kind alone.
template <typename T, typename ReadOne>
void ReadList(const json& j, const char* key, std::vector<T>& out, ReadOne&& read_one) {
  const auto it = j.find(key);
  // A missing key, null or scalar keeps the present list; an empty array or object goes on and
  // empties it.
  if (it == j.end() || !(it->is_array() || it->is_object())) return;
  out.clear();
  ForEachEntry(*it, [&](size_t index, const json& entry) {
    if (out.size() <= index) out.resize(index + 1);
    read_one(entry, out[index]);
  });
}

// An entry that is not a number becomes 0 here, whereas a single field would keep its value. Null
// entries are therefore zeros that hold their position.
void ReadInts(const json& j, const char* key, std::vector<int>& out) {
  ReadList(j, key, out, [](const json& v, int& x) { x = ToInt(v, 0); });
}
// Separate from ReadList because vector<bool> packs its elements and cannot give the bool& that a
// reader would fill. The length `out` already has is a minimum: with four flags set up beforehand,
// the stored list [true] gives true, false, false, false.
void ReadBools(const json& j, const char* key, std::vector<bool>& out) {
  const auto it = j.find(key);
  if (it == j.end() || !(it->is_array() || it->is_object())) return;
  // Clears the values but not the length, so old flags do not survive where the stored list has no
  // entry.
  std::fill(out.begin(), out.end(), false);
  ForEachEntry(*it, [&](size_t index, const json& v) {
    if (out.size() <= index) out.resize(index + 1, false);
    out[index] = v.is_boolean() && v.get<bool>();
  });
}

json BoolList(const std::vector<bool>& list) {
  json out = json::array();
  for (const bool b : list) out.push_back(b);
  return out;
}

}  // namespace

// Replaces whatever `j` held. nlohmann calls this function by name when a UserRecord is converted
// to json, so its name and signature must stay.
void to_json(json& j, const UserRecord& r) {
  j = json::object();
  j["UserName"] = r.UserName;
  j["UserID"] = {{"Uid", r.UserID.Uid}, {"Guid", r.UserID.Guid}, {"Adid", r.UserID.Adid}};
  j["NewStageState"] = r.NewStageState;
  // Assigning an array first makes an empty list come out as []; a key merely touched would be
  // null.
  json& stars = j["Stage_Star"] = json::array();
  for (const auto& part : r.Stage_Star) stars.push_back({{"Stars", part.Stars}});
  json& daily = j["Dayily_Datas"] = json::array();
  // The member price_Type is stored as "PriceType"; the other keys here match their members letter
  // for letter, Preice included.
  for (const auto& d : r.Dayily_Datas)
    daily.push_back({{"DayilyType", d.DayilyType},
                     {"PriceType", d.price_Type},
                     {"Index", d.Index},
                     {"Count", d.Count},
                     {"Preice", d.Preice},
                     {"Buy", d.Buy}});
  json& cards = j["UserCard"] = json::array();
  for (const auto& c : r.UserCard)
    cards.push_back({{"Grade", c.Grade}, {"Level", c.Level}, {"Count", c.Count}});
  j["PurchaseDia"] = r.PurchaseDia;
  j["Deck_1"] = r.Deck_1;
  j["Deck_2"] = r.Deck_2;
  j["Deck_3"] = r.Deck_3;
  json& achive = j["AchiveData"] = json::array();
  for (const auto& part : r.AchiveData) {
    json sa = json::array();
    for (const auto& a : part.SA) sa.push_back({{"SN", a.SN}, {"SV", a.SV}});
    achive.push_back({{"SA", sa}});
  }
  // Covers the eight kinds that have a counter; Key_Legend of KEY_TYPE is not stored.
  const auto& k = r.BoxKey;
  j["BoxKey"] = {{"Key_Gold", k.Key_Gold},   {"Key_Dia", k.Key_Dia},
                 {"Key_Soul", k.Key_Soul},   {"Key_Gost", k.Key_Gost},
                 {"Key_Human", k.Key_Human}, {"Key_Animal", k.Key_Animal},
                 {"Key_Fairy", k.Key_Fairy}, {"Key_Machine", k.Key_Machine}};
  const auto& e = r.Emergency_Call;
  j["Emergency_Call"] = {{"State", e.State},
                         {"Clear", e.Clear},
                         {"Reward", e.Reward},
                         {"Reward_Index", e.Reward_Index},
                         {"Target_Part", e.Target_Part},
                         {"Target_Stage", e.Target_Stage},
                         {"Reward_Count", e.Reward_Count},
                         {"Reward_Type", e.Reward_Type}};
  json& missions = j["Dayily_Missions"] = json::array();
  for (const auto& m : r.Dayily_Missions)
    missions.push_back({{"Index", m.Index},
                        {"Clear", m.Clear},
                        {"Reward", m.Reward},
                        {"Reward_Index", m.Reward_Index},
                        {"Reward_Count", m.Reward_Count},
                        {"Current_Count", m.Current_Count},
                        {"Goal_Count", m.Goal_Count}});
  const auto& c = r.Collection;
  j["Collection"] = {
      {"Total_Use_Dia", c.Total_Use_Dia},     {"Total_Use_Gold", c.Total_Use_Gold},
      {"Before_Use_Dia", c.Before_Use_Dia},   {"Before_Use_Gold", c.Before_Use_Gold},
      {"Current_Use_Dia", c.Current_Use_Dia}, {"Current_Use_Gold", c.Current_Use_Gold},
      {"Total_Get_Dia", c.Total_Get_Dia},     {"Total_Get_Gold", c.Total_Get_Gold},
      {"Before_Get_Dia", c.Before_Get_Dia},   {"Before_Get_Gold", c.Before_Get_Gold},
      {"Current_Get_Dia", c.Current_Get_Dia}, {"Current_Get_Gold", c.Current_Get_Gold}};
  j["Pack_Weight"] = {{"Opo_Pack", r.Pack_Weight.Opo_Pack},
                      {"DiaKey_Pack", r.Pack_Weight.DiaKey_Pack},
                      {"Premium_Pack", r.Pack_Weight.Premium_Pack},
                      {"Sunday_Pack", r.Pack_Weight.Sunday_Pack}};
  j["FirstSignin"] = r.FirstSignin;
  j["Tutorial"] = r.Tutorial;
  j["ConnectLogin"] = r.ConnectLogin;
  j["TutorialReward"] = r.TutorialReward;
  j["TutorialGetReward"] = r.TutorialGetReward;
  j["ChangeUserName"] = r.ChangeUserName;
  j["Tutorial_Idx"] = r.Tutorial_Idx;
  j["VIP"] = r.VIP;
  j["VVIP"] = r.VVIP;
  j["First_Pay"] = r.First_Pay;
  j["SelectPart"] = r.SelectPart;
  j["Gold"] = r.Gold;
  j["Dia"] = r.Dia;
  j["Energy"] = r.Energy;
  j["SoulPiece"] = r.SoulPiece;
  j["SelectDeck"] = r.SelectDeck;
  j["Total_Star"] = r.Total_Star;
  j["Energy_Refresh_Count"] = r.Energy_Refresh_Count;
  j["Time_DayilyShop"] = r.Time_DayilyShop;
  j["Time_DayilyShop_Refresh"] = r.Time_DayilyShop_Refresh;
  j["Time_Energy_Refresh"] = r.Time_Energy_Refresh;
  j["Time_UseEnergy"] = r.Time_UseEnergy;
  j["Time_FirstStart"] = r.Time_FirstStart;
  j["Time_LastLoginTime"] = r.Time_LastLoginTime;
  j["Time_DayilyMission"] = r.Time_DayilyMission;
  j["Device"] = r.Device;
  j["Beginner_Idx"] = r.Beginner_Idx;
  j["Beginner_Buy"] = r.Beginner_Buy;
  j["Beginner_State"] = r.Beginner_State;
  // Both stored spellings: readers (the game's and the web service's) take the second one.
  j["DailyReward_index"] = r.DailyReward_index;
  j["DailyReward_Index"] = r.DailyReward_index;
  j["DailyReward_Time"] = r.DailyReward_Time;
  j["DailyReward_Type"] = r.DailyReward_Type;
  j["Starter_Buy"] = r.Starter_Buy;
  j["Pack_Count"] = r.Pack_Count;
  j["purchaseCount"] = r.purchaseCount;
  j["individual_Package"] = {{"Buy", r.individual_Package.Buy},
                             {"pack", r.individual_Package.pack}};
  j["special_Package"] = {{"Buy", r.special_Package.Buy}, {"pack", r.special_Package.pack}};
  j["language"] = r.language;
  j["StageFailed"] = r.StageFailed;
  const auto& l = r.LeagueTimelabData;
  j["LeagueTimelabData"] = {{"Season", l.Season},
                            {"MapIndex", l.MapIndex},
                            {"Open", l.Open},
                            {"Play", l.Play},
                            {"CurrentTime", l.CurrentTime},
                            {"SeasonReward", BoolList(l.SeasonReward)},
                            {"CheckReward", BoolList(l.CheckReward)}};
}

// Absent keys reset nothing and unknown keys are ignored, so read into a freshly built record when
// nothing of an earlier one may show through.
void from_json(const json& j, UserRecord& r) {
  if (!j.is_object()) return;
  Read(j, "UserName", r.UserName);
  // Nested objects are merged member by member too: a "UserID" with just "Uid" keeps the present
  // Guid and Adid.
  if (const auto it = j.find("UserID"); it != j.end() && it->is_object()) {
    Read(*it, "Uid", r.UserID.Uid);
    Read(*it, "Guid", r.UserID.Guid);
    Read(*it, "Adid", r.UserID.Adid);
  }
  Read(j, "NewStageState", r.NewStageState);
  // Lists are rebuilt, not merged, so a part missing in the middle comes back with StageStar's
  // defaults.
  ReadList(j, "Stage_Star", r.Stage_Star, [](const json& v, StageStar& s) {
    if (v.is_object()) ReadInts(v, "Stars", s.Stars);
  });
  // An entry of the wrong kind still holds its place, with Dayily_Data's defaults, so the entries
  // after it keep their index.
  ReadList(j, "Dayily_Datas", r.Dayily_Datas, [](const json& v, Dayily_Data& d) {
    if (!v.is_object()) return;
    Read(v, "DayilyType", d.DayilyType);
    Read(v, "PriceType", d.price_Type);
    Read(v, "Index", d.Index);
    Read(v, "Count", d.Count);
    Read(v, "Preice", d.Preice);
    Read(v, "Buy", d.Buy);
  });
  ReadList(j, "UserCard", r.UserCard, [](const json& v, UserCard& c) {
    if (!v.is_object()) return;
    Read(v, "Grade", c.Grade);
    Read(v, "Level", c.Level);
    Read(v, "Count", c.Count);
  });
  // These lists take the stored length as it is, even a shorter one, so code that indexes a deck
  // must not assume a fixed size.
  ReadInts(j, "PurchaseDia", r.PurchaseDia);
  ReadInts(j, "Deck_1", r.Deck_1);
  ReadInts(j, "Deck_2", r.Deck_2);
  ReadInts(j, "Deck_3", r.Deck_3);
  // The inner list follows the same rules, so gaps are filled at both levels.
  ReadList(j, "AchiveData", r.AchiveData, [](const json& v, Achive& a) {
    if (!v.is_object()) return;
    ReadList(v, "SA", a.SA, [](const json& s, Star_Achive& x) {
      if (!s.is_object()) return;
      Read(s, "SN", x.SN);
      Read(s, "SV", x.SV);
    });
  });
  if (const auto it = j.find("BoxKey"); it != j.end() && it->is_object()) {
    auto& k = r.BoxKey;
    Read(*it, "Key_Gold", k.Key_Gold);
    Read(*it, "Key_Dia", k.Key_Dia);
    Read(*it, "Key_Soul", k.Key_Soul);
    Read(*it, "Key_Gost", k.Key_Gost);
    Read(*it, "Key_Human", k.Key_Human);
    Read(*it, "Key_Animal", k.Key_Animal);
    Read(*it, "Key_Fairy", k.Key_Fairy);
    Read(*it, "Key_Machine", k.Key_Machine);
  }
  if (const auto it = j.find("Emergency_Call"); it != j.end() && it->is_object()) {
    auto& e = r.Emergency_Call;
    Read(*it, "State", e.State);
    Read(*it, "Clear", e.Clear);
    Read(*it, "Reward", e.Reward);
    Read(*it, "Reward_Index", e.Reward_Index);
    Read(*it, "Target_Part", e.Target_Part);
    Read(*it, "Target_Stage", e.Target_Stage);
    Read(*it, "Reward_Count", e.Reward_Count);
    Read(*it, "Reward_Type", e.Reward_Type);
  }
  ReadList(j, "Dayily_Missions", r.Dayily_Missions, [](const json& v, Dayily_Mission& m) {
    if (!v.is_object()) return;
    Read(v, "Index", m.Index);
    Read(v, "Clear", m.Clear);
    Read(v, "Reward", m.Reward);
    Read(v, "Reward_Index", m.Reward_Index);
    Read(v, "Reward_Count", m.Reward_Count);
    Read(v, "Current_Count", m.Current_Count);
    Read(v, "Goal_Count", m.Goal_Count);
  });
  if (const auto it = j.find("Collection"); it != j.end() && it->is_object()) {
    auto& c = r.Collection;
    Read(*it, "Total_Use_Dia", c.Total_Use_Dia);
    Read(*it, "Total_Use_Gold", c.Total_Use_Gold);
    Read(*it, "Before_Use_Dia", c.Before_Use_Dia);
    Read(*it, "Before_Use_Gold", c.Before_Use_Gold);
    Read(*it, "Current_Use_Dia", c.Current_Use_Dia);
    Read(*it, "Current_Use_Gold", c.Current_Use_Gold);
    Read(*it, "Total_Get_Dia", c.Total_Get_Dia);
    Read(*it, "Total_Get_Gold", c.Total_Get_Gold);
    Read(*it, "Before_Get_Dia", c.Before_Get_Dia);
    Read(*it, "Before_Get_Gold", c.Before_Get_Gold);
    Read(*it, "Current_Get_Dia", c.Current_Get_Dia);
    Read(*it, "Current_Get_Gold", c.Current_Get_Gold);
  }
  // Each weight list that is present is replaced as a whole; the others stay.
  if (const auto it = j.find("Pack_Weight"); it != j.end() && it->is_object()) {
    ReadInts(*it, "Opo_Pack", r.Pack_Weight.Opo_Pack);
    ReadInts(*it, "DiaKey_Pack", r.Pack_Weight.DiaKey_Pack);
    ReadInts(*it, "Premium_Pack", r.Pack_Weight.Premium_Pack);
    ReadInts(*it, "Sunday_Pack", r.Pack_Weight.Sunday_Pack);
  }
  Read(j, "FirstSignin", r.FirstSignin);
  Read(j, "Tutorial", r.Tutorial);
  Read(j, "ConnectLogin", r.ConnectLogin);
  Read(j, "TutorialReward", r.TutorialReward);
  Read(j, "TutorialGetReward", r.TutorialGetReward);
  Read(j, "ChangeUserName", r.ChangeUserName);
  Read(j, "Tutorial_Idx", r.Tutorial_Idx);
  Read(j, "VIP", r.VIP);
  Read(j, "VVIP", r.VVIP);
  Read(j, "First_Pay", r.First_Pay);
  Read(j, "SelectPart", r.SelectPart);
  Read(j, "Gold", r.Gold);
  Read(j, "Dia", r.Dia);
  Read(j, "Energy", r.Energy);
  Read(j, "SoulPiece", r.SoulPiece);
  Read(j, "SelectDeck", r.SelectDeck);
  Read(j, "Total_Star", r.Total_Star);
  Read(j, "Energy_Refresh_Count", r.Energy_Refresh_Count);
  Read(j, "Time_DayilyShop", r.Time_DayilyShop);
  Read(j, "Time_DayilyShop_Refresh", r.Time_DayilyShop_Refresh);
  Read(j, "Time_Energy_Refresh", r.Time_Energy_Refresh);
  Read(j, "Time_UseEnergy", r.Time_UseEnergy);
  Read(j, "Time_FirstStart", r.Time_FirstStart);
  Read(j, "Time_LastLoginTime", r.Time_LastLoginTime);
  Read(j, "Time_DayilyMission", r.Time_DayilyMission);
  Read(j, "Device", r.Device);
  Read(j, "Beginner_Idx", r.Beginner_Idx);
  Read(j, "Beginner_Buy", r.Beginner_Buy);
  Read(j, "Beginner_State", r.Beginner_State);
  // Only this spelling is read, so it decides where a stored document has two different values.
  Read(j, "DailyReward_Index", r.DailyReward_index);
  Read(j, "DailyReward_Time", r.DailyReward_Time);
  Read(j, "DailyReward_Type", r.DailyReward_Type);
  Read(j, "Starter_Buy", r.Starter_Buy);
  Read(j, "Pack_Count", r.Pack_Count);
  Read(j, "purchaseCount", r.purchaseCount);
  if (const auto it = j.find("individual_Package"); it != j.end() && it->is_object()) {
    Read(*it, "Buy", r.individual_Package.Buy);
    Read(*it, "pack", r.individual_Package.pack);
  }
  if (const auto it = j.find("special_Package"); it != j.end() && it->is_object()) {
    Read(*it, "Buy", r.special_Package.Buy);
    Read(*it, "pack", r.special_Package.pack);
  }
  Read(j, "language", r.language);
  Read(j, "StageFailed", r.StageFailed);
  if (const auto it = j.find("LeagueTimelabData"); it != j.end() && it->is_object()) {
    auto& l = r.LeagueTimelabData;
    Read(*it, "Season", l.Season);
    Read(*it, "MapIndex", l.MapIndex);
    Read(*it, "Open", l.Open);
    Read(*it, "Play", l.Play);
    Read(*it, "CurrentTime", l.CurrentTime);
    // Unlike the int lists, these keep at least the length they had before the call.
    ReadBools(*it, "SeasonReward", l.SeasonReward);
    ReadBools(*it, "CheckReward", l.CheckReward);
  }
}

// The bounds are inclusive: 5 gives 1, 6 gives 3, 11 gives 5 and 16 gives 7. There is no range
// check, so a negative index gives 1 and anything above 15 gives 7.
int CardStartLevel(int card_index) {
  if (card_index <= 5) return 1;
  if (card_index <= 10) return 3;
  if (card_index <= 15) return 5;
  return 7;
}

// Adds energy without going past `cap`: 28 plus 5 under a cap of 30 gives 30. A zero or negative
// amount changes nothing, so this cannot be used to spend.
int GainEnergy(int energy, int amount, int cap) {
  if (amount <= 0) return energy;
  // Energy already above the cap is kept, where the min below would cut it: 35 under a cap of 30
  // stays 35.
  if (energy >= cap) return energy;
  // The sum is made in 64 bits so that a huge amount cannot overflow; the result is at most `cap`
  // and fits an int.
  return std::min<int64_t>(int64_t(energy) + amount, cap);
}

// As the `cap` of GainEnergy, this stops 28 plus 5 at 30 without `vip` and lets it reach 33 with
// it.
int EnergyCap(bool vip) {
  return vip ? 50 : 30;
}

}  // namespace core
