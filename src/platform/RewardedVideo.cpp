/*
 * Runs loads and one card at a time as countdowns that only Advance moves, raising events as they
 * end. A unit goes from Request to loading_, then to loaded_, where it stays through Show until
 * Close removes it, so each showing needs a new Request.
 */
#include "platform/RewardedVideo.h"

#include <algorithm>

#include "platform/Device.h"

namespace platform {

RewardedVideo& RewardedVideo::Instance() {
  static RewardedVideo client;
  return client;
}

void RewardedVideo::Prepare(const std::vector<std::string>& units) {
  for (const auto& unit : units) Initialized.Raise(unit);
}

void RewardedVideo::Request(const std::string& unit) {
  if (IsReady(unit)) return;
  for (const auto& load : loading_)
    if (load.unit == unit) return;
  loading_.push_back({unit, kLoadSeconds});
}

bool RewardedVideo::IsReady(const std::string& unit) const {
  return std::find(loaded_.begin(), loaded_.end(), unit) != loaded_.end();
}

bool RewardedVideo::Show(const std::string& unit) {
  if (!IsReady(unit)) return false;
  // Only one card shows at a time: asking for another loaded unit meanwhile gives false.
  if (showing_) return showing_unit_ == unit;
  showing_ = true;
  showing_unit_ = unit;
  seconds_left_ = kCardSeconds;
  return true;
}

void RewardedVideo::Advance(float real_seconds) {
  std::vector<std::string> done;
  for (auto& load : loading_)
    if ((load.seconds_left -= real_seconds) <= 0) done.push_back(load.unit);
  std::erase_if(loading_, [](const Load& load) { return load.seconds_left <= 0; });
  // Loaded is raised after loading_ is settled, so a handler may call Request, which adds to that
  // list.
  for (const auto& unit : done) {
    loaded_.push_back(unit);
    Loaded.Raise(unit);
  }
  if (!showing_) return;
  seconds_left_ -= real_seconds;
  if (seconds_left_ > 0) return;
  // Set before Reward is raised, so a handler can read LastRewardId for this very reward.
  last_reward_id_ = "standin-ad-" + RandomHex(16);
  Reward.Raise(showing_unit_, "reward", 1.0);
  Close();
}

void RewardedVideo::Skip() {
  if (showing_) Close();
}

void RewardedVideo::Close() {
  showing_ = false;
  seconds_left_ = 0;
  std::erase(loaded_, showing_unit_);
  Closed.Raise(showing_unit_);
}

}  // namespace platform
