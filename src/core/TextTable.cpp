/*
 * Turns comma-separated text into rows keyed by the header's names, and reads typed values back
 * out of them. ParseTextTable cuts the text into lines and cells, strips quotes and backslashes,
 * and stores each cell as an integer, a float or text. That type follows from the cell's content
 * and not from its column, so the Cell readers return none when the stored type does not suit.
 * Lines and cells are views into the caller's text; the finished rows own their strings.
 */
#include "core/TextTable.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace core {
namespace {

// The result holds at least one line, and a text that ends in a break gets an empty last line. Two
// equal break characters in a row count as two breaks, with an empty line between them.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    // CR LF and LF CR count as one break each.
    const bool pair =
        i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
    i += pair ? 2 : 1;
    start = i;
  }
  lines.push_back(text.substr(start));
  return lines;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view TrimSpace(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Accepts an optional sign and digits only. "1,234" fails here and becomes the float 1234 in
// ParseFloat.
std::optional<int32_t> ParseInt(std::string_view text) {
  text = TrimSpace(text);
  if (text.empty()) return std::nullopt;
  size_t i = 0;
  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    i = 1;
  }
  if (i == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // The limit is one above the largest int32_t so that "-2147483648" survives until its sign is
    // applied. Stopping here also keeps a long run of digits from overflowing `value`.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

// The tables are written with a point as decimal separator. The reader pins that convention,
// whatever the machine's locale, and accepts commas as group separators in the integer part.
std::optional<float> ParseFloat(std::string_view text) {
  text = TrimSpace(text);
  // A copy is needed because the group commas have to go and strtod wants a terminated string.
  std::string digits;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) digits += text[i++];
  bool any_digit = false;
  bool seen_point = false;
  bool seen_exponent = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits += c;
      any_digit = true;
    } else if (c == ',' && !seen_point && !seen_exponent && any_digit) {
      continue;  // group separator
    } else if (c == '.' && !seen_point && !seen_exponent) {
      digits += c;
      seen_point = true;
    } else if ((c == 'e' || c == 'E') && any_digit && !seen_exponent) {
      digits += c;
      seen_exponent = true;
      // The exponent's sign is taken here, since the loop refuses a sign anywhere else. The next
      // test then turns away "1e" and "1e+", which have no exponent digits.
      if (i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-')) digits += text[++i];
      if (i + 1 >= text.size()) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (!any_digit) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(digits.c_str(), &end);
  if (end != digits.c_str() + digits.size() || errno == ERANGE) return std::nullopt;
  // A double such as 1e300 parses well but has no place in a float.
  if (std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace

// A comma separates cells when an even number of quotes follows it. In a,"b,c",d the commas have
// 2, 1 and 0 quotes to their right, so the middle one stays inside its cell and three cells
// result. The quotes themselves are kept.
std::vector<std::string_view> SplitTableLine(std::string_view line) {
  // Walk from the end, counting quotes to the right, so each comma is decided in one pass.
  std::vector<size_t> separators;
  size_t quotes_after = 0;
  for (size_t i = line.size(); i-- > 0;) {
    if (line[i] == '"') {
      ++quotes_after;
    } else if (line[i] == ',' && quotes_after % 2 == 0) {
      separators.push_back(i);
    }
  }
  std::vector<std::string_view> cells;
  size_t start = 0;
  // The separators were gathered from right to left, so the reverse walk yields the cells in
  // reading order.
  for (auto it = separators.rbegin(); it != separators.rend(); ++it) {
    cells.push_back(line.substr(start, *it - start));
    start = *it + 1;
  }
  cells.push_back(line.substr(start));
  return cells;
}

// The integer is tried first because ParseFloat would accept "12" as well. Spaces around a number
// are ignored, but text keeps its own.
TableValue ConvertTableCell(std::string_view cell) {
  if (auto i = ParseInt(cell)) return *i;
  if (auto f = ParseFloat(cell)) return *f;
  return std::string(cell);
}

Table ParseTextTable(std::string_view text) {
  const auto lines = SplitLines(text);
  Table table;
  if (lines.size() < 2) return table;
  const auto header = SplitTableLine(lines[0]);
  for (size_t l = 1; l < lines.size(); ++l) {
    const auto cells = SplitTableLine(lines[l]);
    // Drops blank lines, including the one after a final break, and any row whose first cell is
    // empty.
    if (cells.empty() || cells[0].empty()) continue;
    TableRow row;
    // A short row simply lacks its last columns, and cells beyond the header are ignored.
    for (size_t j = 0; j < header.size() && j < cells.size(); ++j) {
      std::string_view cell = cells[j];
      while (!cell.empty() && cell.front() == '"') cell.remove_prefix(1);
      while (!cell.empty() && cell.back() == '"') cell.remove_suffix(1);
      std::string clean;
      clean.reserve(cell.size());
      for (char c : cell)
        if (c != '\\') clean += c;
      // When two columns share a name, the later cell wins.
      row.insert_or_assign(std::string(header[j]), ConvertTableCell(clean));
    }
    table.push_back(std::move(row));
  }
  return table;
}

// A cell written "2.0" was stored as a float and gives none here.
std::optional<int32_t> CellInt(const TableRow& row, std::string_view column) {
  auto it = row.find(column);
  if (it == row.end()) return std::nullopt;
  if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
  return std::nullopt;
}

std::optional<float> CellFloat(const TableRow& row, std::string_view column) {
  auto it = row.find(column);
  if (it == row.end()) return std::nullopt;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  // A column may mix "1" and "1.5", so whole numbers are widened.
  if (auto* v = std::get_if<int32_t>(&it->second)) return static_cast<float>(*v);
  return std::nullopt;
}

// A cell that reads as a number, such as "12", was not stored as text and gives none.
std::optional<std::string> CellText(const TableRow& row, std::string_view column) {
  auto it = row.find(column);
  if (it == row.end()) return std::nullopt;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::nullopt;
}

}  // namespace core
