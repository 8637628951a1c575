#include "server/League_Season.h"

#include <sodium.h>
#include <spdlog/spdlog.h>

#include <string>
#include <vector>

#include "core/records/TimeText.h"
#include "server/League_Ranks.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

using nlohmann::json;

constexpr int kRunning = 1, kTallying = 2;
constexpr int64_t kRewardMailDays = 14;
constexpr int64_t kDay = 24 * 3600;

int IntAt(const json& j, const char* key, int fallback) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<int>() : fallback;
}

std::optional<int64_t> SeasonEnd(const json& season) {
  const auto it = season.find("Time");
  if (it == season.end() || !it->is_string()) return std::nullopt;
  return core::ParseTimeText(it->get<std::string>());
}

std::string MailId() {
  unsigned char bytes[12];
  randombytes_buf(bytes, sizeof bytes);
  char hex[sizeof bytes * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  return hex;
}

// The first end after `now` on the season's beat, so a long pause skips the empty seasons.
int64_t NextEnd(int64_t end, int64_t now, int64_t length) {
  if (end > now) return end;
  return end + ((now - end) / length + 1) * length;
}

// The rank reward rows of season `index`'s league description.
json RewardRows(Txn& txn, int index) {
  const json rows = txn.Get(Instance::League, {"League_Data", std::to_string(index), "RankReward"});
  if (rows.is_array()) return rows;
  json list = json::array();
  if (rows.is_object())
    for (const auto& [key, row] : rows.items()) list.push_back(row);
  return list;
}

// Mails every ranked player of season `index` the rewards of the row their place falls in;
// answers the mails sent. The tally mark is written in the same transaction, so a season is
// paid once whatever stops half-way.
int PayRankRewards(Txn& txn, int index, int64_t now) {
  SqlStatement done(txn.Db(), "SELECT 1 FROM season_tally WHERE season = ?1");
  done.Bind(1, index);
  if (done.Step()) return 0;
  SqlStatement(txn.Db(), "INSERT INTO season_tally(season) VALUES(?1)").Bind(1, index).Run();
  const json rows = RewardRows(txn, index);
  const std::vector<std::string> order = OverallOrder(txn.Db(), index);
  SqlStatement insert(txn.Db(),
                      "INSERT INTO mail(id, uid, type, amount, push_time, expire, t_en, t_kr, "
                      "t_jp, t_ct, sender) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
  const std::string season = std::to_string(index + 1);
  int sent = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    const int place = int(i) + 1;
    for (const auto& row : rows) {
      if (!row.is_object() || place < IntAt(row, "MinRank", 0) || place > IntAt(row, "MaxRank", 0))
        continue;
      const json items = row.value("Items", json::array());
      for (const auto& item : items) {
        const int amount = IntAt(item, "Amount", 0);
        if (amount < 1) continue;
        insert.Bind(1, MailId())
            .Bind(2, order[i])
            .Bind(3, IntAt(item, "Type", 0))
            .Bind(4, amount)
            .Bind(5, core::FormatTimeText(now))
            .Bind(6, now + kRewardMailDays * kDay)
            .Bind(7, "Season " + season + " rank reward: place " + std::to_string(place))
            .Bind(8, "시즌 " + season + " 순위 보상: " + std::to_string(place) + "위")
            .Bind(9, "シーズン" + season + " 順位報酬：" + std::to_string(place) + "位")
            .Bind(10, "第" + season + "季 排名獎勵：第" + std::to_string(place) + "名")
            .Bind(11, "Timelab")
            .Run();
        insert.Reset();
        ++sent;
      }
      break;
    }
  }
  return sent;
}

}  // namespace

SeasonStep AdvanceSeason(Store& store, int64_t now, const SeasonRules& rules) {
  const int64_t length = std::max<int64_t>(rules.length_seconds, 60);
  const json season = store.Read(Instance::League, {"Season"});
  const auto end = season.is_object() ? SeasonEnd(season) : std::nullopt;

  // No season yet, or one without a readable end: one starts now.
  if (!end) {
    const Outcome started = store.Run([&](Txn& txn) {
      const json current = txn.Get(Instance::League, {"Season"});
      if (current.is_object() && SeasonEnd(current)) return ErrorOutcome(409, "already set");
      txn.Put(Instance::League, {"Season", "Index"}, IntAt(current, "Index", 0));
      txn.Put(Instance::League, {"Season", "Time"}, core::FormatTimeText(now + length));
      txn.Put(Instance::League, {"Season", "State"}, kRunning);
      return Outcome{};
    });
    return started.status < 400 ? SeasonStep::Started : SeasonStep::Unchanged;
  }
  const int state = IntAt(season, "State", 0);
  if (*end > now && state == kRunning) return SeasonStep::Unchanged;
  const int index = IntAt(season, "Index", 0);

  // The running season has ended: its rankings are closed for tallying first, so that the game
  // shows the tally and no late time enters.
  if (state == kRunning) {
    store.Run([&](Txn& txn) {
      const json current = txn.Get(Instance::League, {"Season"});
      if (IntAt(current, "Index", 0) != index || IntAt(current, "State", 0) != kRunning)
        return ErrorOutcome(409, "moved on");
      txn.Put(Instance::League, {"Season", "State"}, kTallying);
      return Outcome{};
    });
  }

  // An end in the future with the state not running: the next season was set up and only its
  // state is still to be written. Otherwise pay this season and set up the next.
  int sent = 0;
  if (*end <= now) {
    const Outcome moved = store.Run([&](Txn& txn) {
      const json current = txn.Get(Instance::League, {"Season"});
      if (IntAt(current, "Index", 0) != index) return ErrorOutcome(409, "moved on");
      sent = PayRankRewards(txn, index, now);
      const int next = index + 1;
      // A season without a description of its own plays the last one again.
      const std::string next_key = std::to_string(next);
      if (!txn.Exists(Instance::League, {"League_Data", next_key})) {
        const json last = txn.Get(Instance::League, {"League_Data", std::to_string(index)});
        if (!last.is_null()) txn.Put(Instance::League, {"League_Data", next_key}, last);
      }
      const json states = txn.Get(Instance::League, {"Leaguedata", "0", "Season"});
      txn.Put(Instance::League, {"Leaguedata", "0", "Season"},
              (states.is_number() ? states.get<int>() : 0) + 1);
      txn.Put(Instance::League, {"Season", "Index"}, next);
      txn.Put(Instance::League, {"Season", "Time"},
              core::FormatTimeText(NextEnd(*end, now, length)));
      return Outcome{};
    });
    if (moved.status >= 400) return SeasonStep::Unchanged;
    spdlog::info("league: season {} tallied, {} reward mails sent; season {} runs", index + 1, sent,
                 index + 2);
  }
  store.Run([&](Txn& txn) {
    txn.Put(Instance::League, {"Season", "State"}, kRunning);
    return Outcome{};
  });
  return SeasonStep::Rolled;
}

Outcome EndSeasonNow(Store& store, int64_t now, const SeasonRules& rules) {
  const Outcome ended = store.Run([&](Txn& txn) {
    const json current = txn.Get(Instance::League, {"Season"});
    if (!current.is_object() || IntAt(current, "State", 0) != kRunning)
      return ErrorOutcome(409, "no season is running");
    txn.Put(Instance::League, {"Season", "Time"}, core::FormatTimeText(now));
    return Outcome{};
  });
  if (ended.status >= 400) return ended;
  AdvanceSeason(store, now, rules);
  Outcome outcome;
  outcome.body = store.Read(Instance::League, {"Season"}).dump();
  return outcome;
}

}  // namespace server
