/*
 * Fetches the mailbox and claims mails with coroutines that send a web request, wait until the
 * response callback has filled a shared reply, then update the lists and call back. A list reply
 * goes through SettingMailList and JsonToItem, after which LoadCheckMailList recounts NewMailCount
 * against the ids kept in the preferences. A claim is guarded by claiming_ while its request runs.
 * If its connection is lost, unsettled_ keeps the mail with its request id, so a later press can
 * repeat the same request and a fresh list cannot drop the mail.
 */
#include "lobby/mail/Mail_Manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "lobby/LanguageManager.h"
#include "online/Firebase_Manager.h"
#include "platform/HttpRequest.h"
#include "platform/Preferences.h"

engine::Handle<Mail_Manager> Mail_Manager::inst;

namespace {

constexpr const char* kSeenKey = "Mail_Check_Items";

// Picks the JSON member that holds the message in the game's language. Without a LanguageManager,
// or in a language not named here, it is the English one.
const char* MessageMember() {
  const LanguageManager* language = LanguageManager::Instance();
  switch (language ? language->language : platform::SystemLanguage::English) {
    case platform::SystemLanguage::Japanese:
      return "T_jp";
    case platform::SystemLanguage::Korean:
      return "T_kr";
    case platform::SystemLanguage::ChineseTraditional:
      return "T_ct";
    default:
      return "T_en";
  }
}

// A missing member and one that is not a string both read as empty, so optional texts never make a
// mail unreadable.
std::string Text(const nlohmann::json& json, const char* key) {
  const auto it = json.find(key);
  return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Cuts at each semicolon: "a;b" gives "a" and "b". Empty text gives one empty piece, which matches
// no mail because JsonToItem refuses empty ids.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(';', start);
    pieces.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return pieces;
    start = end + 1;
  }
}

// Held as a shared optional by the routine and its response callback: empty means still waiting.
// Shared ownership keeps the storage valid for whichever of the two ends last.
struct Reply {
  bool ok = false;
  std::string body;
};

}  // namespace

// The first instance wins and survives scene loads; a later one destroys its own object and leaves
// inst alone.
void Mail_Manager::OnCreated() {
  if (inst && inst.Get() != this) {
    world().Destroy(object());
    return;
  }
  inst = this;
  world().DontDestroyOnLoad(object());
}

std::optional<Mail_Item> Mail_Manager::JsonToItem(const nlohmann::json& json) {
  if (!json.is_object()) return std::nullopt;
  const auto uid = json.find("uid");
  const auto type = json.find("Type");
  const auto amount = json.find("Amount");
  if (uid == json.end() || !uid->is_string() || uid->get<std::string>().empty())
    return std::nullopt;
  if (type == json.end() || amount == json.end()) return std::nullopt;
  // Type and Amount must both convert to whole numbers, otherwise the whole mail is refused
  // instead of being shown with a made-up reward.
  const std::optional<int> type_code = core::WholeNumber(*type);
  const std::optional<int> count = core::WholeNumber(*amount);
  if (!type_code || !count) return std::nullopt;
  Mail_Item item;
  item.mailID = uid->get<std::string>();
  item.Type = static_cast<Product_Type>(*type_code);
  item.Amount = *count;
  item.Push_Time = Text(json, "Push_Time");
  item.Expire_Time = Text(json, "Expire_Time");
  item.Message = Text(json, MessageMember());
  if (item.Message.empty()) item.Message = Text(json, "T_en");
  item.from = Text(json, "From");
  return item;
}

// The shape is checked before Mail_List is cleared, so a bad reply leaves the old list whole. An
// empty "result" array is valid and empties the list, apart from unsettled claims.
bool Mail_Manager::SettingMailList(const nlohmann::json& json) {
  if (!json.is_object() || !json.contains("result") || !json["result"].is_array()) return false;
  Mail_List.clear();
  for (const auto& entry : json["result"]) {
    if (auto item = JsonToItem(entry))
      Mail_List.push_back(std::move(*item));
    else
      engine::log::warn("a mail of the list was not readable and is left out");
  }
  // An unsettled mail that the reply lacks is appended from its saved copy; without that the
  // player would have no row from which to repeat the claim. The id check prevents a double row
  // when the service still lists it.
  for (const Unsettled_Claim& claim : unsettled_)
    if (std::none_of(Mail_List.begin(), Mail_List.end(),
                     [&](const Mail_Item& mail) { return mail.mailID == claim.mail.mailID; }))
      Mail_List.push_back(claim.mail);
  return true;
}

// Counts from zero on each call, so repeating it is harmless. With a, b and c listed and "a;b"
// stored, NewMailCount becomes 1.
void Mail_Manager::LoadCheckMailList() {
  NewMailCount = 0;
  const std::vector<std::string> seen =
      Split(platform::Preferences::Instance().GetString(kSeenKey));
  for (const Mail_Item& mail : Mail_List)
    if (std::find(seen.begin(), seen.end(), mail.mailID) == seen.end()) ++NewMailCount;
}

// Marks the whole current list as seen by overwriting the stored ids, so ids of mails no longer
// listed drop out and the text does not grow without end. The separator must stay the one that
// Split cuts at.
void Mail_Manager::SaveCheckMailList() {
  std::string joined;
  for (const Mail_Item& mail : Mail_List) {
    if (!joined.empty()) joined += ';';
    joined += mail.mailID;
  }
  auto& prefs = platform::Preferences::Instance();
  prefs.SetString(kSeenKey, joined);
  prefs.Save();
  NewMailCount = 0;
}

void Mail_Manager::RemoveMailItem(const std::string& mailID) {
  const auto it = std::find_if(Mail_List.begin(), Mail_List.end(),
                               [&](const Mail_Item& mail) { return mail.mailID == mailID; });
  if (it != Mail_List.end()) Mail_List.erase(it);
}

bool Mail_Manager::Claiming(const std::string& mailID) const {
  return std::find(claiming_.begin(), claiming_.end(), mailID) != claiming_.end();
}

void Mail_Manager::InitMailList(Action suc, Action fail) {
  StartRoutine(ConnectServer_MailList(std::move(suc), std::move(fail)));
}

engine::Routine Mail_Manager::ConnectServer_MailList(Action success, Action failed) {
  auto reply = std::make_shared<std::optional<Reply>>();
  ServerConnectHelper::Send(ServerConnectHelper::inst(world()).WebRequest_MAIL_READ(),
                            [reply](const platform::HttpResponse& response) {
                              *reply = Reply{response.Ok(), response.body};
                            });
  const auto answered = [reply] { return reply->has_value(); };
  co_await engine::Until(answered);
  // Parsing runs with exceptions off: malformed text gives a discarded value, which is not an
  // object, so SettingMailList refuses it like any other wrong shape.
  const nlohmann::json json =
      (*reply)->ok ? nlohmann::json::parse((*reply)->body, nullptr, false) : nlohmann::json();
  if (!(*reply)->ok || !SettingMailList(json)) {
    if ((*reply)->ok) engine::log::warn("the mail list reply was not readable; the list is kept");
    if (failed) failed();
    co_return;
  }
  // The count is refreshed before the callback, so success can read both Mail_List and
  // NewMailCount up to date.
  LoadCheckMailList();
  if (success) success();
}

void Mail_Manager::RewardMailItem(const std::string& mailID, RewardAction suc, Action fail) {
  if (Claiming(mailID)) {
    if (fail) fail();
    return;
  }
  // The id is entered before the routine starts, since the routine takes it out again once an
  // answer or a final network error arrives.
  claiming_.push_back(mailID);
  StartRoutine(ConnectServer_MailGetItem(mailID, std::move(suc), std::move(fail)));
}

// The id is taken by value because the coroutine goes on using it after the caller's string may be
// gone.
engine::Routine Mail_Manager::ConnectServer_MailGetItem(std::string mailID, RewardAction success,
                                                        Action failed) {
  const auto same_mail = [&mailID](const Unsettled_Claim& claim) {
    return claim.mail.mailID == mailID;
  };
  auto unsettled = std::find_if(unsettled_.begin(), unsettled_.end(), same_mail);
  // A claim left unsettled reuses its stored request id; otherwise a new one is made. The id is
  // copied, so it stays valid when unsettled_ changes during the wait.
  const std::string id =
      unsettled != unsettled_.end() ? unsettled->requestId : ServerConnectHelper::NewRequestId();
  // The reward is credited in memory once the answer is read; saves made meanwhile wait for it.
  Firebase_Manager* db = Firebase_Manager::inst.Get();
  if (db) db->HoldGrantSaves();
  // Looks the manager up again, because the one that was held may be gone after the wait. Each
  // path out of the routine past the hold calls this once if a hold was taken.
  const auto release = [] {
    if (Firebase_Manager* saves = Firebase_Manager::inst.Get()) saves->ReleaseGrantSaves();
  };
  auto reply = std::make_shared<std::optional<Reply>>();
  auto lost = std::make_shared<bool>(false);
  auto heard = [reply, lost](const platform::HttpResponse& response) {
    *lost = response.NetworkError();
    *reply = Reply{response.Ok(), response.body};
  };
  ServerConnectHelper::SendRetrying(
      ServerConnectHelper::inst(world()).WebRequest_MAIL_GETITEM(mailID, id),
      ServerConnectHelper::kGrantAttempts, std::move(heard));
  const auto answered = [reply] { return reply->has_value(); };
  co_await engine::Until(answered);
  std::erase(claiming_, mailID);
  // Searched again because other claims may have changed unsettled_ during the wait, which would
  // leave the earlier iterator invalid. A repeat that is lost again keeps its existing record and
  // id.
  unsettled = std::find_if(unsettled_.begin(), unsettled_.end(), same_mail);
  if (!*lost && unsettled != unsettled_.end()) unsettled_.erase(unsettled);
  if (*lost && unsettled == unsettled_.end()) {
    const auto listed = std::find_if(Mail_List.begin(), Mail_List.end(),
                                     [&](const Mail_Item& mail) { return mail.mailID == mailID; });
    if (listed != Mail_List.end()) unsettled_.push_back({*listed, id});
  }
  const std::optional<RewardGrantReply> grant =
      (*reply)->ok ? ServerConnectHelper::ReadRewardGrant((*reply)->body) : std::nullopt;
  // Covers both a failed request and a body that gives no grant. The mail stays in Mail_List, and
  // failed runs before the saves are released.
  if (!grant) {
    if ((*reply)->ok) engine::log::warn("the mail claim reply was not readable");
    if (failed) failed();
    if (db) release();
    co_return;
  }
  // The mail leaves the list before success runs, so a redraw in the callback no longer shows it.
  // The saves are released only after the callback has had the rewards.
  RemoveMailItem(mailID);
  if (success) success(grant->result);
  if (db) release();
}
