#include "economy/Shop_Manager.h"

#include <fmt/format.h>

#include "core/ServerTime.h"
#include "engine/ui/Text.h"
#include "lobby/Main_Manager.h"

engine::Handle<Shop_Manager> Shop_Manager::inst;

void Shop_Manager::OnCreated() {
  if (!inst) inst = this;
  SetNowTime();
}

void Shop_Manager::OnStart() {
  Start_ShopTimer();
}

void Shop_Manager::OnPause(bool paused) {
  if (paused) return;
  Stop_ShopTimer();
  SetNowTime();
  Start_ShopTimer();
}

void Shop_Manager::Tab_Shop() {
  OpenState = true;
}

void Shop_Manager::Off_Shop() {
  OpenState = false;
}

void Shop_Manager::SetNowTime() {
  const ServerTime* clock = ServerTime::inst.Get();
  const core::TimeSeconds now = clock ? clock->Now() : 0;
  const int64_t of_day = ((now % 86400) + 86400) % 86400;
  Now_Hour = float(of_day / 3600);
  Now_Mins = float(of_day / 60 % 60);
  Now_Sec = float(of_day % 60);
}

void Shop_Manager::Start_ShopTimer() {
  Stop_ShopTimer();
  routine_ = StartRoutine(Cor_ShopTimer());
}

void Shop_Manager::Stop_ShopTimer() {
  if (routine_) StopRoutine(routine_);
  routine_ = {};
}

std::string Shop_Manager::CountdownText(int hours, int minutes, int seconds) {
  return fmt::format("{:02} : {:02} : {:02}", hours, minutes, seconds);
}

void Shop_Manager::Tick() {
  Now_Sec += 1;
  if (Now_Sec >= 60) {
    Now_Sec = 0;
    Now_Mins += 1;
    // Each minute the day's offers are checked against the server's date, so that they change
    // once as the day does, whether the lobby stays open over midnight or starts next day.
    if (Main_Manager* hub = Main_Manager::inst.Get()) hub->RenewDayily();
  }
  if (Now_Mins >= 60) {
    Now_Mins = 0;
    Now_Hour += 1;
    if (Now_Hour >= 24) Now_Hour = 0;
  }
  Update_Hour = 23 - Now_Hour;
  Update_Mins = 59 - Now_Mins;
  Update_Sec = 59 - Now_Sec;
  const std::string text = CountdownText(int(Update_Hour), int(Update_Mins), int(Update_Sec));
  for (const auto& label : Tx_UpdateTime)
    if (engine::Text* t = label.Get()) t->SetPlainText(text);
}

engine::Routine Shop_Manager::Cor_ShopTimer() {
  while (true) {
    Tick();
    co_await engine::Seconds(1.0f);
  }
}
