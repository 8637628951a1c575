/*
 * Turns a story part's JSON files into wave, endless, league and balance records, refusing a file
 * at its first fault with a message that names it. The Read functions find a file in the part's
 * folder and, for waves and balance, pass its text to a Parse function that needs no file access.
 * Small helpers check and copy the values and answer true or false; only the outer functions word
 * the error. JSON is parsed without exceptions, so a value's kind is checked before it is read.
 */
#include "battle/Battle_Scene_Data.h"

#include <fmt/format.h>

#include <array>
#include <nlohmann/json.hpp>

#include "battle/board/Stage_Tables.h"
#include "battle/monsters/MonsterBalance.h"
#include "engine/assets/Assets.h"

using nlohmann::json;

namespace {

std::string PartFile(int part, const char* name) {
  return fmt::format("stages/{}/{}", Stage_Tables::PartFolder(part), name);
}

// A missing key keeps `out` as it is; a key of the wrong kind is an error.
template <class T>
bool Field(const json& object, const char* key, T& out) {
  // The early true leaves the caller's value in place; keys that must be present go through
  // ReadInts or ReadTriple instead.
  const auto it = object.find(key);
  if (it == object.end()) return true;
  if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) return false;
  } else if constexpr (std::is_integral_v<T>) {
    // Negative numbers are refused, and so is 3.0, which the parser holds as a float; the
    // floating-point branch below takes both 3 and 3.0.
    if (!it->is_number_integer() || it->get<long long>() < 0) return false;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!it->is_number() || it->get<double>() < 0.0) return false;
  } else {
    // Other types are read as lists of numbers. One bad element refuses the whole list before
    // `out` is written, so it is never half filled.
    if (!it->is_array()) return false;
    for (const json& v : *it)
      if (!v.is_number() || v.get<double>() < 0.0) return false;
  }
  out = it->get<T>();
  return true;
}

// The && chain stops at the first bad key, so on false the route may be half read and must be
// dropped, as ParsePartWaves does.
bool ReadRoute(const json& r, Monster_Path& out) {
  if (!r.is_object()) return false;
  const bool ok =
      Field(r, "Use", out.Use) && Field(r, "Normal_Cnt", out.Normal_Cnt) &&
      Field(r, "Speed_Cnt", out.Speed_Cnt) && Field(r, "Slow_Cnt", out.Slow_Cnt) &&
      Field(r, "MidBoss_Cnt", out.MidBoss_Cnt) && Field(r, "Boss_Cnt", out.Boss_Cnt) &&
      Field(r, "Path_Delay", out.Path_Delay) && Field(r, "Normal_Delay", out.Normal_Delay) &&
      Field(r, "Speed_Delay", out.Speed_Delay) && Field(r, "Slow_Delay", out.Slow_Delay) &&
      Field(r, "MidBoss_Delay", out.MidBoss_Delay) && Field(r, "Boss_Delay", out.Boss_Delay) &&
      Field(r, "Normal_Interval", out.Normal_Interval) &&
      Field(r, "Speed_Interval", out.Speed_Interval) &&
      Field(r, "Slow_Interval", out.Slow_Interval) &&
      Field(r, "MidBoss_Interval", out.MidBoss_Interval) && Field(r, "Boss_Index", out.Boss_Index);
  // From here the values are compared with one another: a Boss_Cnt of 2 needs two entries in
  // Boss_Delay and two in Boss_Index.
  if (!ok) return false;
  // Each boss needs its delay and template; a route that takes no part sends nobody, or its
  // wave would never end.
  const bool bosses_match = out.Boss_Delay.size() == out.Boss_Index.size() &&
                            static_cast<int>(out.Boss_Index.size()) == out.Boss_Cnt;
  bool bosses_known = true;
  // Field has already refused negatives, so the templates are 0 to 4: a list of 0 and 4 passes,
  // one holding 5 fails, an empty one passes this test.
  for (int boss : out.Boss_Index) bosses_known = bosses_known && boss < 5;
  return bosses_match && bosses_known && (out.Use || out.Total() == 0);
}

// Unlike with Field, the key is required, though an empty list passes. Values are appended, so
// `out` should be empty at the call; on failure it keeps those read before the bad one.
bool ReadInts(const json& doc, const char* key, std::vector<int>& out) {
  const auto it = doc.find(key);
  if (it == doc.end() || !it->is_array()) return false;
  for (const json& v : *it) {
    if (!v.is_number_integer() || v.get<int>() < 0) return false;
    out.push_back(v.get<int>());
  }
  return true;
}

// The key is required and must hold exactly three numbers, none negative. On false, the earlier
// slots may already be overwritten.
bool ReadTriple(const json& object, const char* key, std::array<float, 3>& out) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_array() || it->size() != out.size()) return false;
  for (size_t i = 0; i < out.size(); ++i) {
    if (!(*it)[i].is_number() || (*it)[i].get<double>() < 0.0) return false;
    out[i] = (*it)[i].get<float>();
  }
  return true;
}

// One kind of endless spawning: spawns per health level and, per route, the first delay and the
// bounds of the interval. An interval of zero would spawn without end in one frame.
bool ReadEndlessKind(const json& doc, const char* key, Endless_Kind& kind) {
  const auto it = doc.find(key);
  if (it == doc.end() || !it->is_object()) return false;
  // UpValue may be left out and then keeps its value, while the three lists are required: Field
  // accepts a missing key and ReadTriple does not.
  if (!Field(*it, "UpValue", kind.UpValue) || !ReadTriple(*it, "Delay", kind.Delay) ||
      !ReadTriple(*it, "Interval_Min", kind.Interval_Min) ||
      !ReadTriple(*it, "Interval_Max", kind.Interval_Max))
    return false;
  // Equal bounds are allowed: 2.0 and 2.0 pass, 2.0 and 1.5 fail, and a minimum of 0 fails
  // whatever the maximum.
  for (size_t r = 0; r < kind.Delay.size(); ++r)
    if (kind.Interval_Min[r] <= 0.0f || kind.Interval_Max[r] < kind.Interval_Min[r]) return false;
  return true;
}

bool ReadEndless(const json& doc, Endless_Tuning& tuning) {
  const auto it = doc.find("Endless");
  // Without the key, tuning stays as the caller gave it; once the key is present, all five kinds
  // are required.
  if (it == doc.end()) return true;
  return it->is_object() && ReadEndlessKind(*it, "Normal", tuning.Normal) &&
         ReadEndlessKind(*it, "Speed", tuning.Speed) && ReadEndlessKind(*it, "Slow", tuning.Slow) &&
         ReadEndlessKind(*it, "MidBoss", tuning.MidBoss) &&
         ReadEndlessKind(*it, "Boss", tuning.Boss);
}

// The kind's object is required but its four values are not: an absent one keeps what `kind`
// already held.
bool ReadKind(const json& doc, const char* key, Kind_Balance& kind) {
  const auto it = doc.find(key);
  if (it == doc.end() || !it->is_object()) return false;
  return Field(*it, "BaseHp", kind.BaseHp) && Field(*it, "Wave_Value", kind.Wave_Value) &&
         Field(*it, "StageHp_Value", kind.StageHp_Value) && Field(*it, "Speed", kind.Speed);
}

}  // namespace

std::optional<Battle_Part_Data> ParsePartWaves(const std::string& text, const std::string& file,
                                               std::string& error) {
  // The false turns exceptions off: broken text gives a discarded value, which is no object and so
  // ends in the same error as a wrong layout.
  const json doc = json::parse(text, nullptr, false);
  const auto stages = doc.is_object() ? doc.find("Stages") : doc.end();
  if (!doc.is_object() || stages == doc.end() || !stages->is_array()) {
    error = fmt::format("{}: not a wave file (it needs a list \"Stages\")", file);
    return std::nullopt;
  }
  // Filled locally and returned only at the end, so the caller gets the whole part or nothing.
  Battle_Part_Data data;
  if (!ReadInts(doc, "StartSoul", data.StartSoul) ||
      !ReadInts(doc, "WaveAddSoul", data.WaveAddSoul)) {
    error = fmt::format("{}: \"StartSoul\" and \"WaveAddSoul\" must be lists of souls", file);
    return std::nullopt;
  }
  if (!ReadEndless(doc, data.Endless)) {
    error = fmt::format(
        "{}: \"Endless\" needs the five kinds, each with \"UpValue\" and three \"Delay\", "
        "\"Interval_Min\" and \"Interval_Max\" seconds (intervals above 0)",
        file);
    return std::nullopt;
  }
  // Messages count from 1 while the loops count from 0: a fault at s = 2, w = 0, r = 1 is reported
  // as stage 3 wave 1 route 2.
  for (size_t s = 0; s < stages->size(); ++s) {
    const json& stage = (*stages)[s];
    Stage_Path path;
    const auto waves = stage.is_object() ? stage.find("Waves") : stage.end();
    if (!stage.is_object() || waves == stage.end() || !waves->is_array() ||
        !Field(stage, "Infinite", path.Infinite) || !Field(stage, "Unlimite", path.Unlimite) ||
        !Field(stage, "League", path.League)) {
      error = fmt::format("{}: stage {} is malformed", file, s + 1);
      return std::nullopt;
    }
    for (size_t w = 0; w < waves->size(); ++w) {
      const json& wave = (*waves)[w];
      // A wave that is no object gets wave.end(), so the first test below refuses it before the
      // iterator is dereferenced.
      const auto routes = wave.is_object() ? wave.find("Routes") : wave.end();
      if (routes == wave.end() || !routes->is_array() || routes->size() != Wave_Path::kRoutes) {
        error = fmt::format("{}: stage {} wave {} needs {} routes", file, s + 1, w + 1,
                            Wave_Path::kRoutes);
        return std::nullopt;
      }
      Wave_Path record;
      for (int r = 0; r < Wave_Path::kRoutes; ++r)
        if (!ReadRoute((*routes)[r], record.Path_List[r])) {
          error =
              fmt::format("{}: stage {} wave {} route {} is malformed", file, s + 1, w + 1, r + 1);
          return std::nullopt;
        }
      path.Wave_List.push_back(std::move(record));
    }
    data.Waves.Stage_List.push_back(std::move(path));
  }
  return data;
}

std::optional<Battle_Part_Data> ReadPartWaves(int part, std::string& error) {
  const std::string file = PartFile(part, "Waves.json");
  const auto text = engine::Assets::ReadFile(file);
  if (!text) {
    error = fmt::format("{}: missing", file);
    return std::nullopt;
  }
  return ParsePartWaves(*text, file, error);
}

// Values go straight into `balance`, so after a false return it may mix new and old ones and
// should not be used.
bool ParseBalance(const std::string& text, const std::string& file, MonsterBalance& balance,
                  std::string& error) {
  const json doc = json::parse(text, nullptr, false);
  const bool ok = doc.is_object() && ReadKind(doc, "Normal", balance.Normal) &&
                  ReadKind(doc, "Speed", balance.Speed) && ReadKind(doc, "Slow", balance.Slow) &&
                  ReadKind(doc, "MidBoss", balance.MidBoss) &&
                  ReadKind(doc, "Boss", balance.Boss) &&
                  Field(doc, "Normal_BaseAtt", balance.Normal_BaseAtt) &&
                  Field(doc, "MidBoss_BaseAtt", balance.MidBoss_BaseAtt) &&
                  Field(doc, "Boss_BaseAtt", balance.Boss_BaseAtt) &&
                  Field(doc, "Normal_StageAtt", balance.Normal_StageAtt) &&
                  Field(doc, "MidBoss_StageAtt", balance.MidBoss_StageAtt) &&
                  Field(doc, "Boss_StageAtt", balance.Boss_StageAtt);
  if (!ok)
    error = fmt::format(
        "{}: balance values need the five kinds (Normal, Speed, Slow, MidBoss, Boss) and "
        "non-negative numbers",
        file);
  return ok;
}

bool ReadBalance(int part, MonsterBalance& balance, std::string& error) {
  const std::string file = PartFile(part, "Balance.json");
  const auto text = engine::Assets::ReadFile(file);
  if (!text) {
    error = fmt::format("{}: missing", file);
    return false;
  }
  return ParseBalance(*text, file, balance, error);
}

bool ReadLeagueSpawn(int part, League_Spawn& tuning, std::string& error) {
  const std::string file = PartFile(part, "League.json");
  const auto text = engine::Assets::ReadFile(file);
  // A missing file becomes a null document, which is no object, so it shares the error below with
  // a malformed one.
  const json doc = text ? json::parse(*text, nullptr, false) : json();
  // These keys are optional. A spawn period absent from the file keeps the caller's value, which
  // must still pass the positive check below.
  const bool ok = doc.is_object() && Field(doc, "NormalDelayTime", tuning.NormalDelayTime) &&
                  Field(doc, "SlowDelayTime", tuning.SlowDelayTime) &&
                  Field(doc, "SpeedDelayTime", tuning.SpeedDelayTime) &&
                  Field(doc, "MidBossDelayTime", tuning.MidBossDelayTime) &&
                  Field(doc, "HP_Base", tuning.HP_Base) && Field(doc, "HP_Plus", tuning.HP_Plus) &&
                  Field(doc, "HP_System_Index", tuning.HP_System_Index) &&
                  Field(doc, "BOSS_HP_PER", tuning.BOSS_HP_PER) &&
                  Field(doc, "BOSS_HP_PLUS_PER", tuning.BOSS_HP_PLUS_PER) &&
                  Field(doc, "Boss_Create_Count", tuning.Boss_Create_Count) &&
                  Field(doc, "Boss_Minus_Count", tuning.Boss_Minus_Count);
  // Collected apart, so that Boss_Indexs is replaced only once every check has passed; the other
  // fields may have changed even on failure.
  std::vector<int> bosses;
  const bool bosses_ok = ok && ReadInts(doc, "Boss_Indexs", bosses) && !bosses.empty();
  // Every spawn period must be positive, or one frame would spawn without end.
  const bool periods_ok = tuning.NormalDelayTime > 0.0f && tuning.SlowDelayTime > 0.0f &&
                          tuning.SpeedDelayTime > 0.0f && tuning.MidBossDelayTime > 0.0f;
  bool bosses_known = true;
  for (int boss : bosses) bosses_known = bosses_known && boss < 5;
  if (!bosses_ok || !periods_ok || !bosses_known) {
    error = fmt::format(
        "{}: a league tuning needs positive spawn periods, health values and a list "
        "\"Boss_Indexs\" of boss templates 0 to 4",
        file);
    return false;
  }
  tuning.Boss_Indexs = std::move(bosses);
  return true;
}
