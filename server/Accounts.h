#pragma once
// Sign-in: anonymous accounts and accounts found by a device identity token, each answered
// with a random session token, and the link that gives a guest's account an identity. The
// server keeps only a digest of each session token.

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

  // Which record a link keeps when the identity already has an account of its own.
  enum class LinkKeep { kAsk, kThisAccount, kIdentitysAccount };
  // Gives the signed-in account `uid` the identity that `id_token` proves, so that the identity
  // signs in to this account from now on, its record and all. When the identity has an account
  // of its own, `kAsk` changes nothing and answers 409 with a summary of both records
  // ("conflict"); `kThisAccount` moves the identity here (the other record stays stored, no
  // longer reached by the identity); `kIdentitysAccount` signs in to the identity's account.
  Outcome LinkIdentity(const std::string& uid, std::string_view id_token, LinkKeep keep);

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
