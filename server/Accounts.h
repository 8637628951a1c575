#pragma once
// Sign-in: anonymous accounts and accounts found by a device identity token, each answered
// with a random session token. The server keeps only a digest of each session token.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/Store.h"

namespace server {

class Accounts {
 public:
  explicit Accounts(Store& store) : store_(store) {}

  // A new account with a new user id.
  Outcome SignInAnonymously();
  // The account of the identity that `id_token` proves, made on its first sign-in.
  Outcome SignInWithIdentity(std::string_view id_token);
  // The user id a session token belongs to.
  std::optional<std::string> Verify(std::string_view token);

 private:
  Outcome Issue(Txn& txn, const std::string& uid);

  Store& store_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::string> verified_;  // digest -> uid
};

// The digest under which a session token is stored.
std::string TokenDigest(std::string_view token);
// Seconds since 1970 on the server's clock: the system clock moved by the shift below.
int64_t UnixNow();
// Moves the server's clock (for every server of the process) by `seconds` from the system
// clock; 0 puts it back. Lets a tester walk the daily rules over noon, midnight and a year's
// end without touching the machine's clock.
void SetClockShift(int64_t seconds);

}  // namespace server
