#pragma once
// What the operator does by hand, since nothing else produces it: send mail, post a notice,
// set the server state and the version. Each works on the data folder directly, also while a
// server runs on it; the server reports the change to its listeners.

#include <optional>
#include <string>

#include "server/Store.h"

namespace server {

struct MailDraft {
  std::string to;  // a user id, or "*" for every account
  int type = 0;    // reward kind
  int amount = 0;
  int days = 7;  // until it expires
  std::string from;
  std::string text_en, text_kr, text_jp, text_ct;
};
// Answers the number of mails sent, or the refusal.
Outcome SendMail(Store& store, const MailDraft& mail);

struct NoticeDraft {
  std::string title_en, title_kr, title_jp, title_ct;
  std::string text_en, text_kr, text_jp, text_ct;
};
// Adds the notice after the others (notices are listed newest first by key).
Outcome PostNotice(Store& store, const NoticeDraft& notice);

// 0 closes the game for maintenance with `message`; anything else opens it.
Outcome SetServerState(Store& store, int status, const std::string& message);
// The version that builds are checked against: dotted whole numbers.
Outcome SetServerVersion(Store& store, const std::string& version);

}  // namespace server
