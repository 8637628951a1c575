/*
 * Builds the form posts for the web service and reads two kinds of reply, rank lists and reward
 * grants. inst() finds or makes the helper, whose constructor fixes the addresses from
 * OnlineSettings. The WebRequest_ methods only return a request, with the player id of that
 * moment; Send or SendRetrying passes it on to Firebase_Manager. A reply body can then go to
 * ReadRankReply or ReadRewardGrant, which return none when its basic shape is wrong.
 */
#include "online/ServerConnectHelper.h"

#include <charconv>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/JsonNumber.h"
#include "core/records/Nickname_Rules.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineSettings.h"
#include "platform/Device.h"

using nlohmann::json;

namespace {
// A board holds at most 100 entries of a short name, a deck of five and a time: some 20 KB. A
// reply many times that size is no board, and is refused before it is parsed.
constexpr size_t kMaxRankReplyBytes = 256 << 10;
constexpr size_t kMaxRankers = 100;
}  // namespace

engine::Handle<ServerConnectHelper> ServerConnectHelper::_instance;

namespace {

// A member that must be a number, truncated to an integer; one outside the int range is as
// malformed as one that is missing.
bool Int(const json& object, const char* key, int& out) {
  const auto it = object.find(key);
  if (it == object.end()) return false;
  const std::optional<int> number = core::WholeNumber(*it);
  if (!number) return false;
  out = *number;
  return true;
}

// Rank replies may carry numbers as numeric text, as the game's own rank write sends a deck.
bool RankInt(const json& object, const char* key, int& out) {
  if (Int(object, key, out)) return true;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return false;
  const std::string& text = it->get_ref<const std::string&>();
  // The text must be a number to its last character: "42" passes, while "42a" stops early and an
  // empty text gives an error. A leading space or plus sign fails as well.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Refuses only an entry that is no object. A missing rank, time or name leaves that field at its
// default and keeps the row, whereas a card lacking index or level is dropped, so the cards after
// it move up a place.
std::optional<Rank_Data> ReadRank(const json& entry) {
  if (!entry.is_object()) return std::nullopt;
  Rank_Data rank;
  RankInt(entry, "rank", rank.rank);
  RankInt(entry, "time", rank.time);
  // A name is clipped to what a name may be, so a row never lays out more than fits it.
  if (auto name = entry.find("name"); name != entry.end() && name->is_string())
    rank.name = ClipNickname(name->get_ref<const std::string&>());
  if (auto deck = entry.find("deck"); deck != entry.end() && deck->is_array())
    for (const auto& card : *deck) {
      RankDeck_Info info;
      if (card.is_object() && RankInt(card, "index", info.index) &&
          RankInt(card, "level", info.level))
        rank.deck.push_back(info);
    }
  return rank;
}

}  // namespace

// Tries the remembered handle, then a helper already in the world, then an object of the right
// name, made if need be, which gets a new component. A remembered helper that is being destroyed
// is passed over, since its reference would soon be dead.
ServerConnectHelper& ServerConnectHelper::inst(engine::World& world) {
  if (ServerConnectHelper* helper = _instance.Get(); helper && !helper->object().Destroying())
    return *helper;
  if (auto* found = world.FindComponent<ServerConnectHelper>()) return *(_instance = found);
  engine::Object* object = world.FindObject("ServerConnectHelper");
  if (!object) object = &world.CreateObject("ServerConnectHelper");
  return object->AddComponent<ServerConnectHelper>();
}

// The addresses are put together once, so SetOnlineSettings has to run before the helper is made;
// Database() in contrast asks the settings at each call. No slash is added between base and path,
// so web_api_base must end in one.
ServerConnectHelper::ServerConnectHelper() {
  const auto& settings = OnlineSettings();
  const std::string api = settings.web_api_base + "api/v1/";
  API_URL_PROVIDE_CARDLEVELUP = api + "upgrade/card";
  API_URL_PROVIDE_BOX = api + "purchases/box";
  API_URL_PROVIDE_RANKWRITE = api + "rank/write";
  API_URL_PROVIDE_RANKREAD = api + "rank/read";
  API_URL_PROVIDE_MAIL_LIST = api + "mail/list";
  API_URL_PROVIDE_MAIL_GETITEM = api + "mail/getItem";
  API_URL_PROVIDE_REWARD_DAILY = api + "reward/daily";
  API_URL_PROVIDE_STORE = api + "purchases/store";
  API_URL_PROVIDE_NAMECHANGE = api + "rank/updateName";
  GAME_ID = settings.game_id;
}

void ServerConnectHelper::OnCreated() {
  if (!_instance) _instance = this;
}

// Clears the handle only if it refers to this helper, so the end of a second one leaves the first
// in use.
void ServerConnectHelper::OnDestroyed() {
  if (_instance.Get() == this) _instance.Reset();
}

std::string ServerConnectHelper::Database() {
  return OnlineSettings().database.user;
}

std::string ServerConnectHelper::PlayerId() {
  const Player_Manager* player = Player_Manager::inst.Get();
  return player ? player->UserID.Uid : std::string();
}

platform::HttpRequest ServerConnectHelper::Post(const std::string& url,
                                                const Fields& fields) const {
  return {"POST",
          url,
          {{"Content-Type", "application/x-www-form-urlencoded"}},
          platform::FormEncode(fields)};
}

platform::HttpRequest ServerConnectHelper::WebRequest_CARD(int cardType,
                                                           const std::string& requestId) const {
  Fields fields = {
      {"database", Database()}, {"playerId", PlayerId()}, {"cardType", std::to_string(cardType)}};
  // An empty id is left out rather than sent as an empty field; the box, mail item and daily
  // reward requests do the same.
  if (!requestId.empty()) fields.emplace_back("requestId", requestId);
  return Post(API_URL_PROVIDE_CARDLEVELUP, fields);
}

platform::HttpRequest ServerConnectHelper::WebRequest_BOX(int boxType, int tokenType,
                                                          int tokenAmount,
                                                          const std::string& requestId,
                                                          const std::string& adReward) const {
  Fields fields = {{"database", Database()},
                   {"playerId", PlayerId()},
                   {"gameId", std::to_string(GAME_ID)},
                   {"version", Data_Manager::GetServerAppVersion()},
                   {"boxId", std::to_string(boxType)},
                   {"tokenType", std::to_string(tokenType)},
                   {"tokenAmount", std::to_string(tokenAmount)}};
  if (!requestId.empty()) fields.emplace_back("requestId", requestId);
  if (!adReward.empty()) fields.emplace_back("adReward", adReward);
  return Post(API_URL_PROVIDE_BOX, fields);
}

// Writes the selected deck as JSON text with its numbers in quotes, a form RankInt accepts. Five
// slots are written even for a short deck. Each turn leaves the level's quote open for the next
// turn or the last line to close: index 4, level 3 and then index 7 begin as
// [{"index":"4","level":"3" },{"index":"7".
std::string ServerConnectHelper::RankDeckText() {
  const Player_Manager* player = Player_Manager::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  const std::vector<int>* deck = player ? player->SelectedDeck() : nullptr;
  std::string text = "[{\"index\":\"";
  for (int slot = 0; slot < 5; ++slot) {
    if (slot > 0) text += "\" },{\"index\":\"";
    const int type = deck && slot < static_cast<int>(deck->size()) ? (*deck)[slot] : -1;
    const int index = data ? data->FindTowerDevelopIdx(static_cast<Tower_Type>(type)) : -1;
    // An index outside UserCard, such as the -1 used when there is no Data_Manager, is sent with
    // level 0.
    const int level = player && index >= 0 && index < static_cast<int>(player->UserCard.size())
                          ? player->UserCard[static_cast<size_t>(index)].Level
                          : 0;
    text += std::to_string(index) + "\",\"level\":\"" + std::to_string(level);
  }
  return text + "\" }]";
}

platform::HttpRequest ServerConnectHelper::WebRequest_RANKWIRTE(int leaguetype, int part,
                                                                int time) const {
  return Post(API_URL_PROVIDE_RANKWRITE, {{"database", Database()},
                                          {"playerId", PlayerId()},
                                          {"leagueType", std::to_string(leaguetype)},
                                          {"leaguePart", std::to_string(part)},
                                          {"deck", RankDeckText()},
                                          {"time", std::to_string(time)}});
}

platform::HttpRequest ServerConnectHelper::WebRequest_RANKREAD(int leaguetype, int part) const {
  return Post(API_URL_PROVIDE_RANKREAD, {{"playerId", PlayerId()},
                                         {"leagueType", std::to_string(leaguetype)},
                                         {"leaguePart", std::to_string(part)}});
}

platform::HttpRequest ServerConnectHelper::WebRequest_MAIL_READ() const {
  return Post(API_URL_PROVIDE_MAIL_LIST, {{"playerId", PlayerId()}});
}

platform::HttpRequest ServerConnectHelper::WebRequest_MAIL_GETITEM(
    const std::string& mailID, const std::string& requestId) const {
  Fields fields = {{"database", Database()}, {"playerId", PlayerId()}, {"mailUid", mailID}};
  if (!requestId.empty()) fields.emplace_back("requestId", requestId);
  return Post(API_URL_PROVIDE_MAIL_GETITEM, fields);
}

platform::HttpRequest ServerConnectHelper::WebRequest_REWARD_DAILY(
    const std::string& requestId) const {
  Fields fields = {{"database", Database()}, {"playerId", PlayerId()}};
  if (!requestId.empty()) fields.emplace_back("requestId", requestId);
  return Post(API_URL_PROVIDE_REWARD_DAILY, fields);
}

platform::HttpRequest ServerConnectHelper::WebRequest_UPDATE_NAME() const {
  return Post(API_URL_PROVIDE_NAMECHANGE, {{"database", Database()}, {"playerId", PlayerId()}});
}

// A negative offer means none and leaves the field out, while 0 is sent. recordLoad is added only
// when a Player_Manager exists.
platform::HttpRequest ServerConnectHelper::WebRequest_STORE(const std::string& productId,
                                                            const std::string& receipt,
                                                            int offer) const {
  Fields fields = {{"playerId", PlayerId()}, {"productId", productId}, {"receipt", receipt}};
  if (offer >= 0) fields.emplace_back("offer", std::to_string(offer));
  if (const Player_Manager* player = Player_Manager::inst.Get())
    fields.emplace_back("recordLoad", player->RecordLoad());
  return Post(API_URL_PROVIDE_STORE, fields);
}

// When there is no Firebase_Manager, done still runs, with an error text and before Send returns,
// so a caller must have its own state ready before it calls.
void ServerConnectHelper::Send(platform::HttpRequest request,
                               std::function<void(const platform::HttpResponse&)> done) {
  if (Firebase_Manager* db = Firebase_Manager::inst.Get())
    return db->SendWebRequest(std::move(request), std::move(done));
  platform::HttpResponse none;
  none.error = "the database layer is not running";
  done(none);
}

// Here attempts counts all sends, the first included: 3 allows two repeats, and 1 or less means a
// single send. Only a NetworkError leads to another try, started from the callback without a
// pause; other responses go straight to done.
void ServerConnectHelper::SendRetrying(platform::HttpRequest request, int attempts,
                                       std::function<void(const platform::HttpResponse&)> done) {
  // The request itself is moved into Send, so a copy is kept for the repeats. It has the same
  // body, so a requestId in it stays the same on each try.
  auto again = std::make_shared<const platform::HttpRequest>(request);
  auto heard = [again, attempts,
                done = std::move(done)](const platform::HttpResponse& response) mutable {
    if (response.NetworkError() && attempts > 1)
      return SendRetrying(*again, attempts - 1, std::move(done));
    done(response);
  };
  Send(std::move(request), std::move(heard));
}

std::string ServerConnectHelper::NewRequestId() {
  return platform::RandomHex(16);
}

std::optional<Rank_Data_List> ServerConnectHelper::ReadRankReply(const std::string& body) {
  if (body.size() > kMaxRankReplyBytes) return std::nullopt;
  // With exceptions turned off, bad JSON gives a discarded value that fails is_object(). The
  // contains() tests must come before the indexing, because a const json may not be indexed with a
  // missing key.
  const json reply = json::parse(body, nullptr, false);
  if (!reply.is_object() || !reply.contains("rankers") || !reply.contains("myRank") ||
      !reply["rankers"].is_array())
    return std::nullopt;
  Rank_Data_List list;
  for (const auto& entry : reply["rankers"]) {
    // Counts the rows kept, not the entries seen: 3 refused entries among 103 still leave 100
    // rows.
    if (list.rankers.size() == kMaxRankers) break;
    if (auto rank = ReadRank(entry)) list.rankers.push_back(*rank);
  }
  // The player's own row is required: if it is no object the whole reply is refused, where a bad
  // ranker costs only its own row.
  auto mine = ReadRank(reply["myRank"]);
  if (!mine) return std::nullopt;
  list.myRank = *mine;
  return list;
}

// The result array must be there but may be empty, which gives a grant without rewards and not
// none. An entry lacking a numeric type or count is skipped and the others are kept.
std::optional<RewardGrantReply> ServerConnectHelper::ReadRewardGrant(const std::string& body) {
  const json reply = json::parse(body, nullptr, false);
  if (!reply.is_object() || !reply.contains("result") || !reply["result"].is_array())
    return std::nullopt;
  RewardGrantReply grant;
  for (const auto& entry : reply["result"]) {
    ProductTypeRewardData reward;
    if (entry.is_object() && Int(entry, "type", reward.type) && Int(entry, "count", reward.amount))
      grant.result.push_back(reward);
  }
  // Both index and time are optional: one that is missing or of the wrong kind keeps its default,
  // and the grant is still returned.
  int index = 0;
  if (Int(reply, "index", index)) grant.index = index;
  if (auto time = reply.find("time"); time != reply.end() && time->is_string()) grant.time = *time;
  return grant;
}
