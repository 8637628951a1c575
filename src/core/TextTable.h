#pragma once
// The comma-separated text tables of the game (stage maps, upgrade counts and prices, guardian
// health and their kin) and the one rule by which all of them are read.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace core {

// A cell: a 32-bit integer, a 32-bit float or a text, whichever the cell's text reads as first.
using TableValue = std::variant<int32_t, float, std::string>;
// A row maps column names to the cells that its line had.
using TableRow = std::map<std::string, TableValue, std::less<>>;
using Table = std::vector<TableRow>;

// Splits `text` into lines and cells and converts each cell. Pure: no state, no failure.
Table ParseTextTable(std::string_view text);

// Splits one line at every comma that is followed by an even number of double quotes.
std::vector<std::string_view> SplitTableLine(std::string_view line);
// Converts one trimmed cell: integer, else float, else the text itself.
TableValue ConvertTableCell(std::string_view cell);

// Typed reads of a cell; empty when the column is missing or holds another kind.
std::optional<int32_t> CellInt(const TableRow& row, std::string_view column);
// A float cell, or an integer cell read as float.
std::optional<float> CellFloat(const TableRow& row, std::string_view column);
std::optional<std::string> CellText(const TableRow& row, std::string_view column);

}  // namespace core
