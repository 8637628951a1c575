#pragma once
// The game's one clock for every daily rule and every stored time: the server's time, asked
// once when the game starts and run on with the real time since, or the device clock when no
// usable answer came. Lives for the whole run and is reached through `inst`.

#include <memory>
#include <optional>
#include <string>

#include "core/records/TimeText.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace platform {
class HttpClient;
}

class ServerTime final : public engine::Component {
 public:
  static engine::Handle<ServerTime> inst;

  // The time text last received; empty after a failed request. Before the answer it holds the
  // start value given when the object is made (empty: the device clock).
  std::string defaultTime;
  // The world's real time, in seconds, when the answer was taken.
  float timeOffSet = 0;

  ServerTime();
  ~ServerTime() override;

  // Seconds since 1970 on the server's clock (the answer's zone; no zone is added).
  core::TimeSeconds Now() const;
  std::string NowToString() const { return Parse_ToString(Now()); }
  // Exactly "MM/dd/yyyy HH:mm:ss"; anything else is empty.
  static std::optional<core::TimeSeconds> Parse_ToDateTime(const std::string& s);
  static std::string Parse_ToString(core::TimeSeconds date) { return core::FormatTimeText(date); }

  // Stamps the daily shop with the server's now and saves it; the lobby calls it when a new
  // day refreshes the shop.
  void SaveDayilyTime();

  // True once the time request has ended, whatever its outcome.
  bool Fetched() const { return fetched_; }

  void OnCreated() override;
  void OnStart() override;

 private:
  engine::Routine GetServerTime();
  core::TimeSeconds DeviceNow() const;

  std::unique_ptr<platform::HttpClient> client_;
  bool fetched_ = false;
};
