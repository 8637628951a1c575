/*
 * Counts monotonic seconds from the first call, which fixes the shared starting point.
 */
#include "engine/core/Clock.h"

namespace engine {

double SystemClock::RealSeconds() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace engine
