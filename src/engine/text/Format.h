#pragma once
// The number formats of the game's texts. Texts in the table carry composite patterns such as
// "Gold {0:N0}", "{0:00}:{1:00}" or "{0:F2} s"; Format fills them in the en-US way (comma
// groups, point decimals, halves rounded away from zero).
//
// A placeholder is {index[,width][:format]}: a negative width pads on the right, and one of a
// million or more leaves the placeholder as written; "{{" and "}}" are literal braces. Formats: D
// digits (zero-padded integers), F fixed, N with group commas, P percent, X hexadecimal, G or none
// for the plain value; or a custom picture of 0 (digit), # (digit if any), "." (the decimal point),
// "," (groups of three when between digits) and "%" (times 100), other characters kept as they are.
// A placeholder with no argument is left as written, so a missing value shows instead of breaking
// the text.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class FormatArg {
 public:
  template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
  FormatArg(T value) : value_(static_cast<int64_t>(value)) {}               // NOLINT
  FormatArg(float value) : value_(value) {}                                 // NOLINT
  FormatArg(double value) : value_(value) {}                                // NOLINT
  FormatArg(bool value) : value_(std::string(value ? "True" : "False")) {}  // NOLINT
  FormatArg(std::string_view value) : value_(std::string(value)) {}         // NOLINT
  FormatArg(const char* value) : value_(std::string(value)) {}              // NOLINT
  FormatArg(std::string value) : value_(std::move(value)) {}                // NOLINT

  // The value written with one format (the part after the colon), e.g. "N0".
  std::string ToString(std::string_view format) const;

 private:
  std::variant<int64_t, float, double, std::string> value_;
};

std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args);

template <class... Args>
std::string Format(std::string_view pattern, Args&&... args) {
  return FormatArgs(pattern, {FormatArg(std::forward<Args>(args))...});
}

}  // namespace engine
