#include "battle/flow/Wave_Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

std::string WaveText(int wave, int wave_max) {
  if (wave_max == -1) return fmt::format("WAVE {} / \u221e", wave);
  // The count steps past the last wave when it ends; the label stays at the last.
  return fmt::format("WAVE {} / {}", std::min(wave, wave_max), wave_max);
}

std::string ClockText(float seconds) {
  const int whole = static_cast<int>(std::floor(std::max(0.0f, seconds)));
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}
