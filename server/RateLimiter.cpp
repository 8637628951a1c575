/*
 * Refills a bucket only when its key asks, by the time passed since it last did, so no timer is
 * needed; one mutex guards the map.
 */
#include "server/RateLimiter.h"

#include <algorithm>
#include <chrono>

namespace server {
namespace {

constexpr double kForgetInterval = 10;

}  // namespace

bool RateLimiter::Take(const std::string& key, double now) {
  if (rate_ <= 0) return true;
  std::lock_guard lock(mutex_);
  if (now - last_forget_ >= kForgetInterval) Forget(now);
  auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst_, now});
  Bucket& bucket = it->second;
  if (!fresh) {
    bucket.tokens = std::min(burst_, bucket.tokens + (now - bucket.at) * rate_);
    bucket.at = now;
  }
  // A refusal spends nothing: at a rate of 100 an empty bucket allows a request again after 0.01
  // seconds.
  if (bucket.tokens < 1) return false;
  bucket.tokens -= 1;
  return true;
}

size_t RateLimiter::TrackedKeys() {
  std::lock_guard lock(mutex_);
  return buckets_.size();
}

void RateLimiter::Forget(double now) {
  last_forget_ = now;
  // A full bucket acts just like a fresh one, so dropping it changes no answer. Take already holds
  // the mutex.
  std::erase_if(buckets_, [&](const auto& entry) {
    return entry.second.tokens + (now - entry.second.at) * rate_ >= burst_;
  });
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace server
