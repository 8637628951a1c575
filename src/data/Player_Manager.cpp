/*
 * Keeps the player's record in memory and changes it. The record is set as a whole by
 * SetDefaultInfo for a new player or by SetUserInfo from stored JSON; after that the Add methods
 * and their like edit single fields. A wallet edit changes the field, asks Profile_Saves to store
 * it and raises an event on Data_Manager for the views. Both partners are reached through handles
 * that may be empty, and the change in memory happens without them too. The _Local variants leave
 * the new balance itself unsaved.
 */
#include "data/Player_Manager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <utility>

#include "core/ServerTime.h"
#include "core/records/TimeText.h"
#include "data/Data_Manager.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "online/Analytics_Manager.h"
#include "online/ServerConnectHelper.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

engine::Handle<Player_Manager> Player_Manager::inst;

namespace {

using nlohmann::json;

constexpr int kCardCount = 30;
constexpr int kParts = 5;
constexpr int kStagesPerPart = 15;
constexpr int kAchievementsPerPart = 7;
constexpr size_t kDailyShopSlots = 6;
constexpr size_t kDailyMissions = 4;
constexpr size_t kDiaPacks = 6;

int GradeOfIndex(int idx) {
  if (idx <= 5) return 0;
  if (idx <= 10) return 1;
  if (idx <= 15) return 2;
  return 3;
}

// The six normal cards of a record that lacks its cards; a new player gets five.
std::vector<core::UserCard> StartCards(int owned) {
  std::vector<core::UserCard> cards(kCardCount);
  for (int i = 0; i < kCardCount; ++i) {
    cards[i].Grade = GradeOfIndex(i);
    // This overwrites the grade with 0 too, which holds as long as `owned` is at most 6, the
    // number of cards of grade 0.
    if (i < owned) cards[i] = {0, 1, 1};
  }
  return cards;
}

// Deck slots hold tower types as numbers, the form EditDeck and CheckDeck compare with.
std::vector<int> StartDeck() {
  return {0, 1, 2, 3, 4};
}

core::Dayily_Mission DefaultMission(int i) {
  // One goal per mission: `i` must stay below kDailyMissions, which equals the length of this
  // list.
  static constexpr int kGoals[] = {15, 30, 50, 50};
  core::Dayily_Mission m;
  m.Index = i;
  m.Goal_Count = kGoals[i];
  return m;
}

std::vector<core::Dayily_Mission> DefaultMissions() {
  std::vector<core::Dayily_Mission> missions;
  for (size_t i = 0; i < kDailyMissions; ++i) missions.push_back(DefaultMission(int(i)));
  return missions;
}

std::vector<core::StageStar> EmptyStars() {
  return std::vector<core::StageStar>(kParts, core::StageStar{std::vector<int>(kStagesPerPart)});
}

std::vector<core::Achive> EmptyAchievements() {
  return std::vector<core::Achive>(
      kParts, core::Achive{std::vector<core::Star_Achive>(kAchievementsPerPart)});
}

const json* Entry(const json& list, size_t index) {
  if (list.is_array()) return index < list.size() ? &list[index] : nullptr;
  if (list.is_object()) {
    const auto it = list.find(std::to_string(index));
    return it != list.end() ? &*it : nullptr;
  }
  return nullptr;
}

const json* Key(const json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() ? &*it : nullptr;
}

std::string DeviceLanguage() {
  return platform::LanguageName(platform::Device::Instance().GetSystemLanguage());
}

}  // namespace

void Player_Manager::OnCreated() {
  engine::ClaimPersistentSingleton(inst, *this);
  record_load_ = ServerConnectHelper::NewRequestId();
}

Profile_Saves* Player_Manager::Saves() const {
  return saves_.Get();
}

std::string Player_Manager::ServerNow() {
  // The game's one clock for stored times; only a world without it (a tool, a test of the
  // records alone) falls back on the device's.
  if (const ServerTime* clock = ServerTime::inst.Get()) return clock->NowToString();
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(world().clock().Now().time_since_epoch());
  return core::FormatTimeText(now.count());
}

// The whole ID is replaced, so Guid and Adid of an earlier user don't carry over to the new Uid.
void Player_Manager::SetUid(const std::string& id) {
  UserID = core::User_ID{id, {}, {}};
  if (Analytics_Manager* analytics = Analytics_Manager::inst.Get()) analytics->SetUserId(id);
}

// Neither saves the record nor raises wallet events. UserName, the Uid and the tutorial fields are
// not reset and keep their values.
void Player_Manager::SetDefaultInfo() {
  record_load_ = ServerConnectHelper::NewRequestId();
  UserCard = StartCards(5);
  Dayily_Datas.assign(kDailyShopSlots, core::Dayily_Data{});
  Deck_1 = Deck_2 = Deck_3 = StartDeck();
  Stage_Star = EmptyStars();
  AchiveData = EmptyAchievements();
  Emergency_Call = {};
  Dayily_Missions = DefaultMissions();
  Collection = {};
  Pack_Weight = {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2}};
  PurchaseDia.assign(kDiaPacks, 0);
  BoxKey = {};
  FirstSignin = true;
  Beginner_Idx = -1;
  Beginner_Buy = false;
  Beginner_State = true;
  // False for a new player, while SetUserInfo starts from true, so a stored record that lacks the
  // key reads as bought.
  Starter_Buy = false;
  Pack_Count = 0;
  VIP = VVIP = First_Pay = false;
  SelectPart = 1;
  Gold = Dia = 0;
  Energy = 30;
  SoulPiece = SelectDeck = Total_Star = Energy_Refresh_Count = 0;
  Time_DayilyShop = Time_DayilyShop_Refresh = Time_Energy_Refresh = Time_UseEnergy =
      Time_DayilyMission = DailyReward_Time = core::kUnsetTime;
  Time_FirstStart = ServerNow();
  DailyReward_index = DailyReward_Type = purchaseCount = 0;
  individual_Package = {false, -1};
  special_Package = {false, 0};
  LeagueTimelabData = {};
  SeasonResetUnsaved = false;
  Device = "AOS";
  language = DeviceLanguage();
  UserID.Adid.clear();
  UserID.Guid.clear();
  SetMaxEnergyCount();
}

// Builds the new record in `r` and moves it into the object near the end, once sizes, missions and
// season are settled. `league_season` is the running season; when it is empty, the stored season
// stays.
void Player_Manager::SetUserInfo(const json& jobj, std::optional<int> league_season) {
  record_load_ = ServerConnectHelper::NewRequestId();
  // Anything but an object counts as a record with no keys. The conditional yields a value here,
  // and binding it to the reference keeps it alive to the end of the method.
  const json& stored = jobj.is_object() ? jobj : json::object();
  // Start from the values of a record that lacks every key, then read what is there.
  core::UserRecord r;
  r.UserCard = StartCards(6);
  r.Deck_1 = r.Deck_2 = r.Deck_3 = StartDeck();
  r.Stage_Star = EmptyStars();
  r.AchiveData = EmptyAchievements();
  r.Dayily_Missions = DefaultMissions();
  r.Dayily_Datas.assign(kDailyShopSlots, core::Dayily_Data{});
  r.PurchaseDia.assign(kDiaPacks, 0);
  r.Starter_Buy = true;
  r.Time_FirstStart = ServerNow();
  r.language = DeviceLanguage();
  // Counts when the league object is stored without a season: 0 then differs from a running season
  // such as 4 and leads to the reset below.
  r.LeagueTimelabData.Season = 0;
  from_json(stored, r);

  // Fixed sizes, whatever was stored. Cards past the stored ones are not owned.
  for (int i = static_cast<int>(r.UserCard.size()); i < kCardCount; ++i)
    r.UserCard.push_back({GradeOfIndex(i), 0, 0});
  r.Dayily_Datas.resize(kDailyShopSlots);
  r.PurchaseDia.resize(kDiaPacks);
  const bool stars_stored = Key(stored, "Stage_Star") != nullptr;
  // Must come before the resize, which hides how many parts were stored: 4 stored parts set the
  // flag, 5 don't. The member is written and not `r`, because the member's value is the one
  // carried over below.
  if (stars_stored && r.Stage_Star.size() < size_t(kParts)) NewStageState = true;
  r.Stage_Star.resize(kParts);
  for (auto& part : r.Stage_Star) part.Stars.resize(kStagesPerPart, 0);
  r.AchiveData.resize(kParts);
  for (auto& part : r.AchiveData) part.SA.resize(kAchievementsPerPart);
  const json* missions = Key(stored, "Dayily_Missions");
  r.Dayily_Missions.resize(kDailyMissions);
  for (size_t i = 0; i < kDailyMissions; ++i) {
    auto& m = r.Dayily_Missions[i];
    const json* entry = missions ? Entry(*missions, i) : nullptr;
    if (!entry || !entry->is_object()) {
      // A slot without a stored object gets the default of its own index. The resize alone would
      // have given an added mission index 0 and goal 15.
      m = DefaultMission(int(i));
    } else if (m.Current_Count >= m.Goal_Count) {
      // A count past the goal is cut back to it: 17 of 15 becomes 15 of 15, marked clear.
      m.Clear = true;
      m.Current_Count = m.Goal_Count;
    }
  }

  // The league save follows the running season: a new season starts with its rewards open.
  auto& league = r.LeagueTimelabData;
  league.SeasonReward.resize(3, false);
  league.CheckReward.resize(20, false);
  bool season_reset = false;
  // With no league data stored there are no old rewards to clear, so this is a fresh start and
  // SeasonResetUnsaved ends up false.
  if (!Key(stored, "LeagueTimelabData")) {
    league = {};
    league.Season = league_season.value_or(-1);
  } else if (league_season && league.Season != *league_season) {
    league.Season = *league_season;
    // Just the season rewards are cleared; CheckReward, MapIndex and the other league fields stay
    // as they were read.
    std::fill(league.SeasonReward.begin(), league.SeasonReward.end(), false);
    season_reset = true;
  }

  // Fields the loader never reads keep their values in memory.
  const core::User_ID id = UserID;
  const bool new_stage_state = NewStageState, connect_login = ConnectLogin;
  const bool first_pay = First_Pay, stage_failed = StageFailed;
  const int total_star = Total_Star;
  const std::string last_login = Time_LastLoginTime;
  const core::Package_weight pack_weight = Pack_Weight;
  static_cast<core::UserRecord&>(*this) = std::move(r);
  UserID = id;
  NewStageState = new_stage_state;
  ConnectLogin = connect_login;
  First_Pay = first_pay;
  StageFailed = stage_failed;
  Total_Star = total_star;
  Time_LastLoginTime = last_login;
  Pack_Weight = pack_weight;
  SeasonResetUnsaved = season_reset;
  // Comes after the move, because the cap depends on the VIP flag of the new record.
  SetMaxEnergyCount();
}

json Player_Manager::ToStoredRecord() const {
  json j;
  // The cast hands over the UserRecord part alone, the type to_json is declared for.
  to_json(j, static_cast<const core::UserRecord&>(*this));
  return j;
}

void Player_Manager::RaiseGold(int amount) {
  if (Data_Manager* data = Data_Manager::inst.Get()) data->AC_Gold.Raise(amount);
}
void Player_Manager::RaiseDia(int amount) {
  if (Data_Manager* data = Data_Manager::inst.Get()) data->Ac_Dia.Raise(amount);
}
void Player_Manager::RaiseEnergy(int amount) {
  if (Data_Manager* data = Data_Manager::inst.Get()) data->AC_Energy.Raise(amount);
}
void Player_Manager::RaiseSoulPiece() {
  if (Data_Manager* data = Data_Manager::inst.Get()) data->AC_SoulPiece.Raise();
}

namespace {
// Sums in 64 bits and then clamps, so neither end wraps: 50 - 80 gives 0, and 2147483000 + 1000
// gives 2147483647.
int AddClamped(int value, int amount) {
  return static_cast<int>(std::clamp<int64_t>(int64_t(value) + amount, 0, INT32_MAX));
}
}  // namespace

// The field changes first, so the save and the listeners can read the new balance. Collection and
// event get the asked amount and not the clamped change: spending 80 of 50 leaves 0 and reports
// -80.
void Player_Manager::AddGold(int amount) {
  Gold = AddClamped(Gold, amount);
  if (auto* saves = Saves()) {
    saves->SaveUserGold();
    saves->SaveCollectionGold(amount);
  }
  RaiseGold(amount);
}

// Skips SaveUserGold but still counts the amount in the collection; AddDia_Local does the same for
// Dia.
void Player_Manager::AddGold_Local(int amount) {
  Gold = AddClamped(Gold, amount);
  if (auto* saves = Saves()) saves->SaveCollectionGold(amount);
  RaiseGold(amount);
}

void Player_Manager::AddDia(int amount) {
  Dia = AddClamped(Dia, amount);
  if (auto* saves = Saves()) {
    saves->SaveUserDia();
    saves->SaveCollectionDia(amount);
  }
  RaiseDia(amount);
}

void Player_Manager::AddDia_Local(int amount) {
  Dia = AddClamped(Dia, amount);
  if (auto* saves = Saves()) saves->SaveCollectionDia(amount);
  RaiseDia(amount);
}

// There is no collection entry here, and the event carries no amount, so listeners have to read
// SoulPiece.
void Player_Manager::AddSoulPiece(int amount) {
  SoulPiece = AddClamped(SoulPiece, amount);
  if (auto* saves = Saves()) saves->SaveUserSoulePiece();
  RaiseSoulPiece();
}

void Player_Manager::AddSoulPiece_Local(int amount) {
  SoulPiece = AddClamped(SoulPiece, amount);
  RaiseSoulPiece();
}

namespace {
// A spend lowers energy as asked; a gain follows the shared rule of client and server.
int ChangeEnergy(int energy, int amount, int cap) {
  // With a cap of 30: 28 - 5 gives 23, 28 + 5 gives 30, and 40 + 5 stays 40.
  if (amount < 0) return AddClamped(energy, amount);
  return core::GainEnergy(energy, amount, cap);
}
}  // namespace

void Player_Manager::AddEnergy(int amount) {
  AddEnergy_Local(amount);
  if (auto* saves = Saves()) saves->SaveUserEnergy();
}

void Player_Manager::AddEnergy_Local(int amount) {
  // The hub's cap is the one SetMaxEnergyCount last wrote; without the hub it is worked out from
  // VIP directly.
  const int cap = Data_Manager::inst ? Data_Manager::inst->MAX_ENERGY_COUNT : core::EnergyCap(VIP);
  Energy = ChangeEnergy(Energy, amount, cap);
  RaiseEnergy(amount);
}

// The cap is tested before the gain and not after it: at 29 of 30 a gain of 10 gives 39. At or
// above the cap it returns without a save or an event.
void Player_Manager::AddEnergy_limit(int amount) {
  if (CheckFullEnergy()) return;
  Energy = AddClamped(Energy, amount);
  if (auto* saves = Saves()) saves->SaveUserEnergy();
  RaiseEnergy(amount);
}

void Player_Manager::AddEnergy_Nolimit(int amount) {
  Energy = AddClamped(Energy, amount);
  if (auto* saves = Saves()) saves->SaveUserEnergy();
  RaiseEnergy(amount);
}

// Sets energy to the cap instead of adding to it; `value` is just what the event reports.
void Player_Manager::FullEnergy(int value) {
  Energy = Data_Manager::inst ? Data_Manager::inst->MAX_ENERGY_COUNT : core::EnergyCap(VIP);
  if (auto* saves = Saves()) saves->SaveUserEnergy();
  RaiseEnergy(value);
}

bool Player_Manager::CheckFullEnergy() const {
  const int cap = Data_Manager::inst ? Data_Manager::inst->MAX_ENERGY_COUNT : core::EnergyCap(VIP);
  // Energy can lie above the cap, since AddEnergy_limit and AddEnergy_Nolimit may carry it past,
  // so equality alone would not do.
  return Energy >= cap;
}

void Player_Manager::SetMaxEnergyCount() {
  if (Data_Manager* data = Data_Manager::inst.Get()) data->MAX_ENERGY_COUNT = core::EnergyCap(VIP);
}

// Reuses the const switch below. Casting const away is allowed because this overload runs on a
// non-const object.
int* Player_Manager::KeyCounter(KEY_TYPE key) {
  return const_cast<int*>(std::as_const(*this).KeyCounter(key));
}

const int* Player_Manager::KeyCounter(KEY_TYPE key) const {
  switch (key) {
    case KEY_TYPE::Key_Gold:
      return &BoxKey.Key_Gold;
    case KEY_TYPE::Key_Dia:
      return &BoxKey.Key_Dia;
    case KEY_TYPE::Key_Soul:
      return &BoxKey.Key_Soul;
    case KEY_TYPE::Key_Gost:
      return &BoxKey.Key_Gost;
    case KEY_TYPE::Key_Human:
      return &BoxKey.Key_Human;
    case KEY_TYPE::Key_Animal:
      return &BoxKey.Key_Animal;
    case KEY_TYPE::Key_Fairy:
      return &BoxKey.Key_Fairy;
    case KEY_TYPE::Key_Machine:
      return &BoxKey.Key_Machine;
    default:
      return nullptr;
  }
}

void Player_Manager::AddBoxKey(KEY_TYPE key, int amount) {
  if (int* counter = KeyCounter(key)) {
    *counter = AddClamped(*counter, amount);
    if (*counter < 1) *counter = 0;
  }
  if (Data_Manager* data = Data_Manager::inst.Get()) data->AC_Key.Raise(0);
}

bool Player_Manager::CheckKey(KEY_TYPE key, int value) const {
  const int* counter = KeyCounter(key);
  // A key without a counter fails even for a value of 0.
  return counter && *counter >= value;
}

int Player_Manager::GetKey(KEY_TYPE key) const {
  const int* counter = KeyCounter(key);
  return counter ? *counter : 0;
}

int Player_Manager::GetTotalBoxKey() const {
  const auto& k = BoxKey;
  return k.Key_Gold + k.Key_Dia + k.Key_Soul + k.Key_Gost + k.Key_Human + k.Key_Animal +
         k.Key_Fairy + k.Key_Machine;
}

const core::UserCard* Player_Manager::Card(int idx) const {
  if (idx < 0 || static_cast<size_t>(idx) >= UserCard.size()) return nullptr;
  return &UserCard[idx];
}

void Player_Manager::AddCard(int idx, int count) {
  if (!Card(idx)) return;
  auto& card = UserCard[idx];
  card.Count = AddClamped(card.Count, count);
  // Level 0 marks a card that isn't owned, so the first copy sets the start level and a later one
  // adds to the count alone.
  if (card.Level == 0) card.Level = core::CardStartLevel(idx);
}

int Player_Manager::GetPossession_CardCount() const {
  return static_cast<int>(
      std::count_if(UserCard.begin(), UserCard.end(), [](const auto& c) { return c.Level > 0; }));
}

// Goes from type to card index through the card table, then to the card. An unknown type gives
// index -1, which Card turns into null, so the result is 0, the same as for a card not owned.
int Player_Manager::GetTowerLevel(Tower_Type type) const {
  const Data_Manager* data = Data_Manager::inst.Get();
  const auto* card = data ? Card(data->FindTowerDevelopIdx(type)) : nullptr;
  return card ? card->Level : 0;
}

const std::vector<int>* Player_Manager::UpgradeCounts(int grade) const {
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!data) return nullptr;
  const auto it = data->Dic_UpgradeCount.find(grade);
  return it != data->Dic_UpgradeCount.end() ? &it->second : nullptr;
}

bool Player_Manager::isUpgradeCard(int idx, int count) const {
  const auto* card = Card(idx);
  const auto* needs = card ? UpgradeCounts(card->Grade) : nullptr;
  if (!needs || card->Level < 0) return false;
  if (static_cast<size_t>(card->Level) >= needs->size()) return true;
  // The row at the current level is the number needed: with 10 listed, 7 copies held and a `count`
  // of 3 are enough.
  return int64_t(count) + card->Count >= (*needs)[card->Level];
}

// Counts the cards above `level` that still have a row in the table and hold more copies than that
// row lists, then compares with `count`. A `count` of 0 is met without a single card.
bool Player_Manager::Check_UpdagrePossible(int level, int count) const {
  int possible = 0;
  for (const auto& card : UserCard) {
    const auto* needs = UpgradeCounts(card.Grade);
    if (!needs || level < 0) continue;
    const int rows = static_cast<int>(needs->size());
    if (rows > level && card.Level > level && card.Level < rows &&
        card.Count > (*needs)[card.Level])
      ++possible;
  }
  return possible >= count;
}

const std::vector<int>* Player_Manager::SelectedDeck() const {
  switch (SelectDeck) {
    case 0:
      return &Deck_1;
    case 1:
      return &Deck_2;
    case 2:
      return &Deck_3;
    default:
      return nullptr;
  }
}

void Player_Manager::EditDeck(Tower_Type poptype, Tower_Type addtype, int tab) {
  SelectDeck = tab;
  std::vector<int>* decks[] = {&Deck_1, &Deck_2, &Deck_3};
  if (tab < 0 || tab > 2) return;
  std::vector<int>* deck = decks[tab];
  const auto slot = std::find(deck->begin(), deck->end(), static_cast<int>(poptype));
  if (slot == deck->end()) return;
  *slot = static_cast<int>(addtype);
  // Stores the one changed slot, by deck and position; a `poptype` that isn't in the deck has
  // returned above without a save.
  if (auto* saves = Saves()) saves->SaveDeck(SelectDeck, static_cast<int>(slot - deck->begin()));
}

bool Player_Manager::CheckDeck(Tower_Type type) const {
  const auto* deck = SelectedDeck();
  return deck && std::find(deck->begin(), deck->end(), static_cast<int>(type)) != deck->end();
}

int Player_Manager::GetPartStar(int part) const {
  if (part < 0 || static_cast<size_t>(part) >= Stage_Star.size()) return 0;
  const auto& stars = Stage_Star[part].Stars;
  return std::accumulate(stars.begin(), stars.end(), 0);
}

// Not const, because it refreshes Total_Star, which SetUserInfo leaves at its old value.
int Player_Manager::Get_TotalStar() {
  Total_Star = GetCurrentStar();
  return Total_Star;
}

int Player_Manager::GetCurrentStar() const {
  int sum = 0;
  for (size_t p = 0; p < Stage_Star.size(); ++p) sum += GetPartStar(static_cast<int>(p));
  return sum;
}

void Player_Manager::InitCheckReward() {
  std::fill(LeagueTimelabData.CheckReward.begin(), LeagueTimelabData.CheckReward.end(), false);
  if (auto* saves = Saves()) saves->SaveLeagueTimelabCheckReward(LeagueTimelabData.CheckReward);
}

// Clears the state of the map in play and keeps Season and SeasonReward. InitCheckReward and
// InitCurrentTime reset and save a single part of it.
void Player_Manager::InitLeagueTimeLab() {
  auto& league = LeagueTimelabData;
  league.Play = league.Open = false;
  league.MapIndex = -1;
  league.CurrentTime = 0;
  std::fill(league.CheckReward.begin(), league.CheckReward.end(), false);
  if (auto* saves = Saves()) saves->Save_LeagueTimelabInfo();
}

void Player_Manager::InitCurrentTime() {
  LeagueTimelabData.CurrentTime = 0;
  if (auto* saves = Saves()) saves->SaveLeagueTimelabCurrentTime(0);
}

void Player_Manager::AddPurchaseCount() {
  ++purchaseCount;
  if (auto* saves = Saves()) saves->SavePurchaseCount();
}

// Recorded both in the device's preferences and in the player's record; the preference is written
// even without Profile_Saves.
void Player_Manager::SetTutorialClear() {
  auto& preferences = platform::Preferences::Instance();
  preferences.SetBool("TutorialPlay", true);
  preferences.Save();
  Tutorial = true;
  if (auto* saves = Saves()) saves->Save_Tutorial();
}

// The name counts in memory at once and isn't taken back here if saving fails. `saved` goes to
// Profile_Saves or, when there is none, is called with false before this method returns; an empty
// callback is skipped in that case.
void Player_Manager::SetUserName(const std::string& name, std::function<void(bool saved)> saved) {
  UserName = name;
  ChangeUserName = true;
  if (auto* saves = Saves())
    saves->ChangeUserName(std::move(saved));
  else if (saved)
    saved(false);
}
