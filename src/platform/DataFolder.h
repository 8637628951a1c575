#pragma once
// The player's data folder: preferences, device identifiers, the settings file and the data of
// the server the game runs for itself. $XDG_DATA_HOME/morvandel, else ~/.local/share/morvandel,
// unless the player names another with --data-dir.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace platform {

// The folder to use: `chosen` when given, else the XDG rule above (a relative $XDG_DATA_HOME
// is ignored, as the XDG rules say). Empty when neither $XDG_DATA_HOME nor $HOME is usable.
std::filesystem::path DataFolderPath(const std::optional<std::filesystem::path>& chosen);

// Creates the folder (only the owner may read it) and returns it, or a message naming it.
std::variant<std::filesystem::path, std::string> PrepareDataFolder(
    const std::optional<std::filesystem::path>& chosen);

}  // namespace platform
