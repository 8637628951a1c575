/*
 * Creates accounts, ties them to device identities, and issues and checks session tokens. Each
 * sign-in or link that succeeds ends in Issue, which runs in the caller's store transaction, so
 * the account change and the new token belong together. An identity token is verified before the
 * transaction opens, and its nonce is used up inside it. Verify goes the other way, from a token
 * to its digest, then to the map guarded by mutex_, and to the store only when the map has no
 * entry. Times come from UnixNow, so the clock shift moves creation times and nonce expiry alike.
 */
#include "server/Accounts.h"

#include <sodium.h>

#include <atomic>
#include <chrono>
#include <cstring>

#include "server/DeviceIdentity.h"
#include "server/Grants.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

constexpr size_t kUidLength = 28;
constexpr size_t kTokenBytes = 32;
constexpr size_t kMaxCachedTokens = 200000;
// In seconds. It must cover the whole span in which VerifyIdentityToken accepts a token; otherwise
// the nonce would be forgotten while its token still holds.
constexpr int64_t kNonceLifetime = 600;

std::string RandomUid() {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string uid(kUidLength, 'x');
  // sizeof counts the closing null of the alphabet; less one it is 62, so a uid is made of letters
  // and digits only.
  for (char& c : uid) c = kAlphabet[randombytes_uniform(sizeof kAlphabet - 1)];
  return uid;
}

std::string RandomToken() {
  unsigned char bytes[kTokenBytes];
  randombytes_buf(bytes, sizeof bytes);
  // The encoded length includes a closing null: 32 bytes give 43 characters and a buffer of 44.
  // The resize below cuts the null off, which would otherwise become part of the token.
  std::string out(sodium_base64_ENCODED_LEN(sizeof bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING),
                  '\0');
  sodium_bin2base64(out.data(), out.size(), bytes, sizeof bytes,
                    sodium_base64_VARIANT_URLSAFE_NO_PADDING);
  out.resize(std::strlen(out.c_str()));
  return out;
}

// Atomic because one thread may set it while others read the time. Relaxed order is enough, as no
// other data is published with it.
std::atomic<int64_t> clock_shift{0};

// What a player weighs when two records claim one identity: the name and the progress that
// the lobby shows. Null for an account without a record.
nlohmann::json RecordSummary(Txn& txn, const std::string& uid) {
  RecordEdit record(txn, uid);
  if (!record.Exists()) return nullptr;
  // A negative count adds nothing instead of lowering the sum: 2, -1 and 3 make 5.
  int keys = 0;
  for (const char* key : {"Key_Gold", "Key_Dia", "Key_Soul", "Key_Gost", "Key_Human", "Key_Animal",
                          "Key_Fairy", "Key_Machine"})
    keys += std::max(0, record.Int({"BoxKey", key}));
  return {{"uid", uid},
          {"name", record.Text({"UserName"})},
          {"gold", record.Int({"Gold"})},
          {"dia", record.Int({"Dia"})},
          {"keys", keys},
          {"stars", record.Int({"Total_Star"})}};
}

// An empty string means that no account has the identity.
std::string IdentityAccount(Txn& txn, const std::string& identity) {
  SqlStatement find(txn.Db(), "SELECT uid FROM account WHERE identity = ?1");
  find.Bind(1, identity);
  return find.Step() ? find.Text(0) : std::string();
}

}  // namespace

int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
             .count() +
         clock_shift.load(std::memory_order_relaxed);
}

void SetClockShift(int64_t seconds) {
  clock_shift.store(seconds, std::memory_order_relaxed);
}

// The hash takes no key or salt, so a token gives the same 64 hex digits in every process, which
// is what lets Verify find its row by digest.
std::string TokenDigest(std::string_view token) {
  unsigned char hash[32];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), nullptr, 0);
  char hex[sizeof hash * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
  return hex;
}

// The reply is the only place where the plain token appears; the table gets its digest. Each call
// adds a row and leaves the account's earlier tokens valid.
Outcome Accounts::Issue(Txn& txn, const std::string& uid) {
  const std::string token = RandomToken();
  SqlStatement(txn.Db(), "INSERT INTO token(hash, uid, created) VALUES(?1, ?2, ?3)")
      .Bind(1, TokenDigest(token))
      .Bind(2, uid)
      .Bind(3, UnixNow())
      .Run();
  Outcome outcome;
  outcome.body = nlohmann::json{{"uid", uid}, {"token", token}}.dump();
  return outcome;
}

Outcome Accounts::SignInAnonymously() {
  return store_.Run([this](Txn& txn) {
    const std::string uid = RandomUid();
    SqlStatement(txn.Db(), "INSERT INTO account(uid, identity, created) VALUES(?1, NULL, ?2)")
        .Bind(1, uid)
        .Bind(2, UnixNow())
        .Run();
    return Issue(txn, uid);
  });
}

namespace {

// An identity token holds once: its nonce is kept in the store for as long as the token could
// still be taken, so that it does not hold again after a restart or on another server process.
bool UseNonce(Txn& txn, const std::string& nonce, int64_t now) {
  // Expired rows go first, which keeps the table small. A nonce used at 1000 gets expire 1600 and
  // is deleted by the first call from 1601 on.
  SqlStatement(txn.Db(), "DELETE FROM nonce WHERE expire < ?1").Bind(1, now).Run();
  SqlStatement used(txn.Db(), "SELECT 1 FROM nonce WHERE id = ?1");
  used.Bind(1, nonce);
  if (used.Step()) return false;
  SqlStatement(txn.Db(), "INSERT INTO nonce(id, expire) VALUES(?1, ?2)")
      .Bind(1, nonce)
      .Bind(2, now + kNonceLifetime)
      .Run();
  return true;
}

// The identity that `id_token` proves, with the nonce that makes it hold once; empty with the
// refusal in `refusal`. The nonce is taken in the transaction that uses the identity.
std::optional<std::string> ProvenIdentity(std::string_view id_token, int64_t now,
                                          std::string* nonce, Outcome* refusal) {
  // The refusal is written only when no identity comes back, so callers may return it only in that
  // case.
  auto identity = VerifyIdentityToken(id_token, now, nonce);
  if (!identity) *refusal = ErrorOutcome(401, "the identity token does not hold");
  return identity;
}

Outcome UsedBefore() {
  return ErrorOutcome(401, "the identity token was used before");
}

}  // namespace

Outcome Accounts::SignInWithIdentity(std::string_view id_token) {
  const int64_t now = UnixNow();
  std::string nonce;
  Outcome refusal;
  const auto identity = ProvenIdentity(id_token, now, &nonce, &refusal);
  if (!identity) return refusal;
  return store_.Run([this, identity = *identity, nonce, now](Txn& txn) {
    if (!UseNonce(txn, nonce, now)) return UsedBefore();
    // An identity seen before keeps its account and just gets another token; only an unknown one
    // adds a row.
    std::string uid = IdentityAccount(txn, identity);
    if (uid.empty()) {
      uid = RandomUid();
      SqlStatement(txn.Db(), "INSERT INTO account(uid, identity, created) VALUES(?1, ?2, ?3)")
          .Bind(1, uid)
          .Bind(2, identity)
          .Bind(3, UnixNow())
          .Run();
    }
    return Issue(txn, uid);
  });
}

Outcome Accounts::LinkIdentity(const std::string& uid, std::string_view id_token, LinkKeep keep) {
  const int64_t now = UnixNow();
  std::string nonce;
  Outcome refusal;
  const auto identity = ProvenIdentity(id_token, now, &nonce, &refusal);
  if (!identity) return refusal;
  return store_.Run([this, &uid, &identity, &nonce, now, keep](Txn& txn) {
    if (!UseNonce(txn, nonce, now)) return UsedBefore();
    std::string own_identity;
    {
      SqlStatement own(txn.Db(), "SELECT identity FROM account WHERE uid = ?1");
      own.Bind(1, uid);
      if (!own.Step()) return ErrorOutcome(404, "no such account");
      own_identity = own.Text(0);
    }
    // Linking the same identity again changes nothing and answers like a sign-in. Past this check
    // and the next, the account has no identity, so an account found under `other` is a different
    // one.
    if (own_identity == *identity) return Issue(txn, uid);
    if (!own_identity.empty())
      return ErrorOutcome(409, "this account is linked to another identity");
    const std::string other = IdentityAccount(txn, *identity);
    if (!other.empty() && keep == LinkKeep::kAsk) {
      Outcome conflict = ErrorOutcome(409, "the identity has an account of its own");
      // Replaces the plain error body but keeps the 409, so that the client can show both records
      // and ask again with a choice.
      conflict.body = nlohmann::json{{"error", "the identity has an account of its own"},
                                     {"conflict", true},
                                     {"this", RecordSummary(txn, uid)},
                                     {"identity", RecordSummary(txn, other)}}
                          .dump();
      return conflict;
    }
    if (!other.empty() && keep == LinkKeep::kIdentitysAccount) return Issue(txn, other);
    // The identity leaves the account it had (whose record stays stored) and comes here.
    SqlStatement(txn.Db(), "UPDATE account SET identity = NULL WHERE identity = ?1")
        .Bind(1, *identity)
        .Run();
    // Runs after the identity was cleared elsewhere, so no two accounts hold it at once and
    // IdentityAccount has a single answer.
    SqlStatement(txn.Db(), "UPDATE account SET identity = ?1 WHERE uid = ?2")
        .Bind(1, *identity)
        .Bind(2, uid)
        .Run();
    return Issue(txn, uid);
  });
}

std::optional<std::string> Accounts::Verify(std::string_view token) {
  // Issued tokens have 43 characters, so the limit turns none of them away and bounds the hashing
  // work for anything else.
  if (token.empty() || token.size() > 256) return std::nullopt;
  const std::string digest = TokenDigest(token);
  {
    // The lock ends with this block, so a slow store read does not hold up other threads.
    std::lock_guard lock(mutex_);
    if (const auto it = verified_.find(digest); it != verified_.end()) return it->second;
  }
  std::optional<std::string> uid;
  store_.WithReader([&](SqlConnection& db) {
    SqlStatement find(db, "SELECT uid FROM token WHERE hash = ?1");
    find.Bind(1, digest);
    if (find.Step()) uid = find.Text(0);
  });
  // Only tokens that were found are kept, so unknown ones cannot fill the map.
  if (uid) {
    std::lock_guard lock(mutex_);
    // A full map is emptied as a whole; the dropped tokens are found in the store again at their
    // next use. If two threads looked up the same token, emplace keeps the first entry.
    if (verified_.size() >= kMaxCachedTokens) verified_.clear();
    verified_.emplace(digest, *uid);
  }
  return uid;
}

}  // namespace server
