#pragma once
// What the player is told when the place their game is kept fails them: the disk is full, the
// database file is damaged, or the server failed to read or store it for a reason it names.
// Unlike a lost connection, trying again does not help, so each has a popup of its own.

#include <optional>
#include <string>
#include <string_view>

namespace platform {
struct HttpResponse;
}

struct Storage_Trouble {
  enum class Kind { kDiskFull, kDamaged, kFailed };
  Kind kind = Kind::kFailed;
  std::string reason;  // the server's own words, shown under the message

  // A database answer that reports one: 507 is a full disk, and a 500 whose error begins
  // "the database file is damaged" a damaged file. Success, refusals, a busy database (503)
  // and lost connections are none.
  static std::optional<Storage_Trouble> Of(const platform::HttpResponse& response);
  // The reason the game's own server gave for not starting.
  static Storage_Trouble AtStart(std::string reason);
};
