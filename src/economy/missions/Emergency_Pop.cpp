/*
 * Shows the current emergency call and runs its countdown, claim and paid re-roll. Set_Emergency
 * copies the call and the player's record into the widgets and takes the time left from the call's
 * clock; OnFrame then counts that value down locally and asks for a refresh when it runs out.
 * GetReward and RefreshEmergency only open further popups through the hub, and the charge and new
 * roll happen in the action passed to the confirmation. Set_Emergency has to run before the first
 * frame, because the countdown starts at zero and a frame would take that as the deadline.
 */
#include "economy/missions/Emergency_Pop.h"

#include <fmt/format.h>
#include <cmath>

#include "cards/Card_Art.h"
#include "cards/Card_Ids.h"
#include "cards/Card_Text.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "economy/Emergency_Manager.h"
#include "economy/Emergency_Rules.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"
#include "online/Analytics_Manager.h"

namespace {

constexpr double kHalfDay = 12.0 * 60.0 * 60.0;

void Show(const engine::Handle<engine::Object>& o, bool on) {
  if (o) o->SetActive(on);
}

// Without a language manager the key itself is shown, so a label is never left blank for that
// reason.
std::string Tr(const std::string& key) {
  const LanguageManager* language = LanguageManager::Instance();
  return language ? language->translate(key) : key;
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (!text) return;
  text->SetPlainText(value);
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(*text);
}

}  // namespace

// Drops the fraction and clamps at zero: 3725.9 gives "01 : 02 : 05", and a negative time gives
// "00 : 00 : 00".
std::string Emergency_Pop::TimerText(double seconds_left) {
  const int total = std::max(0, static_cast<int>(std::floor(seconds_left)));
  return fmt::format("{:02d} : {:02d} : {:02d}", total / 3600, total / 60 % 60, total % 60);
}

// Draws nothing without the call or the player. Missing table data only leaves the card's name out
// of its line.
void Emergency_Pop::Set_Emergency() {
  const Emergency_Manager* call = Emergency_Manager::inst.Get();
  const Player_Manager* player = Player_Manager::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!call || !player) return;
  if (Analytics_Manager* analytics = Analytics_Manager::inst.Get()) analytics->EC_open();
  // One index picks both the topic texts and the card: 3 reads "Topic_Title_3" and
  // "Topic_Contents_3" and shows the card of tower type 3.
  const int c = call->Type_Idx;
  SetText(Tx_Topic_Name, Tr("Topic_Title_" + std::to_string(c)));
  SetText(Tx_Topic_Contents, Tr("Topic_Contents_" + std::to_string(c)));
  const core::Tower_Info* info = data ? data->GetTower_Info(static_cast<Tower_Type>(c)) : nullptr;
  const std::string card_name = info ? CardName(*info) : "";
  SetText(Tx_Type_Contents, card_name + Tr("Emergency_01"));
  SetText(Tx_TargetStage, fmt::format("PART {} - STAGE {}", call->Target_Part, call->Target_Stage));
  if (Topic_Card) Topic_Card->SetSprite(CardPicture(static_cast<Tower_Type>(c)));
  if (Tx_Gage)
    Tx_Gage->SetPlainText(fmt::format("{:02d} / {:02d}", call->Current_Count, call->Goal_Count));
  // A count of 3 towards a goal of 10 fills 0.3 of the bar; a goal of zero is divided as 1.
  const core::Emergency_Data& record = player->Emergency_Call;
  // A call loaded at start-up counts no win in this run; its stored completion still shows.
  const float fill =
      record.Clear ? 1.0f : float(call->Current_Count) / float(std::max(1, call->Goal_Count));
  if (Gage_Track && Im_Gage) engine::kit::BarParts{*Gage_Track, *Im_Gage}.SetAmount(fill);
  if (Reward_Card)
    if (engine::TextureStore* store = engine::TextureStore::Instance())
      Reward_Card->SetSprite(
          store->Get("boxes/cover_grade_" + std::to_string(static_cast<int>(call->Type_Grade))));
  if (Tx_RewardCnt) Tx_RewardCnt->SetPlainText("x" + std::to_string(record.Reward_Count));
  // A call won but not yet claimed hides both covers, which leaves the claim button free to press.
  // Before the win Hide_Reward lies over it, and after the claim Clear does.
  Show(Hide_Reward, !(record.Clear && !record.Reward));
  Show(Clear, record.Clear && record.Reward);

  // Read once, so the time of day and the time left describe the same moment.
  const core::TimeSeconds now = call->Now();
  // The second modulo keeps a negative time within the day: -1 becomes 86399, not -1.
  const core::TimeSeconds into_day = ((now % 86400) + 86400) % 86400;
  Now_Hour = float(into_day / 3600);
  Now_Mins = float(into_day / 60 % 60);
  Now_Sec = float(into_day % 60);
  seconds_left_ = emergency::SecondsToNextHalf(now);
  const int left = static_cast<int>(seconds_left_);
  Update_Hour = float(left / 3600);
  Update_Mins = float(left / 60 % 60);
  Update_Sec = float(left % 60);
  SetText(Tx_Timer, TimerText(seconds_left_));
  SetText(Tx_ClearTimer, TimerText(seconds_left_));
}

// Uses the unscaled frame time, so changing the game's time scale does not slow the countdown.
// Past zero it restarts at twelve hours before asking for the refresh, so the request is made once
// per half-day and not on each later frame.
void Emergency_Pop::OnFrame() {
  seconds_left_ -= world().time().unscaled_delta;
  if (seconds_left_ < 0) {
    seconds_left_ = kHalfDay;
    if (Emergency_Manager* call = Emergency_Manager::inst.Get()) call->Refresh_Call_IfUnwon();
  }
  if (Tx_Timer) Tx_Timer->SetPlainText(TimerText(seconds_left_));
  if (Tx_ClearTimer) Tx_ClearTimer->SetPlainText(TimerText(seconds_left_));
}

// Opens the cards only for a call that is won and unclaimed. The record is not changed here, so
// the press alone does not mark the reward as taken.
void Emergency_Pop::GetReward() {
  const Emergency_Manager* call = Emergency_Manager::inst.Get();
  const Player_Manager* player = Player_Manager::inst.Get();
  Main_Manager* hub = Main_Manager::inst.Get();
  if (!call || !player || !hub) return;
  const core::Emergency_Data& record = player->Emergency_Call;
  if (!record.Clear || record.Reward) return;
  if (Analytics_Manager* analytics = Analytics_Manager::inst.Get())
    analytics->EC_getreward(static_cast<int>(call->Type_Grade), record.Reward_Count);
  hub->RandomCard_Pop_Emergency(static_cast<int>(call->Type_Grade), record.Reward_Count, 0);
}

void Emergency_Pop::RefreshEmergency() {
  Main_Manager* hub = Main_Manager::inst.Get();
  if (!hub) return;
  hub->EmergencyOneMorePop_On(
      [] {
        // The managers are looked up when the player confirms, not captured when the question
        // opens, so the action holds no pointer that could go stale in between.
        Player_Manager* player = Player_Manager::inst.Get();
        Main_Manager* h = Main_Manager::inst.Get();
        Emergency_Manager* call = Emergency_Manager::inst.Get();
        if (!player || !call) return;
        // The balance is checked at the moment of confirming, and the price is taken before the
        // new call is rolled.
        if (player->CheckDia(Emergency_Manager::kOneMorePrice)) {
          player->AddDia(-Emergency_Manager::kOneMorePrice);
          call->Refresh_Call(false, true);
          return;
        }
        // Too little dia: nothing is charged or rolled, the shortage notice opens and this popup
        // closes.
        if (h) {
          h->Shortage_Dia_PopOn();
          h->Emergency_Pop_Off();
        }
      },
      {});
}
