#pragma once
// The command-line options that decide where the game keeps its data and which settings it
// runs with, and the start-up step that turns them into a data folder and checked settings.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "platform/Settings.h"

namespace CLI {
class App;
}

namespace platform {

struct LaunchOptions {
  std::optional<std::filesystem::path> data_dir;       // --data-dir DIR
  std::optional<std::filesystem::path> settings_file;  // --settings FILE
};

// Adds --data-dir and --settings to the program's options.
void AddLaunchOptions(CLI::App& app, LaunchOptions& options);

struct Launch {
  std::filesystem::path data_folder;
  std::filesystem::path settings_file;  // the file read, or the one that would be
  Settings settings;                    // as read, empty derived addresses still empty
};

// Prepares the data folder and reads the settings: the file named with --settings (which must
// exist), else settings.jsonc in the data folder when there is one. A message on failure.
std::variant<Launch, std::string> PrepareLaunch(const LaunchOptions& options);

}  // namespace platform
