/*
 * Checks the number's range in the type the JSON library holds it in, and only then narrows it to
 * int.
 */
#include "core/JsonNumber.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace core {

std::optional<int> WholeNumber(const nlohmann::json& value) {
  constexpr int kLow = std::numeric_limits<int>::min();
  constexpr int kHigh = std::numeric_limits<int>::max();
  // Must come first: the library counts unsigned values as integers too, and 18446744073709551615
  // read as int64_t would turn into -1 and pass the range test.
  if (value.is_number_unsigned()) {
    const uint64_t n = value.get<uint64_t>();
    return n <= uint64_t(kHigh) ? std::optional<int>(int(n)) : std::nullopt;
  }
  if (value.is_number_integer()) {
    const int64_t n = value.get<int64_t>();
    return n >= kLow && n <= kHigh ? std::optional<int>(int(n)) : std::nullopt;
  }
  if (!value.is_number_float()) return std::nullopt;
  // Compared before the conversion: NaN fails both tests, and the bounds are exact doubles.
  const double d = std::trunc(value.get<double>());
  if (!(d >= double(kLow) && d <= double(kHigh))) return std::nullopt;
  return int(d);
}

}  // namespace core
