#pragma once
// The game's settings: where its server, database instances, web service and time endpoint
// are, the game id sent to the web service, the advert unit, the links and the support address,
// and the developer keys of outside services. Every value has a built-in default, so a player
// never has to set anything up; a settings file only overrides what it names. The file format
// is documented key by key in assets/settings/settings.jsonc.

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// The database instances, one per role.
struct DatabaseAddresses {
  std::string card_table;
  std::string user;
  std::string version;
  std::string state;
  std::string stage_rank;
  std::string league;
  std::string common;

  friend bool operator==(const DatabaseAddresses&, const DatabaseAddresses&) = default;
};

struct Settings {
  // Base address of the game's server ("http://host:port/"). Empty: the game runs its own
  // server inside the process on a loopback port.
  std::string server_address;
  // Empty means "derived from the server address" (see Resolved).
  std::string web_api_base;
  std::string time_endpoint;
  DatabaseAddresses database;
  int game_id = 1;
  std::string advert_unit = "morvandel-rewarded";
  std::string store_page = "https://morvandel.example/store";
  std::string video_channel = "https://morvandel.example/videos";
  std::string support_address = "support@morvandel.example";
  // Key of the attribution service; empty: attribution events are only logged.
  std::string attribution_key;
  // The developers' keyboard shortcuts in battle (such as healing the keep); off for players.
  bool developer_keys = false;

  // The settings with every empty derived address filled in from `server_base` (the configured
  // server address, or the address of the server the game started itself): the web API at the
  // base itself, the time endpoint at "api/v1/time" and each database instance at "db/<instance>/"
  // (tower, user, version, state, stagerank, league, common).
  Settings Resolved(const std::string& server_base) const;

  friend bool operator==(const Settings&, const Settings&) = default;
};

struct SettingsError {
  std::string message;  // names the file and the key
};

using SettingsResult = std::variant<Settings, SettingsError>;

// Reads a settings file (JSON with comments) over the built-in defaults and checks every value.
// A file that is absent gives the defaults (an error when `must_exist`, for a file the player
// named); one that cannot be parsed, names an unknown key or holds a bad value gives an error
// naming the file and the key.
SettingsResult LoadSettings(const std::filesystem::path& file, bool must_exist = false);
// The same for text already read; `origin` names it in messages.
SettingsResult ParseSettings(std::string_view text, const std::string& origin);

// The settings file of a data folder.
std::filesystem::path SettingsFileIn(const std::filesystem::path& data_folder);

}  // namespace platform
