#pragma once
// The game's web service: the form posts that the client may not decide alone (card level-up,
// boxes, rankings, mail, the daily login reward, the ranking name, store purchases). Each one
// checks, takes the price, grants and stores in one database transaction, by the server's own
// tables.

#include <map>
#include <string>
#include <string_view>

#include "server/GameTables.h"
#include "server/HttpTypes.h"
#include "server/Store.h"

namespace server {

using Form = std::map<std::string, std::string, std::less<>>;

// Decodes an application/x-www-form-urlencoded body; empty when it is malformed.
std::optional<Form> ParseForm(std::string_view body);

class WebService {
 public:
  WebService(Store& store, GameTables tables, bool accept_standin_receipts)
      : store_(store), tables_(std::move(tables)), accept_standin_(accept_standin_receipts) {}

  // `endpoint` is the path after "api/v1/"; `uid` the signed-in player, already checked
  // against the form's "playerId".
  void Handle(std::string_view endpoint, const Form& form, const std::string& uid, Respond respond);
  bool Knows(std::string_view endpoint) const;

 private:
  Outcome UpgradeCard(Txn& txn, const Form& form, const std::string& uid);
  Outcome OpenBox(Txn& txn, const Form& form, const std::string& uid);
  Outcome WriteRank(Txn& txn, const Form& form, const std::string& uid);
  Outcome ReadRank(const Form& form, const std::string& uid);
  Outcome ListMail(const std::string& uid);
  Outcome ClaimMail(Txn& txn, const Form& form, const std::string& uid);
  Outcome DailyReward(Txn& txn, const Form& form, const std::string& uid);
  Outcome UpdateName(Txn& txn, const std::string& uid);
  Outcome StorePurchase(Txn& txn, const Form& form, const std::string& uid);

  Store& store_;
  const GameTables tables_;
  const bool accept_standin_;
};

}  // namespace server
