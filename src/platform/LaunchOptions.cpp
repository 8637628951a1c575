/*
 * Turns parsed command-line options into a ready Launch in a fixed order: the data folder first,
 * because the default settings path lies in it, then the settings. The first failure returns its
 * message.
 */
#include "platform/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include "platform/DataFolder.h"

namespace platform {

void AddLaunchOptions(CLI::App& app, LaunchOptions& options) {
  app.add_option("--data-dir", options.data_dir,
                 "Folder for preferences, identifiers and the game's own server data "
                 "(default: $XDG_DATA_HOME/morvandel or ~/.local/share/morvandel)");
  app.add_option("--settings", options.settings_file,
                 "Settings file to run with (default: settings.jsonc in the data folder)");
}

std::variant<Launch, std::string> PrepareLaunch(const LaunchOptions& options) {
  auto folder = PrepareDataFolder(options.data_dir);
  if (auto* message = std::get_if<std::string>(&folder)) return *message;
  Launch launch;
  launch.data_folder = std::get<std::filesystem::path>(folder);
  launch.settings_file =
      options.settings_file ? *options.settings_file : SettingsFileIn(launch.data_folder);
  // A file named with --settings must exist; the default one may be missing, which gives default
  // settings rather than an error.
  auto settings = LoadSettings(launch.settings_file, options.settings_file.has_value());
  if (auto* error = std::get_if<SettingsError>(&settings)) return error->message;
  launch.settings = std::get<Settings>(settings);
  return launch;
}

}  // namespace platform
