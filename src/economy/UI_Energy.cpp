/*
 * Refills energy over time and draws the counter. Init works out what was earned since the stored
 * cycle start, credits it, then starts the countdown or hides it; a countdown that runs out adds
 * one point. Changes of energy reach EnergyTimer through AC_Energy, which stores a new cycle start
 * and restarts or stops the countdown, so the routine itself ends after its credit. Timer_Min and
 * Timer_Sec carry the remaining time from one of these steps to the next.
 */
#include "economy/UI_Energy.h"

#include "core/ServerTime.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "economy/Energy_Rules.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "online/DBHelper.h"

namespace {

constexpr int kLobbyScene = 1;

// The cap the refill works to follows the data's cap, which a pass bought in the lobby lifts
// (the all-in-one pass raises no event for it).
int RefillCap() {
  if (const Data_Manager* data = Data_Manager::inst.Get())
    UI_Energy::MaxCount = data->MAX_ENERGY_COUNT;
  return UI_Energy::MaxCount;
}

core::TimeSeconds Now() {
  const ServerTime* clock = ServerTime::inst.Get();
  return clock ? clock->Now() : 0;
}

void ShowText(const engine::Handle<engine::Text>& text, bool shown) {
  if (const engine::Text* t = text.Get()) t->object().SetActive(shown);
}

}  // namespace

void UI_Energy::OnStart() {
  if (Data_Manager* data = Data_Manager::inst.Get()) {
    data->AC_Energy.Subscribe(this, &UI_Energy::EnergyTimer);
    data->AC_VIP.Subscribe(this, &UI_Energy::Refresh_MaxText);
    subscribed_ = true;
    MaxCount = data->MAX_ENERGY_COUNT;
  }
  if (const Player_Manager* player = Player_Manager::inst.Get()) Refresh_Text(player->Energy);
  Refresh_MaxText();
  Init();
}

void UI_Energy::Leave() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (Data_Manager* data = Data_Manager::inst.Get()) {
    data->AC_Energy.Unsubscribe(this);
    data->AC_VIP.Unsubscribe(this);
  }
}

void UI_Energy::OnDisable() {
  Leave();
  CheckTimer = false;
  routine_ = {};
}
void UI_Energy::OnDestroyed() {
  Leave();
}

void UI_Energy::OnPause(bool paused) {
  if (paused) return;
  // Back from the background: the time away is caught up as if the counter had just started.
  Stop_EnergyTimer();
  Init();
}

// Without a DBHelper the time goes straight into the player's record, where the next Init reads
// it.
void UI_Energy::StoreCycleStart(long long time) {
  if (DBHelper* db = DBHelper::inst.Get())
    db->SaveEnergyTime(ServerTime::Parse_ToString(time));
  else if (Player_Manager* player = Player_Manager::inst.Get())
    player->Time_UseEnergy = ServerTime::Parse_ToString(time);
}

void UI_Energy::Init() {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  if (player->CheckFullEnergy()) return FullCountEnergy();
  ShowText(Tx_UpdateTime, true);
  const core::TimeSeconds now = Now();
  const auto step = energy_rules::CatchUpEnergy(
      ServerTime::Parse_ToDateTime(player->Time_UseEnergy), now, RefillCap());
  // While this is set EnergyTimer returns at once, so an event raised by the credit below can't
  // replace the cycle start that the catch-up worked out.
  catching_up_ = true;
  if (step.fill) {
    player->FullEnergy(0);
    StoreCycleStart(now);
  } else {
    // The remaining seconds are split for the display: 192 gives 3 minutes and 12 seconds.
    Timer_Min = step.remaining / 60;
    Timer_Sec = step.remaining % 60;
    if (step.credit > 0) {
      player->AddEnergy(step.credit);
      StoreCycleStart(step.cycle_start);
    }
  }
  catching_up_ = false;
  if (player->CheckFullEnergy())
    FullCountEnergy();
  else
    Start_EnergyTimer();
  // EnergyTimer, which redraws the count on other changes, is muted during the catch-up, so the
  // count is drawn here.
  Refresh_Text(player->Energy);
}

void UI_Energy::FullCountEnergy() {
  Stop_EnergyTimer();
  ShowText(Tx_UpdateTime, false);
}

void UI_Energy::Start_EnergyTimer() {
  // The countdown is a lobby thing; elsewhere only the catch-up credits.
  if (world().ActiveScene() != kLobbyScene) return;
  // Stopping first keeps two countdowns from running at once. It also clears CheckTimer, so the
  // flag has to be set after it.
  Stop_EnergyTimer();
  ShowText(Tx_UpdateTime, true);
  CheckTimer = true;
  routine_ = StartRoutine(Cor_EnergyTimer());
}

void UI_Energy::Stop_EnergyTimer() {
  if (routine_) StopRoutine(routine_);
  routine_ = {};
  CheckTimer = false;
}

void UI_Energy::ShowTimer() {
  if (engine::Text* t = Tx_UpdateTime.Get())
    t->SetPlainText(energy_rules::CountdownText(Timer_Min, Timer_Sec));
}

engine::Routine UI_Energy::Cor_EnergyTimer() {
  ShowTimer();
  while (true) {
    co_await engine::Seconds(1.0f);
    // From 4:59 it takes 299 ticks to reach 0:00 and one more to fall below it, five minutes in
    // all.
    if (--Timer_Sec < 0) {
      Timer_Sec = 59;
      if (--Timer_Min < 0) {
        // Reset before AddEnergy, because EnergyTimer reads both fields for the cycle start and
        // the next countdown resumes from them.
        Timer_Min = 4;
        Timer_Sec = 59;
        // The credit's event restarts or stops this countdown (EnergyTimer).
        StoreCycleStart(Now());
        if (Player_Manager* player = Player_Manager::inst.Get()) player->AddEnergy(1);
        co_return;
      }
    }
    ShowTimer();
  }
}

void UI_Energy::EnergyTimer(int /*value*/) {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player || catching_up_) return;
  const core::TimeSeconds now = Now();
  if (player->Energy < RefillCap()) {
    // A running countdown keeps its progress. At 2:30 the cycle start is worked out from 150
    // seconds left, so spending a point doesn't begin the five minutes again.
    if (CheckTimer) {
      StoreCycleStart(energy_rules::CycleStartFor(Timer_Min * 60 + Timer_Sec, now));
    } else {
      // Just dropped below the cap: a fresh cycle.
      StoreCycleStart(now);
      Timer_Min = 4;
      Timer_Sec = 59;
    }
    Start_EnergyTimer();
  } else {
    StoreCycleStart(now);
    FullCountEnergy();
  }
  Refresh_Text(player->Energy);
}

void UI_Energy::Refresh_Text(int value) {
  if (engine::Text* t = Tx_Count.Get()) t->SetPlainText(std::to_string(value));
}

void UI_Energy::Refresh_MaxText() {
  if (engine::Text* t = Tx_Max.Get()) t->SetPlainText(" / " + std::to_string(RefillCap()));
}
