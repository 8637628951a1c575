/*
 * Reads a JSON settings file into Settings, strictly: an unknown key, wrong type or unacceptable
 * value ends the parse with a message naming the file, key and value. LoadSettings handles the
 * file and passes its text to ParseSettings, which looks keys up in two tables and hands text
 * values to ReadText and Check. Keys left out keep the defaults of Settings. Resolved is a
 * separate step that fills empty addresses from a server base, so parsed settings still show which
 * ones were left open.
 */
#include "platform/Settings.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/Addresses.h"

namespace platform {
namespace {

using nlohmann::json;

// Paths are appended straight to the result, so without the slash they would run into the base; an
// empty base stays empty.
std::string EnsureSlash(std::string base) {
  if (!base.empty() && base.back() != '/') base.push_back('/');
  return base;
}

bool HasSpaceOrControl(std::string_view text) {
  // unsigned char matters: where char is signed, the bytes of UTF-8 letters such as é are negative
  // and would pass for control characters.
  for (unsigned char c : text)
    if (c <= ' ' || c == 0x7f) return true;
  return false;
}

// The optional kinds accept an empty text, which leaves the setting open; the others go straight
// to their check.
enum class Kind { kOptionalBase, kOptionalAddress, kAddress, kMail, kToken, kOptionalToken };

// Ties a key to its field by member pointer, so a plain text setting needs one row in kTextKeys
// and no parsing code of its own.
struct TextKey {
  const char* name;
  std::string Settings::*field;
  Kind kind;
};

struct DatabaseKey {
  const char* role;
  std::string DatabaseAddresses::*field;
  const char* instance;  // the instance's name in the server's "db/<instance>/" paths
};

// Role and instance names can differ: the file's "card_table" is "tower" in the server's path, and
// "stage_rank" is "stagerank".
constexpr DatabaseKey kDatabaseKeys[] = {
    {"card_table", &DatabaseAddresses::card_table, "tower"},
    {"user", &DatabaseAddresses::user, "user"},
    {"version", &DatabaseAddresses::version, "version"},
    {"state", &DatabaseAddresses::state, "state"},
    {"stage_rank", &DatabaseAddresses::stage_rank, "stagerank"},
    {"league", &DatabaseAddresses::league, "league"},
    {"common", &DatabaseAddresses::common, "common"},
};

const TextKey kTextKeys[] = {
    {"server_address", &Settings::server_address, Kind::kOptionalBase},
    {"web_api_base", &Settings::web_api_base, Kind::kOptionalBase},
    {"time_endpoint", &Settings::time_endpoint, Kind::kOptionalAddress},
    {"advert_unit", &Settings::advert_unit, Kind::kToken},
    {"store_page", &Settings::store_page, Kind::kAddress},
    {"video_channel", &Settings::video_channel, Kind::kAddress},
    {"support_address", &Settings::support_address, Kind::kMail},
    {"attribution_key", &Settings::attribution_key, Kind::kOptionalToken},
};

// Why `value` is not acceptable for `kind`, or nothing.
std::optional<std::string> Check(const std::string& value, Kind kind) {
  switch (kind) {
    case Kind::kOptionalBase:
      if (value.empty()) return std::nullopt;
      if (!IsWebAddress(value)) return "expected an http or https address";
      // A base has paths appended to it, so it must end in a slash; the address kinds name a whole
      // address and need none.
      if (value.back() != '/') return "expected an address that ends with '/'";
      return std::nullopt;
    case Kind::kOptionalAddress:
      if (value.empty()) return std::nullopt;
      [[fallthrough]];
    case Kind::kAddress:
      if (!IsWebAddress(value)) return "expected an http or https address";
      return std::nullopt;
    case Kind::kMail:
      if (!IsMailAddress(value)) return "expected a mail address such as name@example.org";
      return std::nullopt;
    case Kind::kToken:
      if (value.empty()) return "expected a non-empty text";
      [[fallthrough]];
    case Kind::kOptionalToken:
      if (HasSpaceOrControl(value)) return "expected a text without spaces";
      return std::nullopt;
  }
  return std::nullopt;
}

SettingsError Error(const std::string& origin, std::string_view key, std::string_view problem,
                    const json& value) {
  return {fmt::format("settings file {}: key \"{}\": {} (found {})", origin, key, problem,
                      value.dump())};
}

// Leaves `out` untouched when the key is absent or its value is refused. `key` is looked up in
// `object`, while `full_key`, such as "database.user", is what the message shows.
std::optional<SettingsError> ReadText(const json& object, const char* key, std::string& out,
                                      Kind kind, const std::string& origin,
                                      std::string_view full_key) {
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  if (!it->is_string()) return Error(origin, full_key, "expected a text in double quotes", *it);
  std::string value = it->get<std::string>();
  if (auto problem = Check(value, kind)) return Error(origin, full_key, *problem, *it);
  out = std::move(value);
  return std::nullopt;
}

}  // namespace

Settings Settings::Resolved(const std::string& server_base) const {
  Settings out = *this;
  // The configured address wins over the caller's base, which may come without its slash.
  const std::string base = EnsureSlash(server_address.empty() ? server_base : server_address);
  if (out.web_api_base.empty()) out.web_api_base = base;
  if (out.time_endpoint.empty()) out.time_endpoint = base + "api/v1/time";
  // Only empty fields are filled, so one role can point elsewhere while the rest follow the base:
  // an empty card_table becomes base + "db/tower/".
  for (const auto& [role, field, instance] : kDatabaseKeys)
    if ((out.database.*field).empty()) out.database.*field = base + "db/" + instance + "/";
  return out;
}

SettingsResult ParseSettings(std::string_view text, const std::string& origin) {
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false,
                                /*ignore_comments=*/true);
  if (root.is_discarded())
    return SettingsError{
        fmt::format("settings file {}: not valid JSON (comments with // are allowed)", origin)};
  if (!root.is_object())
    return SettingsError{fmt::format("settings file {}: expected an object {{ ... }}", origin)};

  Settings settings;
  // The library keeps keys sorted, so of two mistakes the one whose key sorts first is reported,
  // not the one higher up in the file.
  for (const auto& [key, value] : root.items()) {
    if (key == "database") {
      if (!value.is_object()) return Error(origin, key, "expected an object { ... }", value);
      for (const auto& [role, address] : value.items()) {
        const std::string full_key = "database." + role;
        const DatabaseKey* found = nullptr;
        for (const auto& entry : kDatabaseKeys)
          if (role == entry.role) found = &entry;
        // A misspelt role is refused; ignoring it would leave the intended address to be derived
        // from the server base without a word.
        if (!found) return Error(origin, full_key, "no such database role", address);
        if (auto error = ReadText(value, found->role, settings.database.*(found->field),
                                  Kind::kOptionalBase, origin, full_key))
          return *error;
      }
      continue;
    }
    if (key == "game_id") {
      constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
      // The type test comes first because get would throw on a text. 2147483647 is the largest id
      // taken; 5.0 is refused, being a floating-point number.
      if (!value.is_number_integer() || value.get<int64_t>() < 1 || value.get<int64_t>() > kMax)
        return Error(origin, key, fmt::format("expected a whole number from 1 to {}", kMax), value);
      settings.game_id = value.get<int>();
      continue;
    }
    if (key == "developer_keys") {
      if (!value.is_boolean()) return Error(origin, key, "expected true or false", value);
      settings.developer_keys = value.get<bool>();
      continue;
    }
    const TextKey* found = nullptr;
    for (const auto& entry : kTextKeys)
      if (key == entry.name) found = &entry;
    if (!found) return Error(origin, key, "no such setting", value);
    if (auto error =
            ReadText(root, found->name, settings.*(found->field), found->kind, origin, key))
      return *error;
  }
  return settings;
}

SettingsResult LoadSettings(const std::filesystem::path& file, bool must_exist) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    if (must_exist) return SettingsError{fmt::format("settings file {}: not found", file.string())};
    // No file is a normal start: fields keep their defaults, and open addresses wait for Resolved.
    return Settings{};
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return SettingsError{fmt::format("settings file {}: cannot be read", file.string())};
  std::stringstream text;
  text << in.rdbuf();
  return ParseSettings(text.str(), file.string());
}

std::filesystem::path SettingsFileIn(const std::filesystem::path& data_folder) {
  return data_folder / "settings.jsonc";
}

}  // namespace platform
