#pragma once
// What the fuzz targets share: the first byte of an input picks which reader gets the rest,
// and the game's log is silenced so that rejected inputs cost no time.

#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

struct Input {
  unsigned reader = 0;
  std::string text;
};

// `readers` is how many readers the target has; an empty input reads as reader 0 with no text.
inline Input Split(const uint8_t* data, size_t size, unsigned readers) {
  if (size == 0) return {};
  return {data[0] % readers, std::string(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

inline void SilenceLog() {
  spdlog::set_level(spdlog::level::off);
}

}  // namespace fuzz
