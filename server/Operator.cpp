/*
 * Turns four changes made by hand into writes on the store, each inside a single store.Run call
 * that yields the Outcome. Input that can be judged without the database is refused before that
 * call. Mail goes to an SQL table, one row per receiver, while notices, state and version are tree
 * values written through Txn::Put.
 */
#include "server/Operator.h"

#include <sodium.h>

#include <cstdio>

#include "core/records/TimeText.h"
#include "server/Accounts.h"
#include "server/Grants.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

constexpr int64_t kDay = 24 * 3600;
// Ten years: a longer expiry is a slip of the operator's finger, not a plan.
constexpr int kMaxMailDays = 3650;

// Twelve random bytes become 24 hex digits, and the 25th char of the buffer takes the terminator.
// Random ids need no counter shared between processes.
std::string RandomMailId() {
  unsigned char bytes[12];
  randombytes_buf(bytes, sizeof bytes);
  char hex[sizeof bytes * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  return hex;
}

// Accepts digits parted by single dots: 7 and 1.20.3 pass, while 1..2, .5, 2. and 1.0b do not.
bool IsDottedVersion(const std::string& version) {
  if (version.empty() || version.front() == '.' || version.back() == '.') return false;
  char previous = '.';
  for (const char c : version) {
    if (c == '.' && previous == '.') return false;
    if (c != '.' && (c < '0' || c > '9')) return false;
    previous = c;
  }
  return true;
}

}  // namespace

Outcome SendMail(Store& store, const MailDraft& mail) {
  if (mail.amount < 1) return ErrorOutcome(400, "a mail carries an amount of at least 1");
  if (!product::IsRewardKind(mail.type))
    return ErrorOutcome(400, "a mail carries a reward kind: 0 to 43, 1000, 1001, 10000 or 20000");
  if (mail.days < 1 || mail.days > kMaxMailDays)
    return ErrorOutcome(400, "a mail lasts 1 to " + std::to_string(kMaxMailDays) + " days");
  if (mail.to.empty()) return ErrorOutcome(400, "a mail needs a receiver");
  return store.Run([&](Txn& txn) {
    // Receivers are collected first, so that one insert loop serves both a single account and all
    // of them. With no accounts, "*" succeeds and reports 0 sent.
    std::vector<std::string> receivers;
    if (mail.to == "*") {
      SqlStatement all(txn.Db(), "SELECT uid FROM account");
      while (all.Step()) receivers.push_back(all.Text(0));
    } else {
      SqlStatement one(txn.Db(), "SELECT uid FROM account WHERE uid = ?1");
      one.Bind(1, mail.to);
      if (!one.Step()) return ErrorOutcome(404, "no account with that user id");
      receivers.push_back(mail.to);
    }
    const int64_t now = UnixNow();
    SqlStatement insert(txn.Db(),
                        "INSERT INTO mail(id, uid, type, amount, push_time, expire, t_en, t_kr, "
                        "t_jp, t_ct, sender) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    for (const auto& uid : receivers) {
      insert.Bind(1, RandomMailId())
          .Bind(2, uid)
          .Bind(3, mail.type)
          .Bind(4, mail.amount)
          .Bind(5, core::FormatTimeText(now))
          .Bind(6, now + mail.days * kDay)
          .Bind(7, mail.text_en)
          .Bind(8, mail.text_kr)
          .Bind(9, mail.text_jp)
          .Bind(10, mail.text_ct)
          .Bind(11, mail.from)
          .Run();
      // The statement is reused for the next receiver; on PostgreSQL a cursor that still holds a
      // result does not execute again.
      insert.Reset();
    }
    Outcome outcome;
    outcome.body = nlohmann::json{{"sent", receivers.size()}}.dump();
    return outcome;
  });
}

Outcome PostNotice(Store& store, const NoticeDraft& notice) {
  return store.Run([&](Txn& txn) {
    const auto existing = txn.Get(Instance::Common, {"Notice"});
    // Keys are zero-padded numbers, so that their order is the order of posting.
    size_t next = 0;
    // The count is the first guess at a free key, and the loop steps past taken ones: 000000 and
    // 000002 give 2, which is taken, then 3.
    if (existing.is_object() || existing.is_array()) next = existing.size();
    char key[16];
    for (;; ++next) {
      std::snprintf(key, sizeof key, "%06zu", next);
      if (!(existing.is_object() && existing.contains(key))) break;
    }
    txn.Put(Instance::Common, {"Notice", key},
            {{"Title",
              {{"en", notice.title_en},
               {"kr", notice.title_kr},
               {"jp", notice.title_jp},
               {"ct", notice.title_ct}}},
             {"Description",
              {{"en", notice.text_en},
               {"kr", notice.text_kr},
               {"jp", notice.text_jp},
               {"ct", notice.text_ct}}}});
    Outcome outcome;
    outcome.body = nlohmann::json{{"notice", key}}.dump();
    return outcome;
  });
}

Outcome SetServerState(Store& store, int status, const std::string& message) {
  return store.Run([&](Txn& txn) {
    txn.Put(Instance::State, {"State"}, {{"Status", status}, {"MSG", message}});
    return Outcome{};
  });
}

Outcome SetServerVersion(Store& store, const std::string& version) {
  if (!IsDottedVersion(version)) return ErrorOutcome(400, "a version is dotted whole numbers");
  return store.Run([&](Txn& txn) {
    txn.Put(Instance::Version, {"version_android"}, version);
    return Outcome{};
  });
}

}  // namespace server
