#pragma once
// The game's one libcurl multi handle. Transfers run inside Pump, which the world calls once a
// frame and which never blocks; every completion and every received piece of a stream is
// handed over on the calling (main) thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "platform/HttpRequest.h"

namespace platform {

class Http {
 public:
  using TransferId = uint64_t;
  using Done = std::function<void(HttpResponse)>;
  // Receives the body as it arrives; used by event streams. False ends the transfer, which
  // then completes with a network error.
  using Data = std::function<bool(std::string_view)>;
  using Ticker = std::function<void(double real_seconds)>;

  Http();
  ~Http();
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  // Starts a transfer. `done` runs in a later Pump, never inside this call. With `data`, the body
  // goes to it instead of the response.
  TransferId Start(const HttpRequest& request, Done done, Data data = {});
  // Ends a transfer without calling its `done`.
  void Cancel(TransferId id);
  // Transfers whose `done` has not run yet, held answers included.
  size_t ActiveTransfers() const { return transfers_.size() + held_.size(); }

  // Runs transfers as far as they go without waiting, delivers what has finished, then calls
  // the tickers with `real_seconds` (the world's real time).
  void Pump(double real_seconds);
  // Waits up to `seconds` for network activity; only for flushing at quit and for tests.
  void WaitForActivity(double seconds);
  double LastPumpTime() const { return last_pump_; }

  // A poor connection, made on purpose by the autoplayer's rough runs and never by the game:
  // each finished answer of a plain transfer is lost with chance `drop` (the caller hears of a
  // network error, though the server may have acted on the request) or else held back with chance
  // `delay`, for between `delay_seconds` and twice that. Event streams are left alone. The same
  // seed and the same order of answers give the same faults.
  struct Faults {
    uint64_t seed = 0;
    double drop = 0.0;
    double delay = 0.0;
    double delay_seconds = 12.0;
  };
  void SetFaults(const Faults& faults);
  // Answers that have arrived and are held back by the delay above.
  size_t HeldAnswers() const { return held_.size(); }

  // Called at the end of every Pump until removed; clients use it for their timed retries.
  uint64_t AddTicker(Ticker ticker);
  void RemoveTicker(uint64_t id);

  struct Transfer;  // libcurl's side of one transfer; opaque to callers

 private:
  void* multi_;
  TransferId next_id_ = 1;
  uint64_t next_ticker_ = 1;
  double last_pump_ = 0;
  std::map<TransferId, std::unique_ptr<Transfer>> transfers_;
  std::map<uint64_t, Ticker> tickers_;

  struct Held {
    double due = 0;  // the pump time it is handed over at
    Done done;
    HttpResponse response;
  };
  // Draws in [0, 1) from the faults' seed.
  double FaultRoll();
  // True when the answer was kept back in `held_`; otherwise `response` may have been lost.
  bool Disturb(TransferId id, Done& done, HttpResponse& response);
  Faults faults_;
  uint64_t fault_state_ = 0;
  std::map<TransferId, Held> held_;
};

}  // namespace platform
