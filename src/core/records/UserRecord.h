#pragma once
// The player's stored user record, field for field as it lies under "User_Info/<uid>" in the
// user database. The game's profile fills itself from it and the server's grants edit the same
// keys, so the key names here are stored keys and keep their spelling.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace core {

struct User_ID {
  std::string Uid;
  std::string Guid;
  std::string Adid;
};

struct StageStar {
  std::vector<int> Stars;
};

struct UserCard {
  int Grade = 0;
  int Level = 0;  // 0: not owned
  int Count = 0;
};

struct Dayily_Data {
  int DayilyType = 17;
  int price_Type = 0;  // stored under "PriceType"
  int Index = 0;
  int Count = 0;
  int Preice = 0;
  bool Buy = false;
};

struct Star_Achive {
  bool SN = false;
  bool SV = false;
};

struct Achive {
  std::vector<Star_Achive> SA;
};

struct Box_Key {
  int Key_Gold = 0;
  int Key_Dia = 0;
  int Key_Soul = 0;
  int Key_Gost = 0;
  int Key_Human = 0;
  int Key_Animal = 0;
  int Key_Fairy = 0;
  int Key_Machine = 0;
};

struct Emergency_Data {
  int State = 0;
  bool Clear = false;
  bool Reward = false;
  int Reward_Index = 0;
  int Target_Part = 1;
  int Target_Stage = 3;
  int Reward_Count = 1;
  int Reward_Type = 0;
};

struct Dayily_Mission {
  int Index = 0;
  bool Clear = false;
  bool Reward = false;
  int Reward_Index = 1;
  int Reward_Count = 0;
  int Current_Count = 0;
  int Goal_Count = 15;
};

struct Collection_Data {
  int Total_Use_Dia = 0, Total_Use_Gold = 0, Before_Use_Dia = 0, Before_Use_Gold = 0;
  int Current_Use_Dia = 0, Current_Use_Gold = 0, Total_Get_Dia = 0, Total_Get_Gold = 0;
  int Before_Get_Dia = 0, Before_Get_Gold = 0, Current_Get_Dia = 0, Current_Get_Gold = 0;
};

struct Package_weight {
  std::vector<int> Opo_Pack, DiaKey_Pack, Premium_Pack, Sunday_Pack;
};

struct Package_ItemInfo {
  bool Buy = false;
  int pack = 0;
};

struct League_TimeLab_Reward {
  int Season = -1;
  int MapIndex = -1;
  bool Open = false;
  bool Play = false;
  int CurrentTime = 0;  // ms
  std::vector<bool> SeasonReward = std::vector<bool>(3, false);
  std::vector<bool> CheckReward = std::vector<bool>(20, false);
};

// "01/01/2000 10:00:00" marks a time that was never set.
inline constexpr const char* kUnsetTime = "01/01/2000 10:00:00";

// The record in its stored key order. Defaults are the values of a record that lacks the key.
struct UserRecord {
  std::string UserName;
  User_ID UserID;
  bool NewStageState = false;
  std::vector<StageStar> Stage_Star;
  std::vector<Dayily_Data> Dayily_Datas;
  std::vector<::core::UserCard> UserCard;
  std::vector<int> PurchaseDia;
  std::vector<int> Deck_1, Deck_2, Deck_3;
  std::vector<Achive> AchiveData;
  Box_Key BoxKey;
  Emergency_Data Emergency_Call;
  std::vector<Dayily_Mission> Dayily_Missions;
  Collection_Data Collection;
  Package_weight Pack_Weight;
  bool FirstSignin = false;
  bool Tutorial = false;
  bool ConnectLogin = false;
  bool TutorialReward = false;
  bool TutorialGetReward = false;
  bool ChangeUserName = false;
  int Tutorial_Idx = 0;
  bool VIP = false;
  bool VVIP = false;
  bool First_Pay = false;
  int SelectPart = 1;
  int Gold = 0;
  int Dia = 0;
  int Energy = 30;
  int SoulPiece = 0;
  int SelectDeck = 0;
  int Total_Star = 0;
  int Energy_Refresh_Count = 0;
  std::string Time_DayilyShop = kUnsetTime;
  std::string Time_DayilyShop_Refresh = kUnsetTime;
  std::string Time_Energy_Refresh = kUnsetTime;
  std::string Time_UseEnergy = kUnsetTime;
  std::string Time_FirstStart;
  std::string Time_LastLoginTime;
  std::string Time_DayilyMission = kUnsetTime;
  std::string Device = "AOS";
  int Beginner_Idx = -1;
  bool Beginner_Buy = false;
  bool Beginner_State = true;
  // Read from "DailyReward_Index", which the web service writes; a whole write stores it under
  // both "DailyReward_index" and "DailyReward_Index". Both spellings are stored keys.
  int DailyReward_index = 0;
  std::string DailyReward_Time = kUnsetTime;
  int DailyReward_Type = 0;
  bool Starter_Buy = false;
  int Pack_Count = 0;
  int purchaseCount = 0;
  Package_ItemInfo individual_Package{false, -1};
  Package_ItemInfo special_Package{false, 0};
  std::string language;
  bool StageFailed = false;
  League_TimeLab_Reward LeagueTimelabData;
};

// The stored form: every field under its own key, lists as arrays, records as objects.
void to_json(nlohmann::json& j, const UserRecord& record);
// Reads every key that is present and of the right kind; other fields keep their value.
void from_json(const nlohmann::json& j, UserRecord& record);

// The level a card gets when its first copy arrives: by card index 0-5, 6-10, 11-15, 16-29.
int CardStartLevel(int card_index);

// Energy after a gain of `amount` under `cap`. A gain never lowers energy: above the cap it
// stays where it is, below it rises to at most the cap.
int GainEnergy(int energy, int amount, int cap);
// 50 with VIP, else 30.
int EnergyCap(bool vip);

}  // namespace core
