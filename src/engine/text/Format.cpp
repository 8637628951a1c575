/*
 * Turns numbers and strings into text by composite patterns. FormatArgs walks the pattern, parses
 * each placeholder, asks the argument's ToString for the value and pads it. ToString first tries a
 * standard format, a letter with an optional precision, and falls back to Custom, which reads the
 * format as a picture, when Standard returns an empty string. Both round through FixedDigits,
 * which works on the absolute value, so the sign is added afterwards, once it is known whether the
 * digits are all zero.
 */
#include "engine/text/Format.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// Digits of |value| rounded to `decimals` places, halves away from zero: "1234.50" for 1234.5
// with 2. Works on the exact decimal expansion of the binary value.
std::string FixedDigits(double value, int decimals) {
  // These have no decimal point for the code below to find.
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : "Infinity";
  // The 25 extra places keep fmt's own rounding away from the deciding digit: 2.675 is stored as
  // 2.67499..., so two places give 2.67, while 0.125 gives 0.13.
  std::string s = fmt::format("{:.{}f}", std::abs(value), decimals + 25);
  const size_t point = s.find('.');
  const size_t cut = point + 1 + decimals;
  const bool up = s[cut] >= '5';
  s.resize(decimals > 0 ? cut : point);
  if (up) {
    // Carries leftwards over nines: 9.996 with 2 places is cut to 9.99, becomes 0.00 and gets a 1
    // in front, 10.00.
    int i = int(s.size()) - 1;
    for (; i >= 0; --i) {
      if (s[i] == '.') continue;
      if (s[i] == '9') {
        s[i] = '0';
      } else {
        ++s[i];
        break;
      }
    }
    if (i < 0) s.insert(s.begin(), '1');
  }
  return s;
}

std::string Group(std::string_view integer) {
  std::string out;
  const int n = int(integer.size());
  for (int i = 0; i < n; ++i) {
    out += integer[i];
    // A comma follows a digit when a multiple of three digits remains, so 1234567 becomes
    // 1,234,567. The text must be bare digits, without sign or point.
    const int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

bool IsZeroDigits(std::string_view digits) {
  for (char c : digits)
    if (c >= '1' && c <= '9') return false;
  return true;
}

std::string Signed(bool negative, std::string digits) {
  // .NET shows no minus sign on a value that rounds to zero.
  return negative && !IsZeroDigits(digits) ? "-" + digits : digits;
}

// Empty both for a lone letter and for a malformed number; IsStandard tells the two apart by the
// length.
std::optional<int> Precision(std::string_view format) {
  if (format.size() <= 1) return std::nullopt;
  int p = 0;
  const auto [ptr, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), p);
  if (ec != std::errc() || ptr != format.data() + format.size() || p < 0 || p > 99)
    return std::nullopt;
  return p;
}

// Does not check that Standard knows the letter; for an unknown one the empty result sends
// ToString on to Custom.
bool IsStandard(std::string_view format) {
  return !format.empty() && std::isalpha(static_cast<unsigned char>(format[0])) &&
         (format.size() == 1 || Precision(format).has_value());
}

// Scans the picture once for digit counts, flags and literals, then builds the number. With
// "#,##0.##", 1234.5 gives the digits 1234.50, loses the optional last zero and is grouped to
// 1,234.5.
std::string Custom(double value, std::string_view picture) {
  std::string prefix, suffix;
  int int_zeros = 0, frac_zeros = 0, frac_places = 0;
  bool grouping = false, percent = false, seen_digit = false, in_fraction = false;
  bool pending_comma = false;
  for (size_t i = 0; i < picture.size(); ++i) {
    char c = picture[i];
    if (c == '\\' && i + 1 < picture.size()) {
      (seen_digit ? suffix : prefix) += picture[++i];
      continue;
    }
    if (c == '\'' || c == '"') {
      const size_t end = picture.find(c, i + 1);
      // A quote that is never closed takes the rest of the picture.
      const std::string_view lit = picture.substr(i + 1, end == picture.npos ? end : end - i - 1);
      (seen_digit ? suffix : prefix) += lit;
      i = end == picture.npos ? picture.size() : end;
      continue;
    }
    if (c == '0' || c == '#') {
      // A comma groups only once another integer digit follows it.
      if (pending_comma && !in_fraction) grouping = true;
      pending_comma = false;
      if (in_fraction) {
        ++frac_places;
        if (c == '0') frac_zeros = frac_places;  // digits are kept up to the last 0
      } else if (c == '0' || int_zeros > 0) {
        // After the first 0, a # is a forced digit too, so "0##" shows 7 as 007.
        ++int_zeros;
      }
      seen_digit = true;
      suffix.clear();
    } else if (c == '.' && !in_fraction) {
      in_fraction = true;
      seen_digit = true;
    } else if (c == ',' && seen_digit && !in_fraction) {
      pending_comma = true;
    } else {
      if (c == '%') percent = true;
      (seen_digit ? suffix : prefix) += c;
    }
  }
  if (percent) value *= 100.0;
  const int decimals = frac_places;
  std::string digits = FixedDigits(value, decimals);
  std::string integer = digits.substr(0, digits.find('.'));
  std::string fraction = decimals > 0 ? digits.substr(digits.find('.') + 1) : "";
  while (int(fraction.size()) > frac_zeros && fraction.back() == '0') fraction.pop_back();
  // Without a 0 before the point, a zero integer part vanishes: "#.##" shows 0.5 as .5.
  if (integer == "0" && int_zeros == 0) integer.clear();
  while (int(integer.size()) < int_zeros) integer.insert(integer.begin(), '0');
  if (grouping) integer = Group(integer);
  std::string number = integer + (fraction.empty() ? "" : "." + fraction);
  // The minus goes before the prefix and is dropped when the rounded digits are all zero.
  const bool negative = value < 0 && !IsZeroDigits(digits);
  return (negative ? "-" : "") + prefix + number + suffix;
}

// An empty result means that the letter is unknown or needs an integer, and makes ToString try
// Custom.
std::string Standard(double value, bool integral, char kind, std::optional<int> precision,
                     bool single) {
  const bool negative = value < 0;
  switch (std::toupper(static_cast<unsigned char>(kind))) {
    case 'D': {
      if (!integral) return {};
      std::string digits = FixedDigits(value, 0);
      while (int(digits.size()) < precision.value_or(0)) digits.insert(digits.begin(), '0');
      return Signed(negative, digits);
    }
    case 'F':
      return Signed(negative, FixedDigits(value, precision.value_or(integral ? 0 : 2)));
    case 'N': {
      const int p = precision.value_or(2);
      const std::string digits = FixedDigits(value, p);
      const size_t point = digits.find('.');
      std::string out = Group(digits.substr(0, point));
      if (point != std::string::npos) out += digits.substr(point);
      return Signed(negative, out);
    }
    case 'P': {
      const int p = precision.value_or(2);
      const std::string digits = FixedDigits(value * 100.0, p);
      const size_t point = digits.find('.');
      std::string out = Group(digits.substr(0, point));
      if (point != std::string::npos) out += digits.substr(point);
      return Signed(negative, out) + "%";
    }
    case 'X': {
      if (!integral) return {};
      // Negative integers show as 64-bit two's complement, so -1 has sixteen digits.
      const auto bits = static_cast<uint64_t>(static_cast<int64_t>(value));
      std::string hex = std::isupper(static_cast<unsigned char>(kind)) ? fmt::format("{:X}", bits)
                                                                       : fmt::format("{:x}", bits);
      while (int(hex.size()) < precision.value_or(0)) hex.insert(hex.begin(), '0');
      return hex;
    }
    case 'G':
      if (integral) return fmt::format("{}", static_cast<int64_t>(value));
      // Printing as float gives the shortest text that reads back as the same float: 0.1f shows as
      // 0.1, not 0.10000000149011612.
      return single ? fmt::format("{}", static_cast<float>(value)) : fmt::format("{}", value);
    default:
      return {};
  }
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  const bool integral = std::holds_alternative<int64_t>(value_);
  const bool single = std::holds_alternative<float>(value_);
  if (integral && format.empty()) return fmt::format("{}", std::get<int64_t>(value_));
  const double value = integral ? double(std::get<int64_t>(value_))
                       : single ? double(std::get<float>(value_))
                                : std::get<double>(value_);
  if (format.empty()) format = "G";
  if (integral && IsStandard(format)) {
    // Integers keep every digit, beyond what a double holds exactly.
    const int64_t v = std::get<int64_t>(value_);
    const char kind = char(std::toupper(static_cast<unsigned char>(format[0])));
    if (kind == 'D' || kind == 'G' || (kind == 'N' && Precision(format).value_or(2) == 0)) {
      // The magnitude is built as unsigned, because negating the lowest int64_t would overflow: -5
      // gives -(-4) + 1 = 5.
      std::string digits = v < 0 ? fmt::format("{}", -(v + 1) + uint64_t(1)) : fmt::format("{}", v);
      // Zeros are added before the sign, so -5 with D3 gives -005.
      if (kind == 'D')
        while (int(digits.size()) < Precision(format).value_or(0))
          digits.insert(digits.begin(), '0');
      if (kind == 'N') digits = Group(digits);
      return (v < 0 ? "-" : "") + digits;
    }
  }
  if (IsStandard(format)) {
    std::string out = Standard(value, integral, format[0], Precision(format), single);
    if (!out.empty()) return out;
  }
  return Custom(value, format);
}

// A placeholder padded this wide or wider is shown as written.
constexpr int64_t kMaxWidth = 1000000;

// Inserted values are not scanned again, so braces inside an argument stay as text.
std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    // The first closing brace ends the placeholder, so a format cannot contain one.
    const size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) {
      out += pattern.substr(i);
      break;
    }
    const std::string_view body = pattern.substr(i + 1, close - i - 1);
    const size_t colon = body.find(':');
    const std::string_view head = body.substr(0, colon);
    const std::string_view format =
        colon == body.npos ? std::string_view{} : body.substr(colon + 1);
    const size_t comma = head.find(',');
    int index = -1, width = 0;
    const std::string_view index_text = head.substr(0, comma);
    // The number must use up the whole index text, so "{0x}" and "{ 0}" are left as written.
    auto [p, ec] = std::from_chars(index_text.data(), index_text.data() + index_text.size(), index);
    bool ok = ec == std::errc() && p == index_text.data() + index_text.size() && index >= 0 &&
              index < int(args.size());
    if (ok && comma != head.npos) {
      std::string_view w = head.substr(comma + 1);
      while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
      auto [wp, wec] = std::from_chars(w.data(), w.data() + w.size(), width);
      // Widened first, since abs of the lowest int would overflow.
      ok = wec == std::errc() && wp == w.data() + w.size() && std::abs(int64_t(width)) < kMaxWidth;
    }
    if (!ok) {
      out += pattern.substr(i, close - i + 1);
      i = close;
      continue;
    }
    std::string value = args[size_t(index)].ToString(format);
    // "{0,5}" puts three spaces before 42 and "{0,-5}" puts them after; a longer value is not cut.
    const int pad = std::abs(width) - int(value.size());
    if (pad > 0 && width > 0) out.append(size_t(pad), ' ');
    out += value;
    if (pad > 0 && width < 0) out.append(size_t(pad), ' ');
    i = close;
  }
  return out;
}

}  // namespace engine
