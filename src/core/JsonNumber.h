#pragma once
// Whole numbers in JSON that came from outside the game (a server's answer, a stored record):
// the readers take a number that does not fit a 32-bit integer as malformed, since converting
// it would be undefined.

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace core {

// The number as an int, a fraction dropped towards zero; none for anything that is not a
// number or lies outside the int range.
std::optional<int> WholeNumber(const nlohmann::json& value);

}  // namespace core
