#pragma once
// How often each player may ask: a token bucket per key (a player, or an address that has not
// signed in). A key may spend `burst` requests at once and earns `rate` back every second, so
// a client that keeps to the rate is never refused and one that floods is refused the rest.

#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class RateLimiter {
 public:
  // A rate of 0 or less lets everything through.
  RateLimiter(double rate, double burst) : rate_(rate), burst_(burst) {}

  // True, spending one request, when `key` may go ahead at `now` (seconds on a steady clock).
  bool Take(const std::string& key, double now);
  size_t TrackedKeys();

 private:
  struct Bucket {
    double tokens;
    double at;
  };
  // Keys whose buckets have refilled are forgotten, so memory follows the keys active lately.
  void Forget(double now);

  const double rate_;
  const double burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
  double last_forget_ = 0;
};

// Seconds on the steady clock, for the limiter.
double SteadySeconds();

}  // namespace server
