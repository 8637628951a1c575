/*
 * Picks the data folder from the player's choice, XDG_DATA_HOME or HOME, in that order, then
 * creates it, reporting trouble as a message in place of the path.
 */
#include "platform/DataFolder.h"

#include <fmt/format.h>

#include <cstdlib>
#include <system_error>

namespace platform {

std::filesystem::path DataFolderPath(const std::optional<std::filesystem::path>& chosen) {
  if (chosen && !chosen->empty()) return *chosen;
  // With XDG_DATA_HOME set to "/data" the result is "/data/morvandel"; a relative "data" falls
  // through to HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    return std::filesystem::path(xdg) / "morvandel";
  if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    return std::filesystem::path(home) / ".local" / "share" / "morvandel";
  // PrepareDataFolder turns this empty path into its "no data folder" message.
  return {};
}

std::variant<std::filesystem::path, std::string> PrepareDataFolder(
    const std::optional<std::filesystem::path>& chosen) {
  const auto folder = DataFolderPath(chosen);
  if (folder.empty())
    return std::string("no data folder: set XDG_DATA_HOME or HOME, or pass --data-dir DIR");
  std::error_code error;
  // The error_code form reports failure without throwing, and a folder that already exists is no
  // error.
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder, error))
    return fmt::format("data folder {} cannot be created: {}", folder.string(), error.message());
  // Only a folder we made is narrowed; one the player named keeps its permissions.
  if (!chosen)
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, error);
  return folder;
}

}  // namespace platform
