/*
 * Generates the world's random numbers from a 64-bit state, with each range mapping consuming one
 * draw.
 */
#include "engine/core/Random.h"

namespace engine {

// PCG32 (XSH RR): small, fast and fully specified, so battles replay identically.
void Random::Seed(uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += seed;
  NextU32();
}

uint32_t Random::NextU32() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<uint32_t>(old >> 59u);
  // The mask turns the left shift into 0 when rot is 0; shifting by 32 would be undefined.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Scales instead of taking a remainder: draw 0x80000000 with span 10 gives min + 5.
  return static_cast<int>(min + static_cast<int64_t>((uint64_t{NextU32()} * span) >> 32u));
}

float Random::Value() {
  return static_cast<float>(NextU32() >> 8u) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

}  // namespace engine
