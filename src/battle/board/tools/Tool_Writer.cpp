/*
 * Writes one table's text to disk and reports a failed folder or file through `error`.
 */
#include "battle/board/tools/Tool_Writer.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

bool WriteToolTable(const std::filesystem::path& folder, std::string_view name,
                    const std::string& text, std::string& error) {
  std::error_code code;
  std::filesystem::create_directories(folder, code);
  if (code) {
    error = fmt::format("{}: {}", folder.string(), code.message());
    return false;
  }
  const auto path = folder / (std::string(name) + ".csv");
  // Binary mode keeps the line breaks exactly as the text has them on every platform.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  // Tested after close, so a failed open, write or final flush all end up here.
  if (!out) {
    error = fmt::format("{}: could not be written", path.string());
    return false;
  }
  return true;
}
