/*
 * Fills the game's tables from text resources and JSON, then answers lookups on them. At start,
 * OnStart runs LoadData, which reads the grade tables and the stage data; callers hand in the card
 * table and the stage statistics through their own setters. Loaders build their result in local
 * variables and move it into the members last, so a rejected input leaves the earlier data in
 * place. Table lookups check what they are asked for and return 0, -1, an empty text, END or null
 * when they find nothing, which also covers calls made before a load.
 */
#include "data/Data_Manager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/JsonNumber.h"
#include "data/Player_Manager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "platform/Device.h"

engine::Handle<Data_Manager> Data_Manager::inst;

namespace {

using nlohmann::json;

constexpr int kGradeCount = 4;
constexpr int kStagesPerPart = 15;

// Every row must hold a whole number in the columns "0" to "3".
std::optional<std::map<int, std::vector<int>>> GradeColumns(const core::Table& table) {
  std::map<int, std::vector<int>> result;
  for (int grade = 0; grade < kGradeCount; ++grade) {
    // The subscript creates the column even without rows, so an empty table yields four empty
    // columns and no failure here; LoadGradeTable turns it away itself.
    auto& column = result[grade];
    for (const auto& row : table) {
      const auto value = core::CellInt(row, std::to_string(grade));
      // One bad cell drops the whole table, since a skipped cell would shift the later rows of
      // that grade against their levels.
      if (!value) return std::nullopt;
      column.push_back(*value);
    }
  }
  return result;
}

// Assigns `raw` and `out` after the last check, so the raw rows and the columns by grade change
// together or not at all.
bool LoadGradeTable(std::string_view name, core::Table& raw, std::map<int, std::vector<int>>& out) {
  auto table = Data_Manager::Read(name);
  if (!table) return false;
  auto columns = GradeColumns(*table);
  if (!columns || table->empty()) {
    engine::log::error("table \"{}\" needs a whole number per grade in every row", name);
    return false;
  }
  raw = std::move(*table);
  out = std::move(*columns);
  return true;
}

// A JSON number as an int, truncated towards zero; empty for anything else.
std::optional<int> Whole(const json& j, const char* key) {
  const auto it = j.find(key);
  return it == j.end() ? std::nullopt : core::WholeNumber(*it);
}

// A missing or non-numeric value reads as 0, unlike Whole, which lets the caller tell an absent
// key from a stored 0.
float Real(const json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : 0.0f;
}

// The database keeps lists under the keys "0", "1", ...: an array, or an object when sparse.
const json* Entry(const json& list, size_t index) {
  if (list.is_array()) return index < list.size() ? &list[index] : nullptr;
  if (list.is_object()) {
    const auto it = list.find(std::to_string(index));
    return it != list.end() ? &*it : nullptr;
  }
  return nullptr;
}

// The length the list would have as an array: an object with the keys "0" and "3" counts 4,
// because the highest index decides and not the number of keys.
size_t EntryCount(const json& list) {
  if (list.is_array()) return list.size();
  size_t count = 0;
  if (list.is_object())
    for (const auto& [key, value] : list.items()) {
      char* end = nullptr;
      const unsigned long index = std::strtoul(key.c_str(), &end, 10);
      // Keys that aren't numbers are passed over, and so are indexes from 64 up; otherwise one
      // stray large key would make SetPart_RankData build that many parts.
      if (!key.empty() && *end == '\0' && index < 64) count = std::max<size_t>(count, index + 1);
    }
  return count;
}

// The list must hold exactly 15 complete stages, because Reward later finds a stage by its
// position alone.
std::optional<Stage_Reward> ReadRewardKind(const json& kind) {
  if (!kind.is_array() || kind.size() != kStagesPerPart) return std::nullopt;
  Stage_Reward reward;
  for (const auto& stage : kind) {
    if (!stage.is_object()) return std::nullopt;
    StageClear_Rward r;
    const auto dia = Whole(stage, "Dia"), gold = Whole(stage, "Gold");
    const auto star = Whole(stage, "StarGold"), wave = Whole(stage, "WaveValue");
    if (!dia || !gold || !star || !wave) return std::nullopt;
    r.Dia = *dia;
    r.Gold = *gold;
    r.StarGold = *star;
    r.WaveValue = *wave;
    reward.Reward.push_back(r);
  }
  return reward;
}

}  // namespace

std::optional<core::Table> Data_Manager::Read(std::string_view file) {
  auto text = engine::Assets::LoadTextResource(file);
  if (!text) {
    engine::log::error("text table \"{}\" is missing", file);
    return std::nullopt;
  }
  return core::ParseTextTable(*text);
}

void Data_Manager::OnCreated() {
  if (!engine::ClaimPersistentSingleton(inst, *this)) return;
  platform::Device::Instance().SetTargetFrameRate(60);
  TowerInfo_List.clear();
}

void Data_Manager::OnStart() {
  LoadData();
}

// The loads don't depend on each other: a failed one returns false, which is dropped here, and the
// next still runs.
void Data_Manager::LoadData() {
  SetUpgradeCount();
  SetUpgradePrice();
  SetGurdianAddHp();
  SetStageData();
}

bool Data_Manager::SetUpgradeCount() {
  return LoadGradeTable("UpgradeCount", Count_Data, Dic_UpgradeCount);
}
bool Data_Manager::SetUpgradePrice() {
  return LoadGradeTable("UpgradePrice", Price_Data, Dic_UpgradePrice);
}
bool Data_Manager::SetGurdianAddHp() {
  return LoadGradeTable("GuardianHp", AddHp_Data, Dic_GuardianHp);
}

bool Data_Manager::SetStageData() {
  const auto text = engine::Assets::LoadTextResource("Stage_Data");
  // With exceptions turned off, malformed text parses to a discarded value, and missing text gives
  // a null one. Neither is an object, so both end in the part check below.
  const json doc = text ? json::parse(*text, nullptr, false) : json();
  const json* parts = doc.is_object() && doc.contains("Parts") ? &doc["Parts"] : nullptr;
  if (!parts || !parts->is_array() || parts->size() != MAX_PART) {
    engine::log::error("stage data needs {} parts", MAX_PART);
    return false;
  }
  // Everything is gathered here first, so bad data in part 5 can't leave parts 1 to 4 replaced and
  // part 5 old.
  std::vector<int> waves[MAX_PART];
  std::vector<Stage_Reward> rewards[MAX_PART];
  for (int p = 0; p < MAX_PART; ++p) {
    const json& part = (*parts)[p];
    const json* wave_list =
        part.is_object() && part.contains("WaveCount") ? &part["WaveCount"] : nullptr;
    const json* kinds = part.is_object() && part.contains("Reward") ? &part["Reward"] : nullptr;
    if (!wave_list || !wave_list->is_array() || wave_list->size() != kStagesPerPart || !kinds ||
        !kinds->is_array() || kinds->size() != 2) {
      engine::log::error("stage data of part {} needs {} wave counts and two reward kinds", p + 1,
                         kStagesPerPart);
      return false;
    }
    for (const auto& w : *wave_list) {
      if (!w.is_number_integer() || w.get<int>() < 1) {
        engine::log::error("stage data of part {}: a wave count is not a positive number", p + 1);
        return false;
      }
      waves[p].push_back(w.get<int>());
    }
    for (const auto& kind : *kinds) {
      auto reward = ReadRewardKind(kind);
      if (!reward) {
        engine::log::error("stage data of part {}: a reward list is malformed", p + 1);
        return false;
      }
      rewards[p].push_back(std::move(*reward));
    }
  }
  // The order of these lists ties p to its fields: p = 0 fills the Part1 members and p = 4 the
  // Part5 members, the pairing WaveCounts and Rewards use with part = p + 1.
  std::vector<int>* wave_fields[] = {&Part1_WaveCount, &Part2_WaveCount, &Part3_WaveCount,
                                     &Part4_WaveCount, &Part5_WaveCount};
  std::vector<Stage_Reward>* reward_fields[] = {&Part1_Reward, &Part2_Reward, &Part3_Reward,
                                                &Part4_Reward, &Part5_Reward};
  for (int p = 0; p < MAX_PART; ++p) {
    *wave_fields[p] = std::move(waves[p]);
    *reward_fields[p] = std::move(rewards[p]);
  }
  return true;
}

bool Data_Manager::SetData_Common_TowerInfo(const json& arr) {
  if (!arr.is_array()) {
    engine::log::error("the card table is not a list; the old table stays");
    return false;
  }
  std::vector<std::unique_ptr<core::Tower_Info>> list;
  for (const auto& card : arr) {
    // An absent grade becomes -1 and fails the same range test as a wrong one. These three fields
    // decide whether a card is usable; the others fall back to 0 or an empty name.
    if (!card.is_object() || !Whole(card, "Type") || !Whole(card, "Develop_Idx") ||
        Whole(card, "Grade").value_or(-1) < 0 || Whole(card, "Grade").value_or(-1) > 3) {
      engine::log::warn("a card of the card table lacks its type, index or grade; skipped");
      continue;
    }
    const int type = *Whole(card, "Type"), idx = *Whole(card, "Develop_Idx");
    const int grade = *Whole(card, "Grade");
    // Each row has its own allocation, so sorting and moving the list shifts pointers while the
    // rows keep their addresses.
    auto info = std::make_unique<core::Tower_Info>();
    const auto name = card.find("TowerName");
    if (name != card.end() && name->is_string()) info->TowerName = name->get<std::string>();
    info->Type = static_cast<Tower_Type>(type);
    info->AttSpeed = Real(card, "AttSpeed");
    info->Range = Real(card, "Range");
    info->SkillCount = Whole(card, "SkillCount").value_or(0);
    info->Att_Base = Whole(card, "Att_Base").value_or(0);
    info->Att_Power = Whole(card, "Att_Power").value_or(0);
    info->Att_Level = Whole(card, "Att_Level").value_or(0);
    info->Att_SkillBase = Real(card, "Att_SkillBase");
    info->Att_SkillPower = Real(card, "Att_SkillPower");
    info->Att_SkillLevel = Real(card, "Att_SkillLevel");
    info->Ability_Base = Real(card, "Ability_Base");
    info->Ability_Power = Real(card, "Ability_Power");
    info->Ability_Level = Real(card, "Ability_Level");
    info->Grade = static_cast<Card_Grade>(grade);
    info->Develop_Idx = idx;
    list.push_back(std::move(info));
  }
  if (list.empty()) {
    engine::log::error("the card table holds no usable card; the old table stays");
    return false;
  }
  // Lookups walk the list from the front, so for a repeated type the lowest index wins. The stable
  // sort keeps the received order among equal indexes, so the earlier card is the one found.
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a->Develop_Idx < b->Develop_Idx; });
  TowerInfo_List = std::move(list);
  return true;
}

bool Data_Manager::SetPart_RankData(const json& arry) {
  if (!arry.is_array() && !arry.is_object()) {
    engine::log::error("the stage statistics are not a list; the old ones stay");
    return false;
  }
  std::vector<std::vector<Stage_Rank>> ranks;
  const size_t parts = EntryCount(arry);
  for (size_t p = 0; p < parts; ++p) {
    // Each part gets its 15 stages before its data is looked at. A missing or malformed part thus
    // keeps its place with default entries, and the parts after it keep their index.
    auto& stages = ranks.emplace_back(kStagesPerPart);
    const json* part = Entry(arry, p);
    if (!part || !part->is_object() || !part->contains("Rank")) continue;
    for (size_t s = 0; s < kStagesPerPart; ++s) {
      const json* stage = Entry((*part)["Rank"], s);
      if (!stage || !stage->is_object()) continue;
      stages[s].Challenge = std::max(0, Whole(*stage, "Challenge").value_or(0));
      stages[s].Clear = std::max(0, Whole(*stage, "Clear").value_or(0));
    }
  }
  Part_Ranks = std::move(ranks);
  // The flag means that a list was accepted, even one with no parts. A later rejected reply
  // returns above and leaves both the flag and the old statistics.
  CheckPartRankState = true;
  return true;
}

const core::Tower_Info* Data_Manager::GetTower_Info(Tower_Type type) const {
  for (const auto& info : TowerInfo_List)
    if (info->Type == type) return info.get();
  return nullptr;
}

int Data_Manager::FindTowerDevelopIdx(Tower_Type type) const {
  const auto* info = GetTower_Info(type);
  return info ? info->Develop_Idx : -1;
}

int Data_Manager::FindTowerTypeIdx(int idx) const {
  for (const auto& info : TowerInfo_List)
    if (info->Develop_Idx == idx) return static_cast<int>(info->Type);
  return -1;
}

std::string Data_Manager::GetTowerName(Tower_Type type) const {
  const auto* info = GetTower_Info(type);
  return info ? info->TowerName : std::string();
}

std::string Data_Manager::GetTowerName_DVIdx(int idx) const {
  for (const auto& info : TowerInfo_List)
    if (info->Develop_Idx == idx) return info->TowerName;
  return {};
}

Card_Grade Data_Manager::GetTowerGrade_DVIdx(int idx) const {
  for (const auto& info : TowerInfo_List)
    if (info->Develop_Idx == idx) return info->Grade;
  return Card_Grade::END;
}

// Att_Base is the attack at level 1 and each further level adds Att_Level: with 100 and 10, level
// 3 gives 100 + 10 * 2 = 120.
int Data_Manager::GetTowerAtt(Tower_Type type, int level) const {
  const auto* info = GetTower_Info(type);
  return info ? info->Att_Base + info->Att_Level * (level - 1) : -1;
}

int Data_Manager::GetTowerAttLevel(Tower_Type type) const {
  const auto* info = GetTower_Info(type);
  return info ? info->Att_Level : -1;
}

Card_Grade Data_Manager::GetTowerGrade(Tower_Type type) {
  const int code = static_cast<int>(type);
  if (code > 299) return Card_Grade::Card_Legend;
  if (code > 199) return Card_Grade::Card_Unique;
  if (code > 99) return Card_Grade::Card_Magic;
  return Card_Grade::Card_Normal;
}

// Card levels count from 1 and rows from 0, so level 3 reads row 2, while levels 0 and 1 both read
// row 0. A grade without a column or a level past the last row adds nothing.
int Data_Manager::Get_AddHp() const {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return 0;
  int sum = 0;
  for (const auto& card : player->UserCard) {
    const auto column = Dic_GuardianHp.find(card.Grade);
    if (column == Dic_GuardianHp.end()) continue;
    // A level-15 card counts with the table's last row like any other level.
    const size_t row = static_cast<size_t>(std::max(card.Level - 1, 0));
    if (row < column->second.size()) sum += column->second[row];
  }
  return sum;
}

// `level` is the row itself here, while Get_AddHp subtracts 1 from the card's level: for a card at
// level 3 the matching call passes 2. The grade comes from the type's code and not from the
// player's card.
int Data_Manager::Get_AddHp_Value(Tower_Type type, int level) const {
  if (level > 14 || level < 0) return 0;
  const auto column = Dic_GuardianHp.find(static_cast<int>(GetTowerGrade(type)));
  if (column == Dic_GuardianHp.end() || static_cast<size_t>(level) >= column->second.size())
    return 0;
  return column->second[level];
}

// Null for a part outside 1 to 5, so the league maps from 10001 on get 0 waves from GetWaveCount.
const std::vector<int>* Data_Manager::WaveCounts(int part) const {
  switch (part) {
    case 1:
      return &Part1_WaveCount;
    case 2:
      return &Part2_WaveCount;
    case 3:
      return &Part3_WaveCount;
    case 4:
      return &Part4_WaveCount;
    case 5:
      return &Part5_WaveCount;
    default:
      return nullptr;
  }
}

const std::vector<Stage_Reward>* Data_Manager::Rewards(int part) const {
  switch (part) {
    case 1:
      return &Part1_Reward;
    case 2:
      return &Part2_Reward;
    case 3:
      return &Part3_Reward;
    case 4:
      return &Part4_Reward;
    case 5:
      return &Part5_Reward;
    default:
      return nullptr;
  }
}

// Checks part, kind and stage for all the reward getters. Negative values are tested before the
// cast, which would turn them into huge unsigned numbers. The pointer refers into the stage
// tables, so the next successful SetStageData ends it.
const StageClear_Rward* Data_Manager::Reward(int part, int stage, int type) const {
  const auto* kinds = Rewards(part);
  if (!kinds || type < 0 || static_cast<size_t>(type) >= kinds->size()) return nullptr;
  const auto& list = (*kinds)[type].Reward;
  if (stage < 0 || static_cast<size_t>(stage) >= list.size()) return nullptr;
  return &list[stage];
}

int Data_Manager::GetWaveCount(int part, int stage) const {
  const auto* waves = WaveCounts(part);
  if (!waves || stage < 0 || static_cast<size_t>(stage) >= waves->size()) return 0;
  return (*waves)[stage];
}

int Data_Manager::GetStageReward_Dia(int part, int stage, int type) const {
  const auto* r = Reward(part, stage, type);
  return r ? r->Dia : 0;
}

int Data_Manager::GetStageFristReward_Gold(int part, int stage) const {
  const auto* r = Reward(part, stage, 0);
  return r ? r->Gold : 0;
}

// Base gold plus a share per star and per wave: 100 gold, 10 per star and 5 per wave give 100 + 3
// * 10 + 20 * 5 = 230 for 3 stars and 20 waves.
int Data_Manager::GetStageReward_Gold(int part, int stage, int type, int star, int wave) const {
  const auto* r = Reward(part, stage, type);
  return r ? r->Gold + star * r->StarGold + wave * r->WaveValue : 0;
}

// Counts parts from 0, whereas Reward counts them from 1; a part number passed here would read the
// next part's statistics.
const Stage_Rank* Data_Manager::Rank(int part, int stage) const {
  if (part < 0 || static_cast<size_t>(part) >= Part_Ranks.size()) return nullptr;
  const auto& stages = Part_Ranks[part];
  if (stage < 0 || static_cast<size_t>(stage) >= stages.size()) return nullptr;
  return &stages[stage];
}

int Data_Manager::GetStageRankChallenge(int part, int stage) const {
  const auto* r = Rank(part, stage);
  return r ? r->Challenge : 0;
}

int Data_Manager::GetStageRankClear(int part, int stage) const {
  const auto* r = Rank(part, stage);
  return r ? r->Clear : 0;
}

// The largest unit is tested first, so 2500000 becomes "2.5M" and not "2500.0K". Negative amounts
// match none of the tests and come out as plain digits.
std::string Data_Manager::GetDataToKilo(int64_t data) {
  if (data > 1'000'000'000) return fmt::format("{:.1f}B", data / 1e9);
  if (data > 1'000'000) return fmt::format("{:.1f}M", data / 1e6);
  if (data > 1000) return fmt::format("{:.1f}K", data / 1e3);
  return std::to_string(data);
}

std::string Data_Manager::Device_AppVersion() {
  return platform::Device::ApplicationVersion();
}

std::string Data_Manager::GetServerAppVersion() {
  return "1.0";
}
