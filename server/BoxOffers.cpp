/*
 * Decides whether a box may be granted now and records that the offer was used. TakeBoxOffer sends
 * box 10 to the advert check and boxes 8 and 9 to the daily roll check, and lets other kinds pass.
 * Both checks look for an earlier row, then insert their own through the caller's Txn. An empty
 * optional means the grant may go on; an Outcome is the refusal to answer with.
 */
#include "server/BoxOffers.h"

#include "core/records/TimeText.h"
#include "server/Accounts.h"
#include "server/Grants.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

constexpr int kBoxSupport = 8, kBoxLegend = 9, kBoxSupply = 10;
constexpr int kShopRefreshHours = 6;
constexpr size_t kMaxRewardIdBytes = 256;
constexpr int64_t kSecondsADay = 24 * 3600;
constexpr std::string_view kAdvertProduct = "advert";

// The start of the roll whose offers the player buys from: the latest advert refresh when it
// counts, else the server's midnight.
struct Roll {
  int64_t start;
  bool refresh;
};

Roll CurrentRoll(Txn& txn, RecordEdit& record, const std::string& uid, int64_t now) {
  // Rounds down to a multiple of 86400: with now at 200000 the remainder is 27200, so the day
  // starts at 172800.
  const Roll day{now - now % kSecondsADay, false};
  const auto refreshed = core::ParseTimeText(record.Text({"Time_DayilyShop_Refresh"}));
  if (!refreshed || *refreshed < day.start || *refreshed > now) return day;
  SqlStatement last(txn.Db(), "SELECT MAX(roll) FROM shop_offer WHERE uid = ?1 AND refresh = 1");
  last.Bind(1, uid);
  // MAX over no rows still yields one row, holding null, so the null test tells that no refresh
  // has bought a box yet.
  if (last.Step() && !last.IsNull(0)) {
    const int64_t previous = last.Int(0);
    // With previous at 180000, a refresh at 180000 is the same roll, still open for the other box
    // kind. One at 201599 falls back to the day's roll, and one at 201600 opens a new roll.
    if (*refreshed != previous && *refreshed < previous + kShopRefreshHours * 3600) return day;
  }
  return {*refreshed, true};
}

std::optional<Outcome> TakeAdvertReward(Txn& txn, const Form& form, const std::string& uid,
                                        bool accept_standin) {
  const auto it = form.find("adReward");
  if (it == form.end() || it->second.empty() || it->second.size() > kMaxRewardIdBytes)
    return ErrorOutcome(400, "the supply box is paid for by a watched advert's reward");
  const std::string& reward = it->second;
  // The only rewards this server can check are the stand-in advert's.
  if (reward.rfind(kStandinAdvertPrefix, 0) != 0)
    return ErrorOutcome(400, "the advert reward is not one this server can check");
  if (!accept_standin) return ErrorOutcome(403, "stand-in advert rewards are not accepted here");
  {
    SqlStatement used(txn.Db(), "SELECT 1 FROM receipt WHERE id = ?1");
    used.Bind(1, reward);
    if (used.Step()) return ErrorOutcome(409, "that advert's reward was taken");
  }
  SqlStatement(txn.Db(), "INSERT INTO receipt(id, uid, product, reply) VALUES(?1, ?2, ?3, '{}')")
      .Bind(1, reward)
      .Bind(2, uid)
      .Bind(3, std::string(kAdvertProduct))
      .Run();
  return std::nullopt;
}

std::optional<Outcome> TakeDailyShopOffer(Txn& txn, RecordEdit& record, const std::string& uid,
                                          int box) {
  const Roll roll = CurrentRoll(txn, record, uid, UnixNow());
  {
    SqlStatement bought(txn.Db(),
                        "SELECT 1 FROM shop_offer WHERE uid = ?1 AND box = ?2 AND roll = ?3");
    bought.Bind(1, uid).Bind(2, box).Bind(3, roll.start);
    if (bought.Step()) return ErrorOutcome(409, "this box was bought from today's offers");
  }
  // The refresh flag keeps a midnight roll out of the MAX query in CurrentRoll, which would
  // otherwise count the six hours from midnight.
  SqlStatement(txn.Db(), "INSERT INTO shop_offer(uid, box, roll, refresh) VALUES(?1, ?2, ?3, ?4)")
      .Bind(1, uid)
      .Bind(2, box)
      .Bind(3, roll.start)
      .Bind(4, roll.refresh ? 1 : 0)
      .Run();
  return std::nullopt;
}

}  // namespace

std::optional<Outcome> TakeBoxOffer(Txn& txn, RecordEdit& record, const Form& form,
                                    const std::string& uid, int box, bool accept_standin) {
  if (box == kBoxSupply) return TakeAdvertReward(txn, form, uid, accept_standin);
  if (box == kBoxSupport || box == kBoxLegend) return TakeDailyShopOffer(txn, record, uid, box);
  return std::nullopt;
}

}  // namespace server
