#include "core/ServerTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "data/Player_Manager.h"
#include "engine/core/Singleton.h"
#include "online/DBHelper.h"
#include "online/OnlineSettings.h"
#include "platform/HttpClient.h"
#include "platform/HttpSystem.h"

engine::Handle<ServerTime> ServerTime::inst;

ServerTime::ServerTime() = default;
ServerTime::~ServerTime() = default;

void ServerTime::OnCreated() {
  engine::ClaimPersistentSingleton(inst, *this);
}

void ServerTime::OnStart() {
  if (inst.Get() == this) StartRoutine(GetServerTime());
}

void ServerTime::SaveDayilyTime() {
  const std::string now = NowToString();
  if (DBHelper* helper = DBHelper::inst.Get())
    helper->SaveDayilyShopTime(now);
  else if (Player_Manager* player = Player_Manager::inst.Get())
    player->Time_DayilyShop = now;
}

engine::Routine ServerTime::GetServerTime() {
  client_ = std::make_unique<platform::HttpClient>(platform::HttpSystem::Of(world()).http());
  bool done = false;
  platform::HttpResponse answer;
  client_->Send({"GET", OnlineSettings().time_endpoint},
                [&](const platform::HttpResponse& response) {
                  answer = response;
                  done = true;
                });
  co_await engine::Until([&] { return done; });
  // A server error page is still an answer: it simply fails to parse in Now.
  if (answer.NetworkError()) {
    defaultTime.clear();
  } else {
    defaultTime = answer.body;
    timeOffSet = float(world().time().real_seconds);
  }
  fetched_ = true;
}

core::TimeSeconds ServerTime::Now() const {
  if (const auto server = core::ParseTimeText(defaultTime)) {
    // The moment of the answer is kept as a float and may round a little past the real clock;
    // no time has passed before it, rather than a second going back.
    const double since = std::max(world().time().real_seconds - double(timeOffSet), 0.0);
    return *server + core::TimeSeconds(std::floor(since));
  }
  return DeviceNow();
}

core::TimeSeconds ServerTime::DeviceNow() const {
  // The device's local clock, read as a time text would show it.
  const std::time_t now = std::chrono::system_clock::to_time_t(world().clock().Now());
  std::tm local{};
  localtime_r(&now, &local);
  return core::TimeSeconds(now) + local.tm_gmtoff;
}

std::optional<core::TimeSeconds> ServerTime::Parse_ToDateTime(const std::string& s) {
  return core::ParseTimeText(s);
}
