#pragma once
// Injectable sources of real time and of the wall clock. The app uses the system ones; tests and
// the autoplayer step a manual clock so that runs repeat exactly.

#include <chrono>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic seconds since an arbitrary start.
  virtual double RealSeconds() = 0;
  // Wall-clock time, for dates and stored time stamps.
  virtual std::chrono::system_clock::time_point Now() = 0;
};

class SystemClock final : public Clock {
 public:
  double RealSeconds() override;
  std::chrono::system_clock::time_point Now() override { return std::chrono::system_clock::now(); }
};

class ManualClock final : public Clock {
 public:
  double RealSeconds() override { return seconds_; }
  std::chrono::system_clock::time_point Now() override {
    return wall_start_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                             std::chrono::duration<double>(seconds_));
  }
  void Advance(double seconds) { seconds_ += seconds; }
  void SetWallStart(std::chrono::system_clock::time_point start) { wall_start_ = start; }

 private:
  double seconds_ = 0.0;
  std::chrono::system_clock::time_point wall_start_{};
};

}  // namespace engine
