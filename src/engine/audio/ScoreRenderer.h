#pragma once
// Music as data: a score names its tempo, key and scale, its tracks (each an instrument with a
// way of reading its pattern: scale degrees, tones of the current chord, held chords or drum
// hits) and its sections (a chord per bar and a pattern per track), played in the order of its
// form. Loops come out seamless; jingles ring out. See assets/audio/README.md for the notation.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace engine {

// Renders `score`; `instruments` holds named patches that tracks play with ("inst": name).
std::vector<int16_t> RenderScore(const nlohmann::json& score, const nlohmann::json& instruments);

}  // namespace engine
