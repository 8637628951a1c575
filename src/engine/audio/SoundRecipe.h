#pragma once
// Sound effects as data: a recipe is a list of layers, each a patch with its own timing and
// pitch movement (sweep, arpeggio, chord, repeats). See assets/audio/README.md for the fields.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace engine {

// Renders `recipe`; `patches` holds named patches that layers may start from ("patch": name).
std::vector<int16_t> RenderRecipe(const nlohmann::json& recipe, const nlohmann::json& patches);

}  // namespace engine
