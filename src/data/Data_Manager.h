#pragma once
// The game's data hub: the card table, the card upgrade and guardian tables, the stage waves and
// rewards, the players' stage statistics, the selection that carries the player from the stage
// map into a battle, and the wallet events every view listens to. Lives for the whole run.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Battle_Types.h"
#include "core/TextTable.h"
#include "core/records/Tower_Info.h"
#include "data/Stage_Records.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class Data_Manager final : public engine::Component {
 public:
  static engine::Handle<Data_Manager> inst;

  // Reads the text resource `file` (a name such as "UpgradeCount" or a stage table path) by the
  // rule that every text table of the game follows. Empty, with the reason logged, when the
  // resource does not exist: tables are build data, so that is a fault of the build.
  static std::optional<core::Table> Read(std::string_view file);

  // The battle being entered, set by the stage map and the league lobby.
  GAMEMODE Game_Mode = GAMEMODE::Mode_Normal;
  int Select_Stage = 1;  // 1 to 15; a league map: its season map index + 1
  int Select_Part = 1;   // 1 to 5, or 10001 to 10003 for the league maps

  int Goal_AddHp = 0;  // guardian bonus of the collection, set by the deck page
  int Possess_CardCount = 0;
  int Max_CardCount = 30;

  // By grade 0 to 3, then by current level (the guardian table: by level index).
  std::map<int, std::vector<int>> Dic_UpgradePrice;
  std::map<int, std::vector<int>> Dic_UpgradeCount;
  std::map<int, std::vector<int>> Dic_GuardianHp;
  core::Table Price_Data, Count_Data, AddHp_Data;

  // The card table by ascending card index. Rows are shared: units and views keep pointers to
  // them, which stay valid until the next SetData_Common_TowerInfo.
  std::vector<std::unique_ptr<core::Tower_Info>> TowerInfo_List;

  // Wallet changes: the amount added (negative when spent); the key event always passes 0.
  engine::Event<int> AC_Gold, Ac_Dia, AC_Energy, AC_Key;
  engine::Event<> AC_SoulPiece, AC_VIP, AC_EMERGENCYREFRESH, AC_EMERGENCYCLEAR;

  // Waves of each stage and its rewards (entry 0 a first clear, entry 1 a repeat), stage
  // number - 1. Read from the stage data table at start; a stage without end has
  // kEndlessWaves waves.
  static constexpr int kEndlessWaves = -1;
  std::vector<int> Part1_WaveCount, Part2_WaveCount, Part3_WaveCount, Part4_WaveCount,
      Part5_WaveCount;
  std::vector<Stage_Reward> Part1_Reward, Part2_Reward, Part3_Reward, Part4_Reward, Part5_Reward;

  // By part index 0 to 4, then stage index 0 to 14.
  std::vector<std::vector<Stage_Rank>> Part_Ranks;

  int Get_SoulPiece_Cnt = 0;  // soul pieces won in the battle just played

  static constexpr int DECK_COUNT = 5;
  static constexpr int MAX_PART = 5;
  int MAX_INDEX_NORMAL = 6, MAX_INDEX_MAGIC = 105, MAX_INDEX_UNIQUE = 205, MAX_INDEX_LEGEND = 313;
  int MAX_ENERGY_COUNT = 30;  // 50 with VIP, set by Player_Manager::SetMaxEnergyCount
  int SoulPice_Price = 30;
  static constexpr const char* IOS_Version = "1.0.13";
  static constexpr const char* AOS_Version = "1.0.13";

  void OnCreated() override;
  void OnStart() override;

  // The three grade tables, then the stage data. Each load is whole or not at all: a missing
  // or malformed table is logged and the previous data stays.
  void LoadData();
  bool SetUpgradeCount();
  bool SetUpgradePrice();
  bool SetGurdianAddHp();
  bool SetStageData();

  // The card table as the database holds it: a list of card objects. A reply that is not a
  // list, or holds no usable card, is logged and the old table stays; single bad cards are
  // skipped.
  bool SetData_Common_TowerInfo(const nlohmann::json& arr);
  // The stage statistics: one element per part, each with a "Rank" list of stages. Stages are
  // found by their key ("0" to "14"), so a sparse list maps each counter to its own stage.
  bool SetPart_RankData(const nlohmann::json& arry);
  bool GetStageRankDataCheck() const { return CheckPartRankState; }

  // Card table lookups; the first row that matches wins.
  const core::Tower_Info* GetTower_Info(Tower_Type type) const;  // null when absent
  int FindTowerDevelopIdx(Tower_Type type) const;                // -1 when absent
  int FindTowerTypeIdx(int idx) const;                           // -1 when absent
  std::string GetTowerName(Tower_Type type) const;
  std::string GetTowerName_DVIdx(int idx) const;
  Card_Grade GetTowerGrade_DVIdx(int idx) const;      // END when absent
  int GetTowerAtt(Tower_Type type, int level) const;  // -1 when absent
  int GetTowerAttLevel(Tower_Type type) const;        // -1 when absent
  // From the code alone: above 299 legend, above 199 unique, above 99 magic, else normal.
  static Card_Grade GetTowerGrade(Tower_Type type);

  // Guardian bonus of the player's collection: each card counts by its grade and level (a card
  // not owned counts as level 1).
  int Get_AddHp() const;
  // The bonus of one card at level index `level` (0 to 14); 0 outside the table.
  int Get_AddHp_Value(Tower_Type type, int level) const;

  // Stage data by part 1 to 5 and stage index 0 to 14; 0 for anything outside the tables.
  int GetWaveCount(int part, int stage) const;
  int GetStageReward_Dia(int part, int stage, int type) const;
  int GetStageFristReward_Gold(int part, int stage) const;
  int GetStageReward_Gold(int part, int stage, int type, int star, int wave) const;
  // Here `part` is the part index 0 to 4.
  int GetStageRankChallenge(int part, int stage) const;
  int GetStageRankClear(int part, int stage) const;

  // A count in at most about six characters: 2500 "2.5K", 1000001 "1.0M", 150000000 "150.0M";
  // B only above a thousand million. 1000 and below as they are.
  static std::string GetDataToKilo(int64_t data);

  static std::string Device_AppVersion();
  // The version the box-opening request reports; "1.0" on a desktop.
  static std::string GetServerAppVersion();

 private:
  const std::vector<int>* WaveCounts(int part) const;
  const std::vector<Stage_Reward>* Rewards(int part) const;
  const StageClear_Rward* Reward(int part, int stage, int type) const;
  const Stage_Rank* Rank(int part, int stage) const;

  bool CheckPartRankState = false;
};
