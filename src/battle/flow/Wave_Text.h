#pragma once
// The wave line of the counter, the banner and the lose popup: "WAVE 3 / 10", or "WAVE 12 / ∞"
// on a stage without end (a maximum of -1).
#include <string>

std::string WaveText(int wave, int wave_max);
// "03:00": whole minutes and seconds left on the time-attack clock.
std::string ClockText(float seconds);
