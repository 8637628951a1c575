#pragma once
// The addresses of the game's server for this run, with every derived address filled in: set
// once at start-up, after the game has started its own server when no address is configured.

#include <filesystem>
#include <optional>

#include "online/Storage_Trouble.h"
#include "platform/Settings.h"

const platform::Settings& OnlineSettings();
// The player's data folder, where the sign-in is kept; empty keeps it in memory only.
const std::filesystem::path& OnlineDataFolder();
void SetOnlineSettings(platform::Settings resolved, std::filesystem::path data_folder = {});

// The folder of the server that the game runs inside itself, which the player is shown when
// it fails them; empty when the game talks to a server elsewhere.
const std::filesystem::path& OwnServerFolder();
void SetOwnServerFolder(std::filesystem::path folder);
// Why the game's own server did not start; none when it runs (or the game uses another).
const std::optional<Storage_Trouble>& StartTrouble();
void SetStartTrouble(std::optional<Storage_Trouble> trouble);
