#pragma once
// The records of an account link: which record a link keeps when the game service's account
// has progress of its own, and the progress of each that the player weighs before choosing.

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

enum class LinkKeep {
  kAsk,             // link only when the service's account has no record; else ask
  kThisDevice,      // the guest's record becomes the service account's; the other stays behind
  kServiceAccount,  // sign in to the service's account; the guest's record stays behind
};

struct Account_Summary {
  std::string name;
  int gold = 0;
  int dia = 0;
  int keys = 0;   // all kinds together
  int stars = 0;  // stage stars
};

struct Link_Conflict {
  std::optional<Account_Summary> device;   // the guest's record; none when it has none
  std::optional<Account_Summary> service;  // the service account's record
};

// A summary as the server answers it ({"name", "gold", "dia", "keys", "stars"}); none for null
// or anything that is not an object.
std::optional<Account_Summary> ReadAccountSummary(const nlohmann::json& value);
