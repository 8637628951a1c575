#include "server/WebService.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <climits>

#include "core/records/TimeText.h"
#include "core/records/UserRecord.h"
#include "server/Accounts.h"
#include "server/BoxDeal.h"
#include "server/BoxOffers.h"
#include "server/Grants.h"
#include "server/League_Ranks.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

using nlohmann::json;

// Payment kinds of a box request.
constexpr int kTokenGold = 0, kTokenDia = 1, kTokenKey = 2, kTokenFree = 3, kTokenSoulPiece = 4;
// Boxes sold for their price only, whatever keys the player holds.
constexpr int kBoxSupport = 8, kBoxLegend = 9;
// The box screen has ten result tiles, so a reply names at most ten cards.
// Receipts of the game's stand-in store, which charges nothing, start with this.
constexpr std::string_view kStandinReceiptPrefix = "standin-";
constexpr size_t kMaxReceiptBytes = 256;
constexpr int kSeasonRunning = 1;
// A longer run than a day is no run the game can make.
constexpr int kLongestRun = 24 * 3600 * 1000;
constexpr size_t kDeckLength = 5;
// Package types with rules of their own, and the pass that fills the energy.
constexpr int kPackageBeginner1 = 0, kPackageBeginner3 = 2, kPackageStarter = 27;
constexpr std::string_view kVipPass = "kessrin_pass";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> FormDecode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out.push_back(' ');
    } else if (text[i] == '%') {
      if (i + 2 >= text.size()) return std::nullopt;
      const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      out.push_back(char(hi * 16 + lo));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

std::optional<int> FormInt(const Form& form, std::string_view name) {
  const auto it = form.find(name);
  if (it == form.end()) return std::nullopt;
  int value = 0;
  const auto& text = it->second;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::string> FormText(const Form& form, std::string_view name) {
  const auto it = form.find(name);
  if (it == form.end()) return std::nullopt;
  return it->second;
}

Outcome JsonOutcome(const json& body) {
  Outcome outcome;
  outcome.body = body.dump();
  return outcome;
}

json GrantReply(const std::vector<std::pair<int, int>>& granted) {
  json result = json::array();
  for (const auto& [type, count] : granted) result.push_back({{"type", type}, {"count", count}});
  return result;
}

int JsonInt(const json& j, const char* key, int fallback) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return fallback;
  return it->is_number_integer() ? int(std::clamp<int64_t>(it->get<int64_t>(), INT_MIN, INT_MAX))
                                 : int(it->get<double>());
}

// The five cards of the player's selected deck with their levels, from the stored record and
// the stored card table.
json StoredDeck(Txn& txn, RecordEdit& record) {
  const int select = record.Int({"SelectDeck"});
  const std::string deck_key = "Deck_" + std::to_string(std::clamp(select, 0, 2) + 1);
  const auto table = txn.Get(Instance::Tower, {"Common", "Tower_Info"});
  auto index_of_type = [&](int type) {
    if (!table.is_array()) return -1;
    for (const auto& row : table)
      if (row.is_object() && JsonInt(row, "Type", -1) == type)
        return JsonInt(row, "Develop_Idx", -1);
    return -1;
  };
  json cards = json::array();
  for (int slot = 0; slot < 5; ++slot) {
    const int type = record.Int({deck_key, std::to_string(slot)}, -1);
    const int index = index_of_type(type);
    if (index < 0) continue;
    cards.push_back(
        {{"index", index}, {"level", record.Int({"UserCard", std::to_string(index), "Level"})}});
  }
  return cards;
}

// Five different cards, each owned.
bool IsPlayableDeck(const json& deck) {
  if (deck.size() != kDeckLength) return false;
  for (size_t i = 0; i < deck.size(); ++i) {
    if (deck[i]["level"].get<int64_t>() < 1) return false;
    for (size_t j = 0; j < i; ++j)
      if (deck[j]["index"] == deck[i]["index"]) return false;
  }
  return true;
}

// The daily offer that sold `package`, as the shop's cards show it: the offer named (0 the
// individual offer, 1 the special one) when it holds that package, else whichever does. The
// beginner and starter packs are marked as bought for the offer rules.
void MarkPackageBought(RecordEdit& record, int package, std::optional<int> offer) {
  static constexpr const char* kOffers[2] = {"individual_Package", "special_Package"};
  std::vector<int> order = {0, 1};
  if (offer == 1) order = {1, 0};
  for (const int o : order)
    if (record.Int({kOffers[o], "pack"}, -2) == package) {
      record.Set({kOffers[o], "Buy"}, true);
      break;
    }
  if (package >= kPackageBeginner1 && package <= kPackageBeginner3)
    record.Set({"Beginner_Buy"}, true);
  if (package == kPackageStarter) record.Set({"Starter_Buy"}, true);
}

// A grant that is made once per request id: its reply is kept under the id for the player, and
// the same id again (an answer lost on the way, a second press) is answered with that reply,
// marked "replayed", instead of granting anew. Store receipts are such ids too; `what` tells a
// receipt's product from the endpoint of a box or level-up request. Nothing when the id is new.
std::optional<Outcome> Replay(Txn& txn, const std::string& id, const std::string& uid,
                              std::string_view what) {
  SqlStatement used(txn.Db(), "SELECT uid, product, reply FROM receipt WHERE id = ?1");
  used.Bind(1, id);
  if (!used.Step()) return std::nullopt;
  if (used.Text(0) != uid || used.Text(1) != what)
    return ErrorOutcome(409, "the id belongs to another request");
  // Marked, so that a game that restarted since (and loaded the record with these goods)
  // knows not to add them once more.
  json reply = json::parse(used.Text(2));
  reply["replayed"] = true;
  return JsonOutcome(reply);
}

void Remember(Txn& txn, const std::string& id, const std::string& uid, std::string_view what,
              const json& reply) {
  SqlStatement(txn.Db(), "INSERT INTO receipt(id, uid, product, reply) VALUES(?1, ?2, ?3, ?4)")
      .Bind(1, id)
      .Bind(2, uid)
      .Bind(3, std::string(what))
      .Bind(4, reply.dump())
      .Run();
}

// The optional request id of a grant request: absent (granted as it comes), valid,
// or malformed (nothing).
std::optional<std::optional<std::string>> RequestId(const Form& form) {
  auto id = FormText(form, "requestId");
  if (!id) return std::optional<std::string>{};
  if (id->empty() || id->size() > kMaxReceiptBytes) return std::nullopt;
  return id;
}

}  // namespace

std::optional<Form> ParseForm(std::string_view body) {
  Form form;
  size_t start = 0;
  while (start < body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string_view::npos) end = body.size();
    const auto pair = body.substr(start, end - start);
    if (!pair.empty()) {
      const size_t eq = pair.find('=');
      auto name = FormDecode(pair.substr(0, eq));
      auto value = FormDecode(eq == std::string_view::npos ? "" : pair.substr(eq + 1));
      if (!name || !value) return std::nullopt;
      form.emplace(std::move(*name), std::move(*value));
    }
    start = end + 1;
  }
  return form;
}

bool WebService::Knows(std::string_view endpoint) const {
  for (const char* name : {"upgrade/card", "purchases/box", "rank/write", "rank/read", "mail/list",
                           "mail/getItem", "reward/daily", "rank/updateName", "purchases/store"})
    if (endpoint == name) return true;
  return false;
}

void WebService::Handle(std::string_view endpoint, const Form& form, const std::string& uid,
                        Respond respond) {
  // The two that only read run beside the writer; every grant is one write job.
  try {
    if (endpoint == "rank/read") return respond(ReadRank(form, uid));
    if (endpoint == "mail/list") return respond(ListMail(uid));
  } catch (const std::exception& e) {
    spdlog::error("web service: {} failed: {}", endpoint, e.what());
    return respond(ErrorOutcome(500, "the request failed"));
  }
  WriteJob job;
  if (endpoint == "upgrade/card")
    job = [this, form, uid](Txn& txn) { return UpgradeCard(txn, form, uid); };
  else if (endpoint == "purchases/box")
    job = [this, form, uid](Txn& txn) { return OpenBox(txn, form, uid); };
  else if (endpoint == "rank/write")
    job = [this, form, uid](Txn& txn) { return WriteRank(txn, form, uid); };
  else if (endpoint == "mail/getItem")
    job = [this, form, uid](Txn& txn) { return ClaimMail(txn, form, uid); };
  else if (endpoint == "reward/daily")
    job = [this, form, uid](Txn& txn) { return DailyReward(txn, form, uid); };
  else if (endpoint == "rank/updateName")
    job = [this, uid](Txn& txn) { return UpdateName(txn, uid); };
  else if (endpoint == "purchases/store")
    job = [this, form, uid](Txn& txn) { return StorePurchase(txn, form, uid); };
  else
    return respond(ErrorOutcome(404, "no such endpoint"));
  store_.Submit(std::move(job), std::move(respond));
}

Outcome WebService::UpgradeCard(Txn& txn, const Form& form, const std::string& uid) {
  if (!tables_.upgrades_ok) return ErrorOutcome(503, "the level-up tables are not loaded");
  const auto card = FormInt(form, "cardType");
  if (!card || *card < 0 || *card >= 30) return ErrorOutcome(404, "no such card");
  const auto request = RequestId(form);
  if (!request) return ErrorOutcome(400, "the request id is malformed");
  if (*request)
    if (auto replay = Replay(txn, **request, uid, "upgrade/card")) return *replay;
  RecordEdit record(txn, uid);
  if (!record.Exists()) return ErrorOutcome(404, "no record for this player");
  const std::string index = std::to_string(*card);
  const int level = record.Int({"UserCard", index, "Level"});
  const int count = record.Int({"UserCard", index, "Count"});
  int grade = CardGrades(txn)[size_t(*card)];
  if (grade < 0) grade = record.Int({"UserCard", index, "Grade"}, -1);
  if (grade < 0 || grade > 3) return ErrorOutcome(404, "the card has no grade");
  const auto& counts = tables_.upgrade_count.at(grade);
  const auto& prices = tables_.upgrade_price.at(grade);
  if (level < 1) return ErrorOutcome(409, "the card is not owned");
  if (size_t(level) >= counts.size() || size_t(level) >= prices.size())
    return ErrorOutcome(409, "the card is at its highest level");
  const int needed = counts[size_t(level)], price = prices[size_t(level)];
  if (count < needed) return ErrorOutcome(409, "not enough copies");
  const int gold = record.Int({"Gold"});
  if (gold < price) return ErrorOutcome(400, "not enough gold");
  record.Set({"UserCard", index, "Level"}, level + 1);
  record.Set({"UserCard", index, "Count"}, count - needed);
  record.Set({"Gold"}, gold - price);
  const json reply = {
      {"cardType", *card}, {"level", level + 1}, {"count", count - needed}, {"gold", gold - price}};
  if (*request) Remember(txn, **request, uid, "upgrade/card", reply);
  return JsonOutcome(reply);
}

Outcome WebService::OpenBox(Txn& txn, const Form& form, const std::string& uid) {
  if (!tables_.boxes_ok) return ErrorOutcome(503, "the box table is not loaded");
  const auto box_id = FormInt(form, "boxId");
  const auto token = FormInt(form, "tokenType");
  if (!box_id || *box_id < 0 || size_t(*box_id) >= tables_.boxes.size())
    return ErrorOutcome(404, "no such box");
  if (!token) return ErrorOutcome(400, "the payment kind is missing");
  const auto request = RequestId(form);
  if (!request) return ErrorOutcome(400, "the request id is malformed");
  if (*request)
    if (auto replay = Replay(txn, **request, uid, "purchases/box")) return *replay;
  const BoxInfo& box = tables_.boxes[size_t(*box_id)];
  RecordEdit record(txn, uid);
  if (!record.Exists()) return ErrorOutcome(404, "no record for this player");
  // Boxes sold only when offered; a refusal further on gives the offer back with the rest.
  if (auto refusal = TakeBoxOffer(txn, record, form, uid, box.type, accept_standin_))
    return *refusal;

  // The price is the box table's, whatever amount the request names.
  if (*token == kTokenKey) {
    if (box.key < 0 || box.type == kBoxSupport || box.type == kBoxLegend)
      return ErrorOutcome(400, "this box does not open with a key");
    static constexpr const char* kKeys[8] = {"Key_Gold",  "Key_Dia",    "Key_Soul",  "Key_Gost",
                                             "Key_Human", "Key_Animal", "Key_Fairy", "Key_Machine"};
    if (record.Int({"BoxKey", kKeys[box.key]}) < 1) return ErrorOutcome(409, "no key for this box");
    record.AddKey(box.key, -1);
  } else if (*token != box.price_type) {
    return ErrorOutcome(400, "this box is not sold for that");
  } else if (*token == kTokenGold) {
    if (record.Int({"Gold"}) < box.price) return ErrorOutcome(400, "not enough gold");
    record.AddGold(-box.price);
  } else if (*token == kTokenDia) {
    if (record.Int({"Dia"}) < box.price) return ErrorOutcome(400, "not enough dia");
    record.AddDia(-box.price);
  } else if (*token == kTokenSoulPiece) {
    if (record.Int({"SoulPiece"}) < box.price) return ErrorOutcome(400, "not enough soul pieces");
    record.AddSoulPiece(-box.price);
  } else if (*token != kTokenFree) {
    return ErrorOutcome(400, "unknown payment kind");
  }

  const auto cards = DealBox(box, CardGrades(txn));
  if (!cards) return ErrorOutcome(503, "the card table has no card of that grade");
  json reply_cards = json::array();
  for (const auto& [card, count] : *cards) {
    record.AddCard(card, count);
    reply_cards.push_back({{"Index", card}, {"Count", count}});
  }
  if (box.gold > 0) record.AddGold(box.gold);
  if (box.dia > 0) record.AddDia(box.dia);
  const json reply = {
      {"boxType", box.type}, {"gold", box.gold}, {"diamond", box.dia}, {"cards", reply_cards}};
  if (*request) Remember(txn, **request, uid, "purchases/box", reply);
  return JsonOutcome(reply);
}

Outcome WebService::WriteRank(Txn& txn, const Form& form, const std::string& uid) {
  const auto season = FormInt(form, "leagueType");
  const auto part = FormInt(form, "leaguePart");
  const auto time = FormInt(form, "time");
  if (!season || !part || !time || *part < 1 || *part > 3 || *time <= 0 || *time > kLongestRun)
    return ErrorOutcome(400, "leagueType, leaguePart 1 to 3 and a time of a run are needed");
  // Only the running season takes times; one that is over or being tallied is closed.
  const auto season_record = txn.Get(Instance::League, {"Season"});
  if (!season_record.is_object() || JsonInt(season_record, "State", 0) != kSeasonRunning ||
      JsonInt(season_record, "Index", -1) != *season)
    return ErrorOutcome(409, "that season is not running");
  RecordEdit record(txn, uid);
  if (!record.Exists()) return ErrorOutcome(404, "no record for this player");
  // The deck and name come from the stored record, not from the request's copy of them.
  const json deck = StoredDeck(txn, record);
  if (!IsPlayableDeck(deck)) return ErrorOutcome(409, "the selected deck is not five owned cards");
  WriteBestTime(txn.Db(), *season, *part, uid, BoardName(record.Text({"UserName"})), deck.dump(),
                *time);
  return JsonOutcome({{"result", "ok"}});
}

Outcome WebService::ReadRank(const Form& form, const std::string& uid) {
  const auto season = FormInt(form, "leagueType");
  const auto part = FormInt(form, "leaguePart");
  if (!season || !part || *part < 0 || *part > 3)
    return ErrorOutcome(400, "leagueType and leaguePart 0 to 3 are needed");
  RankBoard board;
  store_.WithReader([&](SqlConnection& db) {
    SqlExec(db, "BEGIN");
    board = ReadRankBoard(db, *season, *part, uid);
    SqlExec(db, "COMMIT");
  });
  if (board.mine["rank"] == 0) {
    const auto name = store_.Read(Instance::User, {"User_Info", uid, "UserName"});
    if (name.is_string()) board.mine["name"] = BoardName(name.get<std::string>());
  }
  return JsonOutcome({{"rankers", board.rankers}, {"myRank", board.mine}});
}

Outcome WebService::ListMail(const std::string& uid) {
  json result = json::array();
  store_.WithReader([&](SqlConnection& db) {
    SqlStatement list(db,
                      "SELECT id, type, amount, push_time, expire, t_en, t_kr, t_jp, t_ct, sender "
                      "FROM mail WHERE uid = ?1 AND claimed = 0 AND expire > ?2 ORDER BY rowid");
    list.Bind(1, uid).Bind(2, UnixNow());
    while (list.Step())
      result.push_back({{"uid", list.Text(0)},
                        {"Type", list.Int(1)},
                        {"Amount", list.Int(2)},
                        {"Push_Time", list.Text(3)},
                        {"Expire_Time", core::FormatTimeText(list.Int(4))},
                        {"T_en", list.Text(5)},
                        {"T_kr", list.Text(6)},
                        {"T_jp", list.Text(7)},
                        {"T_ct", list.Text(8)},
                        {"From", list.Text(9)}});
  });
  return JsonOutcome({{"result", result}});
}

Outcome WebService::ClaimMail(Txn& txn, const Form& form, const std::string& uid) {
  const auto mail_id = FormText(form, "mailUid");
  if (!mail_id || mail_id->empty()) return ErrorOutcome(400, "mailUid is needed");
  const auto request = RequestId(form);
  if (!request) return ErrorOutcome(400, "the request id is malformed");
  if (*request)
    if (auto replay = Replay(txn, **request, uid, "mail/getItem")) return *replay;
  RecordEdit record(txn, uid);
  if (!record.Exists()) return ErrorOutcome(404, "no record for this player");
  SqlStatement find(txn.Db(),
                    "SELECT type, amount FROM mail WHERE id = ?1 AND uid = ?2 AND claimed = 0 "
                    "AND expire > ?3");
  find.Bind(1, *mail_id).Bind(2, uid).Bind(3, UnixNow());
  if (!find.Step()) return ErrorOutcome(404, "no such mail to claim");
  const int type = int(find.Int(0)), amount = int(find.Int(1));
  SqlStatement(txn.Db(), "UPDATE mail SET claimed = 1 WHERE id = ?1").Bind(1, *mail_id).Run();
  const auto granted = GrantReward(record, CardGrades(txn), type, amount);
  const json reply = {{"result", GrantReply(granted)}};
  if (*request) Remember(txn, **request, uid, "mail/getItem", reply);
  return JsonOutcome(reply);
}

Outcome WebService::DailyReward(Txn& txn, const Form& form, const std::string& uid) {
  const auto request = RequestId(form);
  if (!request) return ErrorOutcome(400, "the request id is malformed");
  if (*request)
    if (auto replay = Replay(txn, **request, uid, "reward/daily")) return *replay;
  const json config = txn.Get(Instance::Common, {"DailyReward"});
  const auto end_time = config.is_object() && config.contains("Time") && config["Time"].is_string()
                            ? core::ParseTimeText(config["Time"].get<std::string>())
                            : std::nullopt;
  if (!end_time || !config.contains("Reward") || !config["Reward"].is_array() ||
      config["Reward"].empty())
    return ErrorOutcome(503, "the daily rewards are not set up");
  RecordEdit record(txn, uid);
  if (!record.Exists()) return ErrorOutcome(404, "no record for this player");
  const int event = JsonInt(config, "Type", 0);
  int index = record.Int({"DailyReward_Index"});
  if (record.Int({"DailyReward_Type"}) != event) index = 0;
  const int64_t now = UnixNow();
  // One reward per calendar day, while the event runs.
  const auto last = core::ParseTimeText(record.Text({"DailyReward_Time"}))
                        .value_or(*core::ParseTimeText(core::kUnsetTime));
  if (core::SameDate(last, now)) return ErrorOutcome(409, "today's reward was taken");
  if (*end_time < now) return ErrorOutcome(409, "the event has ended");
  const auto& rewards = config["Reward"];
  if (index < 0 || size_t(index) >= rewards.size())
    return ErrorOutcome(409, "every reward of the event was taken");
  const auto& reward = rewards[size_t(index)];
  if (!reward.is_object()) return ErrorOutcome(503, "the daily rewards are malformed");
  const auto granted = GrantReward(record, CardGrades(txn), JsonInt(reward, "Type", -1),
                                   JsonInt(reward, "Amount", 0));
  record.Set({"DailyReward_Index"}, index + 1);
  const std::string taken = core::FormatTimeText(now);
  record.Set({"DailyReward_Time"}, taken);
  record.Set({"DailyReward_Type"}, event);
  const json reply = {{"result", GrantReply(granted)}, {"index", index + 1}, {"time", taken}};
  if (*request) Remember(txn, **request, uid, "reward/daily", reply);
  return JsonOutcome(reply);
}

Outcome WebService::UpdateName(Txn& txn, const std::string& uid) {
  RecordEdit record(txn, uid);
  if (!record.Exists()) return ErrorOutcome(404, "no record for this player");
  const std::string name = record.Text({"UserName"});
  if (BoardName(name) != name) return ErrorOutcome(400, "the name breaks the nickname rules");
  RenameRanker(txn.Db(), uid, name);
  return JsonOutcome({{"result", "ok"}});
}

Outcome WebService::StorePurchase(Txn& txn, const Form& form, const std::string& uid) {
  const auto product_id = FormText(form, "productId");
  const auto receipt = FormText(form, "receipt");
  if (!product_id || !receipt || receipt->empty() || receipt->size() > kMaxReceiptBytes)
    return ErrorOutcome(400, "a purchase needs its product and receipt");
  // The only receipts this server can check are the stand-in store's.
  if (receipt->rfind(kStandinReceiptPrefix, 0) != 0)
    return ErrorOutcome(400, "the receipt is not one this server can check");
  if (!accept_standin_) return ErrorOutcome(403, "stand-in receipts are not accepted here");
  if (!tables_.products_ok) return ErrorOutcome(503, "the store table is not loaded");

  // A receipt grants once; sending it again (a lost answer, a restart) answers the same reply.
  if (auto replay = Replay(txn, *receipt, uid, *product_id)) return *replay;
  const auto product = std::find_if(tables_.products.begin(), tables_.products.end(),
                                    [&](const StoreProduct& p) { return p.id == *product_id; });
  if (product == tables_.products.end()) return ErrorOutcome(404, "no such product");
  RecordEdit record(txn, uid);
  if (!record.Exists()) return ErrorOutcome(404, "no record for this player");

  json items = json::array();
  std::optional<int> dia_pack_count;
  if (product->dia_pack >= 0) {
    const TreePath bought{"PurchaseDia", std::to_string(product->dia_pack)};
    const int times = record.Int(bought);
    const int dia = times == 0 ? product->first_dia : product->dia;
    record.AddDia(dia);
    record.Set(bought, times + 1);
    dia_pack_count = times + 1;
    items.push_back({{"Type", product::kDia}, {"Count", dia}});
  }
  const auto grades = CardGrades(txn);
  for (const auto& [kind, amount] : product->items)
    for (const auto& [type, count] : GrantReward(record, grades, kind, amount))
      items.push_back({{"Type", type}, {"Count", count}});
  if (product->package >= 0) MarkPackageBought(record, product->package, FormInt(form, "offer"));
  if (product->id == kVipPass) {
    // The VIP pass fills the energy to its new cap, as the game does when it grants the pass.
    const int cap = core::EnergyCap(true);
    if (record.Int({"Energy"}, 30) < cap) record.Set({"Energy"}, cap);
  }
  json reply = {{"result", items}};
  // A dia pack's count as stored, which decides whether the next one is doubled.
  if (dia_pack_count) reply["PurchaseDia"] = *dia_pack_count;
  // The game's name for the record it held when it sent the receipt: given back with every
  // answer to this receipt, so that a game that has read the record since knows the goods are in
  // it.
  if (const auto load = FormText(form, "recordLoad"); load && load->size() <= kMaxReceiptBytes)
    reply["recordLoad"] = *load;
  Remember(txn, *receipt, uid, *product_id, reply);
  return JsonOutcome(reply);
}

}  // namespace server
