/*
 * Turns game moments into analytics events and appends them to the local event log as JSON lines.
 * Most event methods begin with the user id and date from Common, add their own parameters and
 * pass the list to Send; the two league events leave those two out. Values are read from the
 * profile and battle selection at the time of the call, so an event should be sent before the
 * state it describes changes. A missing Player_Manager or Data_Manager yields fallback values and
 * the event still goes out. The tutorial methods share tut_Step, which the skip event reports.
 */
#include "online/Analytics_Manager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>

#include "core/ServerTime.h"
#include "core/records/TimeText.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "platform/Device.h"
#include "platform/EventLog.h"

engine::Handle<Analytics_Manager> Analytics_Manager::inst;

namespace {
using Parameter = Analytics_Manager::Parameter;

// Widens the number to int64_t, so that it lands in the integer alternative of Parameter::value
// and is logged as a whole number, not as a double.
Parameter Int(std::string name, int64_t value) {
  return {std::move(name), value};
}
}  // namespace

void Analytics_Manager::OnCreated() {
  engine::ClaimPersistentSingleton(inst, *this);
}

// Parameters become an array of name and value pairs, so their order survives and a repeated name
// would be kept twice. An ec_getreward of grade 2 contains
// {"name":"MV_EmerencyReward_Garde","value":2}. Visiting the variant keeps strings, integers and
// doubles as their own JSON types.
void Analytics_Manager::Send(const std::string& event, const std::vector<Parameter>& parameters) {
  // Made an array explicitly: a default json value is null, and an empty parameter list would then
  // be logged as null, not [].
  nlohmann::json params = nlohmann::json::array();
  for (const auto& p : parameters)
    std::visit([&](const auto& v) { params.push_back({{"name", p.name}, {"value", v}}); }, p.value);
  const nlohmann::json line = {{"kind", "analytics"}, {"event", event}, {"params", params}};
  platform::EventLog::Instance().Append(line.dump());
}

// The profile's id wins whenever a profile exists; the id given to SetUserId is used only before
// that.
std::vector<Parameter> Analytics_Manager::Common() {
  const Player_Manager* player = Player_Manager::inst.Get();
  return {{"MV_Unique_User_ID", player ? player->UserID.Uid : user_id_}, {"MV_Date", DateText()}};
}

// The game's clock, so that events line up with the daily rules; the device clock only before
// the clock exists.
std::string Analytics_Manager::DateText() const {
  if (const ServerTime* clock = ServerTime::inst.Get()) return clock->NowToString();
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(world().clock().Now().time_since_epoch());
  return core::FormatTimeText(now.count());
}

// Picks the highest part whose first entry has a star, then the last starred entry among its first
// ten. With parts 0 and 1 begun and part 1 holding stars {3, 2, 1, 0}, part becomes 2 and the last
// starred index 2 gives stage 4, so the text is "2-4". Without a profile or any begun part it is
// "1-0".
std::string Analytics_Manager::LastStageText() const {
  const Player_Manager* player = Player_Manager::inst.Get();
  int part = 1, stage = 0;
  if (player) {
    const auto& parts = player->Stage_Star;
    int part_index = -1;
    for (size_t p = 0; p < parts.size(); ++p)
      if (!parts[p].Stars.empty() && parts[p].Stars[0] > 0) part_index = static_cast<int>(p);
    if (part_index >= 0) {
      part = part_index + 1;
      const auto& stars = parts[part_index].Stars;
      // The scan runs on past entries without stars, so a gap does not end it; the last starred
      // entry decides.
      for (size_t s = 0; s < std::min<size_t>(10, stars.size()); ++s)
        if (stars[s] > 0) stage = static_cast<int>(s) + 2;
    }
  }
  return fmt::format("{}-{}", part, stage);
}

// Negative times count as zero. 3723004 ms gives "62:03:004"; the minutes grow beyond two digits
// when needed.
std::string Analytics_Manager::TimeToString(int milliseconds) {
  const int ms = std::max(0, milliseconds);
  return fmt::format("{:02}:{:02}:{:03}", ms / 60000, ms / 1000 % 60, ms % 1000);
}

// Adds ten parameters whatever the deck holds, five card indexes and then five levels, so events
// keep the same shape. With three cards in the deck, slots 3 and 4 report 0 in both groups.
void Analytics_Manager::AddDeck(std::vector<Parameter>& parameters) const {
  const Player_Manager* player = Player_Manager::inst.Get();
  const std::vector<int>* deck = player ? player->SelectedDeck() : nullptr;
  for (int slot = 0; slot < 5; ++slot) {
    const bool has = deck && static_cast<size_t>(slot) < deck->size();
    parameters.push_back(Int(fmt::format("MV_CardIndex_{}", slot), has ? (*deck)[slot] : 0));
  }
  for (int slot = 0; slot < 5; ++slot) {
    const bool has = deck && static_cast<size_t>(slot) < deck->size();
    // `has` implies a non-null player, because the deck pointer was taken from it.
    const int level = has ? player->GetTowerLevel(static_cast<Tower_Type>((*deck)[slot])) : 0;
    parameters.push_back(Int(fmt::format("MV_CardLevel_{}", slot), level));
  }
}

void Analytics_Manager::Ses_Start() {
  const Player_Manager* player = Player_Manager::inst.Get();
  // Only cards with a level above 0 count towards the best grade; with none it stays 0.
  int best_grade = 0;
  if (player)
    for (const auto& card : player->UserCard)
      if (card.Level > 0) best_grade = std::max(best_grade, card.Grade);
  auto p = Common();
  p.push_back({"MV_LastStage", LastStageText()});
  p.push_back(Int("MV_HoldDia", player ? player->Dia : 0));
  p.push_back(Int("MV_HoldGold", player ? player->Gold : 0));
  p.push_back(Int("MV_HoldCardGrade", best_grade));
  p.push_back(Int("MV_CardBestLevel", 1));
  p.push_back(
      {"MV_Language", platform::LanguageName(platform::Device::Instance().GetSystemLanguage())});
  Send("ses_start", p);
}

// Puts the step back to 0, so a tutorial begun again does not report a skip with the step of an
// earlier run.
void Analytics_Manager::Tut_0_Start() {
  tut_Step = 0;
  auto p = Common();
  p.push_back(
      {"MV_Language", platform::LanguageName(platform::Device::Instance().GetSystemLanguage())});
  Send("tut_0_start", p);
}
void Analytics_Manager::Tut_1_Rune() {
  tut_Step = 1;
  Send("tut_1_rune", Common());
}
void Analytics_Manager::Tut_2_play() {
  tut_Step = 2;
  Send("tut_2_play", Common());
}
void Analytics_Manager::Tut_3_merge() {
  tut_Step = 3;
  Send("tut_3_merge", Common());
}
void Analytics_Manager::Tut_4_upgrade() {
  tut_Step = 4;
  Send("tut_4_upgrade", Common());
}
void Analytics_Manager::Tut_5_clear() {
  tut_Step = 5;
  Send("tut_5_clear", Common());
}
void Analytics_Manager::Tut_6_complete() {
  tut_Step = 6;
  Send("tut_6_complete", Common());
}
void Analytics_Manager::Tut_7_nickname() {
  tut_Step = 7;
  Send("tut_7_nickname", Common());
}
// Leaves tut_Step alone and sends it as the place where the player left: a skip after Tut_3_merge
// reports 3.
void Analytics_Manager::Tut_8_skip() {
  auto p = Common();
  p.push_back(Int("MV_Tutorial_Step", tut_Step));
  Send("tut_8_skip", p);
}

// The parameter names go into the log exactly as spelled here, so correcting a spelling would
// change the key that readers of the log see.
void Analytics_Manager::Mar_enter(int individual_package, int special_package) {
  auto p = Common();
  p.push_back(Int("MV_Individaulpacakge", individual_package));
  p.push_back(Int("MV_Specialpackage", special_package));
  Send("mar_enter", p);
}

// Shared by the purchase events. A null price marks an attempt, which carries neither price nor
// last stage; the success and first-purchase events pass the address of their own argument, which
// is read before this returns.
void Analytics_Manager::Purchase(const char* event, int type, int index, int count,
                                 const double* price) {
  auto p = Common();
  p.push_back(Int("MV_Type", type));
  p.push_back(Int("MV_Index", index));
  p.push_back(Int("MV_Count", count));
  if (price) {
    p.push_back({"MV_Price", *price});
    p.push_back({"MV_LastStage", LastStageText()});
  }
  Send(event, p);
}

// Store purchases always report type 3.
void Analytics_Manager::Pur_inaap_try(int index, int count) {
  Purchase("pur_inaap_try", 3, index, count, nullptr);
}
void Analytics_Manager::Pur_inaap_success(int index, int count, double price) {
  Purchase("pur_inaap_success", 3, index, count, &price);
}
void Analytics_Manager::Pur_inaap_first(int index, int count, double price) {
  Purchase("pur_inaap_first", 3, index, count, &price);
}
void Analytics_Manager::Pur_dia_try(int type, int index, int count) {
  Purchase("pur_dia_try", type, index, count, nullptr);
}
void Analytics_Manager::Pur_dia_success(int type, int index, int count, double price) {
  Purchase("pur_dia_success", type, index, count, &price);
}
void Analytics_Manager::Pur_gold_try(int type, int index, int count) {
  Purchase("pur_gold_try", type, index, count, nullptr);
}
void Analytics_Manager::Pur_gold_success(int type, int index, int count, double price) {
  Purchase("pur_gold_success", type, index, count, &price);
}

void Analytics_Manager::EC_open() {
  Send("ec_open", Common());
}

void Analytics_Manager::EC_getreward(int grade, int count) {
  auto p = Common();
  p.push_back(Int("MV_EmerencyReward_Garde", grade));
  p.push_back(Int("MV_EmerencyReward_Count", count));
  Send("ec_getreward", p);
}

void Analytics_Manager::Ec_start() {
  Send("ec_start", Common());
}

void Analytics_Manager::DM_getreward(int dia, int gold, int cardgrade, int cardcount, int keytype,
                                     int keycount) {
  auto p = Common();
  p.push_back(Int("MV_GetDailyMissionReward_Dia", dia));
  p.push_back(Int("MV_GetDailyMissionReward_Gold", gold));
  p.push_back(Int("MV_GetDailyMissionReward_CardGrade", cardgrade));
  p.push_back(Int("MV_GetDailyMissionReward_CardCount", cardcount));
  p.push_back(Int("MV_GetDailyMissionReward_KeyType", keytype));
  p.push_back(Int("MV_GetDailyMissionReward_KeyCount", keycount));
  Send("dm_getreward", p);
}

// The part comes from the profile and the stage from Data_Manager, so both selections must still
// be those of the battle just ended when this is called.
void Analytics_Manager::Stage_result(int result_star, int start_buff, double play_time,
                                     const std::array<int, 5>& quest_buffs) {
  const Player_Manager* player = Player_Manager::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  auto p = Common();
  p.push_back(Int("MV_CurrentPart", player ? player->SelectPart : 0));
  p.push_back(Int("MV_CurrentStage", data ? data->Select_Stage : 0));
  p.push_back(Int("MV_StageResult", result_star));
  p.push_back(Int("MV_StartBuff", start_buff));
  p.push_back({"MV_StagePlayTime", play_time});
  p.push_back(Int("MV_HoldDia", player ? player->Dia : 0));
  p.push_back(Int("MV_HoldGold", player ? player->Gold : 0));
  AddDeck(p);
  for (int i = 0; i < 5; ++i) p.push_back(Int(fmt::format("MV_QuestBuff_{}", i), quest_buffs[i]));
  Send("stage_result", p);
}

void Analytics_Manager::League_start() {
  const Data_Manager* data = Data_Manager::inst.Get();
  const int part = data ? data->Select_Part : 0;
  // Starts from an empty list instead of Common, so league events carry no user id or date.
  std::vector<Parameter> p;
  // League parts are 10001 to 10003, so 10002 is sent as "LeaguePart_2"; for another part the
  // parameter is still sent, with an empty text.
  p.push_back({"MV_LeagueType", part >= 10001 && part <= 10003
                                    ? fmt::format("LeaguePart_{}", part - 10000)
                                    : std::string()});
  AddDeck(p);
  Send("league_start", p);
}

void Analytics_Manager::League_end(int current_time_ms) {
  std::vector<Parameter> p;
  p.push_back({"LeagueRecord", TimeToString(current_time_ms)});
  AddDeck(p);
  Send("league_end", p);
}
