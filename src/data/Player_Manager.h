#pragma once
// The signed-in player's profile: the stored user record in memory, the operations that change
// it and ask the save facade to store what changed, and the change events they raise on
// Data_Manager. Lives for the whole run and is reached through `inst`.

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Battle_Types.h"
#include "core/records/Box_Keys.h"
#include "core/records/UserRecord.h"
#include "data/Profile_Saves.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Player_Manager final : public engine::Component, public core::UserRecord {
 public:
  static engine::Handle<Player_Manager> inst;

  // Memory only: the loader moved the league save to a new season (new season number, season
  // rewards unclaimed) and that is not stored yet. The season reward claim must write
  // "/LeagueTimelabData/Season" and all of "/LeagueTimelabData/SeasonReward" in the same update
  // as the claim while this is set, then clear it, so that a restart cannot reopen a reward.
  bool SeasonResetUnsaved = false;

  void OnCreated() override;

  // The save facade the operations write through; none: memory only.
  void SetSaves(Profile_Saves* saves) { saves_ = saves; }

  // A new User_ID holding only `id`.
  void SetUid(const std::string& id);
  // New-player values for a first write of the whole record. The name, tutorial flags, last
  // sign-in time and the stage-failed flag keep their values.
  void SetDefaultInfo();
  // Fills the profile from a stored record; every key that is missing or of another kind takes
  // its default, and the fixed lists come out at their sizes whatever was stored.
  // `league_season` is the running league season; without one the league save keeps its own.
  void SetUserInfo(const nlohmann::json& jobj, std::optional<int> league_season);
  // The whole profile in its stored form.
  nlohmann::json ToStoredRecord() const;
  // Names the record now in memory, anew each time one is read or made. A store purchase
  // carries it, and the service keeps it with what it stored: a purchase stored under another
  // name was stored before this record was read, so the record holds its goods already.
  const std::string& RecordLoad() const { return record_load_; }

  // Currencies and soul pieces never go below 0. The save requests go out before the event.
  void AddGold(int amount);
  void AddGold_Local(int amount);
  void AddDia(int amount);
  void AddDia_Local(int amount);
  void AddSoulPiece(int amount);
  void AddSoulPiece_Local(int amount);
  bool CheckGold(int value) const { return Gold >= value; }
  bool CheckDia(int value) const { return Dia >= value; }

  // Energy under the cap Data_Manager::MAX_ENERGY_COUNT. A gain never lowers energy that a
  // refill or grant took above the cap.
  void AddEnergy(int amount);
  void AddEnergy_Local(int amount);
  // Nothing at all when already at the cap; otherwise may end above it.
  void AddEnergy_limit(int amount);
  void AddEnergy_Nolimit(int amount);
  void FullEnergy(int value);
  bool CheckEnergy(int value) const { return Energy >= value; }
  bool CheckFullEnergy() const;
  void SetMaxEnergyCount();

  // Key counters in memory; the save facade writes the stored counter itself.
  void AddBoxKey(KEY_TYPE key, int amount);
  bool CheckKey(KEY_TYPE key, int value) const;
  int GetKey(KEY_TYPE key) const;
  int GetTotalBoxKey() const;

  // Cards, by card index 0 to 29. AddCard changes memory only.
  void AddCard(int idx, int count);
  int GetPossession_CardCount() const;
  int GetTowerLevel(Tower_Type type) const;
  bool isUpgradeCard(int idx, int count) const;
  bool Check_UpdagrePossible(int level, int count) const;

  // Puts `addtype` in the first slot of deck `tab` that holds `poptype` and saves that slot.
  void EditDeck(Tower_Type poptype, Tower_Type addtype, int tab);
  bool CheckDeck(Tower_Type type) const;
  // The deck `SelectDeck` names; empty for any other value.
  const std::vector<int>* SelectedDeck() const;

  int GetPartStar(int part) const;
  int Get_TotalStar();
  int GetCurrentStar() const;

  void InitCheckReward();
  void InitLeagueTimeLab();
  void InitCurrentTime();

  void AddPurchaseCount();
  void SetTutorialClear();
  // `saved`, when given, hears whether the server took the write (see Profile_Saves).
  void SetUserName(const std::string& name, std::function<void(bool saved)> saved = {});

 private:
  int* KeyCounter(KEY_TYPE key);
  const int* KeyCounter(KEY_TYPE key) const;
  const core::UserCard* Card(int idx) const;
  const std::vector<int>* UpgradeCounts(int grade) const;
  void RaiseGold(int amount);
  void RaiseDia(int amount);
  void RaiseEnergy(int amount);
  void RaiseSoulPiece();
  std::string ServerNow();
  Profile_Saves* Saves() const;

  engine::Handle<Profile_Saves> saves_;
  std::string record_load_;
};
