#pragma once
// The addresses of the game's server for this run, with every derived address filled in: set
// once at start-up, after the game has started its own server when no address is configured.

#include <filesystem>

#include "platform/Settings.h"

const platform::Settings& OnlineSettings();
// The player's data folder, where the sign-in is kept; empty keeps it in memory only.
const std::filesystem::path& OnlineDataFolder();
void SetOnlineSettings(platform::Settings resolved, std::filesystem::path data_folder = {});
