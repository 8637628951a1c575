/*
 * Talks to the game's database and sign-in server over HTTP and turns each answer into an
 * operation that routines can wait on. A sign-in stores an account id and a token, which later
 * requests carry; reads pass parsed JSON to fields, to the profile or to the receiver hooks. Saves
 * collect changed fields of the profile and send them as one partial update, or hold them back
 * while grant saves are on hold. Initalilze_Firebase has to run first, since it fills the
 * addresses and creates the client. After the last-login write, OnFrame attaches two event streams
 * that report another sign-in and league changes.
 */
#include "online/Firebase_Manager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "core/JsonNumber.h"
#include "core/ServerTime.h"
#include "data/Player_Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "online/OnlineSettings.h"
#include "platform/AtomicFile.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/HttpEventStream.h"
#include "platform/HttpSystem.h"

using nlohmann::json;

engine::Handle<Firebase_Manager> Firebase_Manager::inst;
std::string Firebase_Manager::DB_Tower, Firebase_Manager::DB_User, Firebase_Manager::DB_Version,
    Firebase_Manager::DB_State, Firebase_Manager::DB_StageRank, Firebase_Manager::DB_League,
    Firebase_Manager::DB_Common;
Firebase_Manager::Receivers Firebase_Manager::receivers;

namespace {

// Attempts of one counter increment before it gives up under contention.
constexpr int kIncrementAttempts = 8;

// The server on this machine that holds every database instance, as the game's own server
// does: its base address, else empty. It may listen on another port at the next run.
std::string OneServerOnThisMachine(const platform::Settings& settings) {
  // A base on another host, or a single database address outside the base, gives an empty result.
  // Only when all seven addresses start with the base may kept writes be moved to a new port
  // together.
  const std::string& base = settings.web_api_base;
  if (base.rfind("http://127.0.0.1:", 0) != 0) return {};
  const auto& db = settings.database;
  for (const std::string* address :
       {&db.card_table, &db.user, &db.version, &db.state, &db.stage_rank, &db.league, &db.common})
    if (address->rfind(base, 0) != 0) return {};
  return base;
}

// For answers known without a request. Such an operation is born done and was never counted by
// Issue, so pending_ and the shared status word stay untouched.
FirebaseOp Finished(FirebaseStatus status) {
  auto op = std::make_shared<FirebaseOperation>();
  op->status = status;
  return op;
}

json ParseBody(const std::string& body) {
  // With exceptions switched off, broken text comes back as a discarded value, which the callers
  // have to test for.
  return json::parse(body, nullptr, false);
}

// A node's children as a list in ascending key order (numeric keys by number), as the stored
// lists come back either as arrays or, when sparse, as objects keyed by index.
std::optional<json> Children(const json& node) {
  // An absent node is an empty list, whereas a plain value such as a string or a number gives
  // nullopt, so callers can tell "nothing stored" from "not a list".
  json list = json::array();
  if (node.is_null()) return list;
  if (node.is_array()) {
    // Holes in an array are dropped, so [null, a, b] becomes [a, b] and a position in the result
    // need not be the stored index.
    for (const auto& child : node)
      if (!child.is_null()) list.push_back(child);
    return list;
  }
  if (!node.is_object()) return std::nullopt;
  std::vector<std::pair<std::string, const json*>> keyed;
  for (const auto& [key, child] : node.items()) keyed.emplace_back(key, &child);
  // Fewer than ten digits means at most 999999999, which fits an int, so the stoi calls in the
  // sort cannot overflow.
  auto numeric = [](const std::string& key) {
    return !key.empty() && key.size() < 10 && std::all_of(key.begin(), key.end(), ::isdigit);
  };
  // Number keys come first in numeric order, then the rest as text: the keys "10", "x" and "2"
  // come out as "2", "10", "x". Plain text order would put "10" before "2".
  std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
    const bool na = numeric(a.first), nb = numeric(b.first);
    if (na && nb) return std::stoi(a.first) < std::stoi(b.first);
    return na != nb ? na : a.first < b.first;
  });
  for (const auto& [key, child] : keyed) list.push_back(*child);
  return list;
}

std::string TimeNow(engine::World& world) {
  // The server clock is preferred; the world's own clock stands in while no ServerTime object
  // exists.
  if (ServerTime* time = ServerTime::inst.Get()) return time->NowToString();
  return core::FormatTimeText(std::chrono::system_clock::to_time_t(world.clock().Now()));
}

}  // namespace

Firebase_Manager::Firebase_Manager() = default;
Firebase_Manager::~Firebase_Manager() = default;

void Firebase_Manager::OnCreated() {
  // An object that does not get the singleton place stays unopened: it has no client, and Send
  // answers its requests with an error.
  if (!engine::ClaimPersistentSingleton(inst, *this)) return;
  Initalilze_Firebase();
}

void Firebase_Manager::Initalilze_Firebase() {
  // A second call would replace client_ along with the requests it still holds.
  if (CheckInit) return;
  const auto& db = OnlineSettings().database;
  DB_Tower = db.card_table;
  DB_User = db.user;
  DB_Version = db.version;
  DB_State = db.state;
  DB_StageRank = db.stage_rank;
  DB_League = db.league;
  DB_Common = db.common;
  client_ = std::make_unique<platform::HttpClient>(platform::HttpSystem::Of(world()).http());
  // Writes kept while the server was out of reach outlive a run that is killed; they follow
  // the game's own server to the port it has in this run.
  if (const auto& folder = OnlineDataFolder(); !folder.empty())
    client_->KeepIn(folder / "kept-writes.json", OneServerOnThisMachine(OnlineSettings()));
  CheckInit = true;
  status = FirebaseStatus::COMPLETED;
}

// ---- operations and the status word ------------------------------------------------------

FirebaseOp Firebase_Manager::Issue() {
  // Counts the operation as pending, so each one issued here has to reach Finish once, or the
  // shared word stays at WAITING.
  ++pending_;
  status = FirebaseStatus::WAITING;
  return std::make_shared<FirebaseOperation>();
}

void Firebase_Manager::Finish(const FirebaseOp& op, FirebaseStatus result) {
  // A second result for the same operation is ignored; otherwise pending_ would drop twice and the
  // shared word would leave WAITING too early.
  if (op->Done()) return;
  op->status = result;
  --pending_;
  // The shared word shows a result only when nothing is pending, and then the last one. If two are
  // open and the first completes, it stays WAITING; if the second then faults, it becomes FAULTED.
  status = pending_ > 0 ? FirebaseStatus::WAITING : result;
}

size_t Firebase_Manager::PendingRequests() const {
  // Held updates have not reached the client yet, so they are added to its own count.
  return (client_ ? client_->Pending() : 0) + held_.size();
}

void Firebase_Manager::Send(platform::HttpRequest request,
                            std::function<void(const platform::HttpResponse&)> done) {
  // Without a client `done` runs before Send returns, so an operation can already be finished when
  // its caller receives it.
  if (!client_) {
    platform::HttpResponse none;
    none.error = "the database is not open";
    return done(none);
  }
  client_->Send(std::move(request),
                [this, done = std::move(done)](const platform::HttpResponse& response) {
                  // Trouble is reported before `done` ends the operation. A routine waiting on it
                  // therefore finds the trouble already noted, and StopChain can leave out the
                  // connection popup.
                  if (const auto trouble = Storage_Trouble::Of(response)) ReportTrouble(*trouble);
                  done(response);
                });
}

void Firebase_Manager::ReportTrouble(const Storage_Trouble& trouble) {
  engine::log::error("the server cannot keep the game: {}", trouble.reason);
  trouble_seen_ = true;
  if (receivers.storage_trouble) receivers.storage_trouble(trouble);
}

platform::HttpRequest Firebase_Manager::Authorised(std::string method, std::string url,
                                                   std::string body) {
  platform::HttpRequest request(std::move(method), std::move(url), {}, std::move(body));
  // The token is read when the request is built, so a request prepared before a new sign-in goes
  // out with the old one.
  if (!token_.empty()) request.headers.emplace_back("Authorization", "Bearer " + token_);
  if (!request.body.empty()) request.headers.emplace_back("Content-Type", "application/json");
  return request;
}

void Firebase_Manager::SendWebRequest(platform::HttpRequest request,
                                      std::function<void(const platform::HttpResponse&)> done) {
  if (!token_.empty()) request.headers.emplace_back("Authorization", "Bearer " + token_);
  Send(std::move(request), std::move(done));
}

bool Firebase_Manager::FlushPendingWrites(double seconds) {
  // Setting the count to 1 lets one release open every nested hold, so held updates reach the
  // client before it is flushed. The releases that still belong to those holds then find 0 and do
  // nothing.
  if (holds_ > 0) {
    holds_ = 1;
    ReleaseGrantSaves();
  }
  return !client_ || client_->Flush(seconds);
}

bool Firebase_Manager::SignedIn() const {
  const Player_Manager* player = Player_Manager::inst.Get();
  // Both ids have to be set: one is the session's, the other belongs to the profile whose path
  // UserPath builds. The null test also lets the save functions use Player_Manager::inst directly
  // after this check.
  return !uid_.empty() && player && !player->UserID.Uid.empty();
}

std::string Firebase_Manager::UserPath() const {
  const Player_Manager* player = Player_Manager::inst.Get();
  return "/User_Info/" + (player ? player->UserID.Uid : uid_);
}

// ---- sign-in -----------------------------------------------------------------------------

std::filesystem::path Firebase_Manager::SessionFile() {
  const auto& folder = OnlineDataFolder();
  // Without a data folder the path is empty, which means no sign-in is kept: TakeSession skips the
  // write and ReadKeptSession finds nothing.
  return folder.empty() ? std::filesystem::path() : folder / "session.json";
}

std::filesystem::path Firebase_Manager::SetAsideSessionFile() {
  const auto file = SessionFile();
  return file.empty() ? file : std::filesystem::path(file.string() + ".damaged");
}

// Tells three cases apart: no file (`found` is false), a whole sign-in, and a damaged one. A
// damaged one may still carry a usable token, so callers test `token` apart from `damaged`.
Firebase_Manager::KeptSession Firebase_Manager::ReadKeptSession(const std::filesystem::path& file) {
  KeptSession kept;
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return kept;
  kept.found = true;
  std::ifstream in(file, std::ios::binary);
  std::stringstream contents;
  contents << in.rdbuf();
  const std::string text = contents.str();
  const json stored = ParseBody(text);
  const auto member = [&stored](const char* key) {
    // A missing member, one of another type and text that did not parse all read as an empty
    // string.
    return stored.is_object() && stored.value(key, json()).is_string()
               ? stored[key].get<std::string>()
               : std::string();
  };
  kept.uid = member("uid");
  kept.token = member("token");
  kept.damaged = kept.uid.empty() || kept.token.empty();
  // The search below is only for text that is not valid JSON. A file that parses but has no token
  // has nothing more to give.
  if (!kept.token.empty() || !stored.is_discarded()) return kept;
  // Damage elsewhere in the file may leave the token whole, and the token alone names the
  // account: take the text of the first string after its key.
  static constexpr std::string_view kKey = "\"token\"";
  // Finds the key, a colon, then a quoted string, with blanks allowed between them. A file that
  // lost only its closing brace, {"uid":"a","token":"t1", does not parse, yet this yields t1;
  // `uid` stays empty and `damaged` stays true.
  const size_t key = text.find(kKey);
  if (key == std::string::npos) return kept;
  size_t at = text.find_first_not_of(" \t\r\n", key + kKey.size());
  if (at == std::string::npos || text[at] != ':') return kept;
  at = text.find_first_not_of(" \t\r\n", at + 1);
  if (at == std::string::npos || text[at] != '"') return kept;
  const size_t close = text.find('"', at + 1);
  if (close == std::string::npos) return kept;
  const std::string token = text.substr(at + 1, close - at - 1);
  // The token goes into a request header, so text with any other character, such as a line break
  // or a backslash, is not taken.
  const bool plain = !token.empty() && std::all_of(token.begin(), token.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
  });
  if (plain) kept.token = token;
  return kept;
}

void Firebase_Manager::SetSessionAside() {
  // A copy: the file itself stays until a sign-in the player agreed to replaces it, so that a
  // run that ends first finds it again.
  std::error_code ec;
  std::filesystem::copy_file(SessionFile(), SetAsideSessionFile(),
                             std::filesystem::copy_options::overwrite_existing, ec);
  // It may still hold the token: as private as the file it came from.
  if (!ec)
    std::filesystem::permissions(
        SetAsideSessionFile(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
        std::filesystem::perm_options::replace, ec);
  if (ec)
    engine::log::warn("the damaged sign-in could not be set aside: {}", ec.message());
  else
    engine::log::warn("the sign-in kept in {} cannot be used; a copy is in {}",
                      SessionFile().string(), SetAsideSessionFile().string());
}

bool Firebase_Manager::FlushSessionFile() {
  return session_writer_.Flush();
}

void Firebase_Manager::TakeSession(const std::string& uid, const std::string& token) {
  // Memory is set first, so the player is signed in for this run even if the file cannot be
  // written.
  uid_ = uid;
  token_ = token;
  if (auto file = SessionFile(); !file.empty()) {
    // The job owns its copies of the path and the text, so a later sign-in cannot change what an
    // earlier job writes.
    session_writer_.Queue(
        [file = std::move(file), contents = json{{"uid", uid}, {"token", token}}.dump()] {
          std::error_code ec;
          std::filesystem::create_directories(file.parent_path(), ec);
          if (!platform::WriteFileAtomically(file, contents)) {
            engine::log::warn("the sign-in could not be kept in {}", file.string());
            return false;
          }
          // The file holds the token, so only its owner may read or write it.
          std::filesystem::permissions(
              file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
              std::filesystem::perm_options::replace, ec);
          return !ec;
        });
  }
  // Keeps the profile's id in step with uid_: updates are sent under the profile's id, while reads
  // and the whole-record write use uid_.
  if (Player_Manager* player = Player_Manager::inst.Get()) player->SetUid(uid);
  // A new sign-in watches its own record: the old listeners would report a false duplicate.
  DisableEvent();
  // The next report of the login time will be this sign-in's own, so it must count as the first
  // one again.
  CheckLastTime = false;
}

// Sends a sign-in request and finishes `op` with its outcome. The session changes only when the
// answer holds both a uid and a token as strings; any other answer leaves memory and file as they
// were.
void Firebase_Manager::SignInWith(platform::HttpRequest request, FirebaseOp op) {
  Send(std::move(request), [this, op](const platform::HttpResponse& response) {
    const json body = ParseBody(response.body);
    if (!response.Ok() || !body.is_object() || !body.value("uid", json()).is_string() ||
        !body.value("token", json()).is_string()) {
      engine::log::warn("sign-in failed ({})",
                        response.NetworkError() ? response.error : std::to_string(response.status));
      return Finish(op, FirebaseStatus::FAULTED);
    }
    TakeSession(body["uid"], body["token"]);
    Finish(op, FirebaseStatus::COMPLETED);
  });
}

// Tries the kept token before asking for a new account, since a new guest starts without the old
// record. A valid token brings the account back, a server out of reach fails and keeps the file,
// and a refused token needs the player's consent. Without a kept file the new account is requested
// directly.
FirebaseOp Firebase_Manager::Signin_Anonymity() {
  // Someone is signed in already; a second request could replace their account.
  if (!uid_.empty()) return Finished(FirebaseStatus::COMPLETED);
  const std::string anonymous = OnlineSettings().web_api_base + "auth/v1/anonymous";
  FirebaseOp op = Issue();
  session_unusable_ = false;
  // The guest of an earlier run comes back to the same account while its sign-in holds.
  FlushSessionFile();  // a sign-in still being written is the one to read
  const KeptSession kept = ReadKeptSession(SessionFile());
  // The copy is made even when a token was recovered, because a successful sign-in rewrites the
  // file.
  if (kept.damaged) SetSessionAside();
  if (kept.token.empty()) {
    // A file that names no account any more would be replaced by a new one: the player says.
    if (kept.found && !new_guest_allowed_) {
      session_unusable_ = true;
      Finish(op, FirebaseStatus::FAULTED);
      return op;
    }
    SignInWith({"POST", anonymous}, op);
    return op;
  }
  Send({"GET",
        OnlineSettings().web_api_base + "auth/v1/session",
        {{"Authorization", "Bearer " + kept.token}}},
       [this, op, anonymous, token = kept.token](const platform::HttpResponse& response) {
         const json body = ParseBody(response.body);
         // The token is what proves the account; the server names it, whatever the file said.
         if (response.Ok() && body.is_object() && body.value("uid", json()).is_string() &&
             !body["uid"].get_ref<const std::string&>().empty()) {
           // Writing the session again also repairs a file whose uid was lost, as the uid now
           // comes from the server.
           TakeSession(body["uid"], token);
           return Finish(op, FirebaseStatus::COMPLETED);
         }
         // No connection or a server error, 503 for example, says nothing about the token. The
         // operation fails with the kept file untouched, and no new account is made.
         if (response.NetworkError() || response.status >= 500)
           return Finish(op, FirebaseStatus::FAULTED);
         // The server answered and did not accept the token, as with a 401. Until AllowNewGuest
         // was called, this ends with session_unusable_ set, which the sign-in chain turns into
         // its question.
         if (!new_guest_allowed_) {
           SetSessionAside();
           session_unusable_ = true;
           return Finish(op, FirebaseStatus::FAULTED);
         }
         SignInWith({"POST", anonymous}, op);
       });
  return op;
}

void Firebase_Manager::AllowNewGuest() {
  // Only gives permission. The next Signin_Anonymity still tries a kept token first and asks for a
  // new account when that is refused or missing.
  new_guest_allowed_ = true;
  session_unusable_ = false;
}

FirebaseOp Firebase_Manager::Signin_Google(const std::string& token) {
  // The old session is dropped before the request, so until the answer arrives, or if it fails,
  // SignedIn is false and updates end as CANCELED. The kept file is replaced only on success.
  uid_.clear();
  token_.clear();
  FirebaseOp op = Issue();
  SignInWith({"POST",
              OnlineSettings().web_api_base + "auth/v1/identity",
              {{"Content-Type", "application/json"}},
              json{{"idToken", token}}.dump()},
             op);
  return op;
}

// Unlike Signin_Google, this leaves uid_ and token_ alone until the answer succeeds, so a refused
// link leaves the guest signed in.
FirebaseOp Firebase_Manager::Link_Google(const std::string& token, LinkKeep keep) {
  // An earlier conflict must not be taken for the answer to this request.
  link_conflict_.reset();
  FirebaseOp op = Issue();
  json body = {{"idToken", token}};
  // kAsk adds no "keep" member; the two other choices name the record that stays.
  if (keep == LinkKeep::kThisDevice) body["keep"] = "this";
  if (keep == LinkKeep::kServiceAccount) body["keep"] = "identity";
  // Sent after the saves before it, so the record linked holds them.
  Send(Authorised("POST", OnlineSettings().web_api_base + "auth/v1/link", body.dump()),
       [this, op](const platform::HttpResponse& response) {
         const json answer = ParseBody(response.body);
         if (response.Ok() && answer.is_object() && answer.value("uid", json()).is_string() &&
             answer.value("token", json()).is_string()) {
           TakeSession(answer["uid"], answer["token"]);
           return Finish(op, FirebaseStatus::COMPLETED);
         }
         // A 409 marked as a conflict is a question, not a plain failure: both summaries are
         // stored for it. The operation ends as FAULTED either way, so link_conflict_ is what
         // tells the two apart.
         if (response.status == 409 && answer.is_object() &&
             answer.value("conflict", json()) == true)
           link_conflict_ = Link_Conflict{ReadAccountSummary(answer.value("this", json())),
                                          ReadAccountSummary(answer.value("identity", json()))};
         else
           engine::log::warn("the account link failed ({})", response.NetworkError()
                                                                 ? response.error
                                                                 : std::to_string(response.status));
         Finish(op, FirebaseStatus::FAULTED);
       });
  return op;
}

// ---- reads -------------------------------------------------------------------------------

FirebaseOp Firebase_Manager::Read(const std::string& url, std::function<bool(const json&)> take,
                                  std::function<void()> on_failure) {
  // `take` returns false for an answer of the wrong shape, which ends the operation as FAULTED. It
  // runs before Finish, so a routine that sees the operation completed also sees the new data.
  FirebaseOp op = Issue();
  Send(Authorised("GET", url), [this, op, take, on_failure](const platform::HttpResponse& r) {
    if (!r.Ok()) {
      // Runs only when the request itself failed. An answer that arrives but cannot be parsed or
      // taken does not call it.
      if (on_failure) on_failure();
      return Finish(op, FirebaseStatus::FAULTED);
    }
    const json value = ParseBody(r.body);
    // A malformed answer changes nothing: the old state stays.
    const bool taken = !value.is_discarded() && take(value);
    if (!taken) engine::log::warn("unexpected database answer from {}", r.status);
    Finish(op, taken ? FirebaseStatus::COMPLETED : FirebaseStatus::FAULTED);
  });
  return op;
}

namespace {
// Hands a list over unless it is empty or not a list; an empty list leaves the old data.
std::function<bool(const json&)> ListTo(
    std::function<void(const json&)> Firebase_Manager::Receivers::*receiver) {
  // The hook is looked up when the answer arrives, not when the read is issued, so one set in
  // between is still called.
  return [receiver](const json& value) {
    const auto list = Children(value);
    if (!list) return false;
    if (!list->empty() && Firebase_Manager::receivers.*receiver)
      (Firebase_Manager::receivers.*receiver)(*list);
    return true;
  };
}
std::function<bool(const json&)> ObjectTo(
    std::function<void(const json&)> Firebase_Manager::Receivers::*receiver) {
  return [receiver](const json& value) {
    // Null means nothing is stored: the read succeeds without calling the hook. Other values that
    // are not objects fail it.
    if (!value.is_object()) return value.is_null();
    if (Firebase_Manager::receivers.*receiver) (Firebase_Manager::receivers.*receiver)(value);
    return true;
  };
}
}  // namespace

FirebaseOp Firebase_Manager::LoadStoreVersion() {
  return Read(
      DB_Version + "version_android",
      [this](const json& value) {
        if (!value.is_string()) return false;
        Server_AppVersion = value;
        return true;
      },
      [this] { Server_AppVersion = "10.0.0"; });
}

FirebaseOp Firebase_Manager::LoadServerSate() {
  return Read(DB_State + "State", [this](const json& value) {
    if (!value.is_object()) return false;
    const json state = value.value("Status", json(0));
    const json message = value.value("MSG", json(""));
    // A state that is no number the game can hold is an unreadable answer, not "closed".
    const std::optional<int> number = state.is_number() ? core::WholeNumber(state) : 0;
    if (!number) return false;
    Server_State = *number;
    ServerNoticeMSG = message.is_string() ? message.get<std::string>() : "";
    return true;
  });
}

FirebaseOp Firebase_Manager::CheckUserInfoData() {
  if (uid_.empty()) {
    // Cleared so that the answer for an earlier account cannot be read as this one's.
    CheckExistence = false;
    return Finished(FirebaseStatus::FAULTED);
  }
  return Read(
      DB_User + "User_Info/" + uid_,
      [this](const json& value) {
        // Existence only means that something is stored at the path; its shape is checked later by
        // LoadUserInfoData.
        CheckExistence = !value.is_null();
        return true;
      },
      [this] { CheckExistence = false; });
}

FirebaseOp Firebase_Manager::LoadUserInfoData() {
  if (uid_.empty()) return Finished(FirebaseStatus::FAULTED);
  return Read(DB_User + "User_Info/" + uid_, [this](const json& value) {
    if (value.is_null()) {
      // Having no record is a valid answer, so the read completes and SnapShotCheck alone carries
      // the news. Callers have to test both.
      SnapShotCheck = false;
      return true;
    }
    if (!value.is_object()) {
      // Not a connection that failed: what is stored cannot be the player's game.
      ReportTrouble({Storage_Trouble::Kind::kDamaged, "the stored record is not an object"});
      return false;
    }
    if (Player_Manager* player = Player_Manager::inst.Get()) {
      // The profile takes the record first; the league hook runs after it and so finds the loaded
      // values.
      player->SetUserInfo(value,
                          receivers.league_season ? receivers.league_season() : std::nullopt);
      if (receivers.league_save_loaded) receivers.league_save_loaded();
    }
    SnapShotCheck = true;
    return true;
  });
}

FirebaseOp Firebase_Manager::LoadCommonData_TowerInfo() {
  return Read(DB_Tower + "Common/Tower_Info", ListTo(&Receivers::tower_info));
}
FirebaseOp Firebase_Manager::LoadCommonData_DailyRewardList() {
  return Read(DB_Common + "DailyReward/", ObjectTo(&Receivers::daily_reward));
}
FirebaseOp Firebase_Manager::LoadCommonData_NoticeList() {
  return Read(DB_Common + "Notice", ListTo(&Receivers::notices));
}
FirebaseOp Firebase_Manager::LoadLeagueData() {
  return Read(DB_League, ObjectTo(&Receivers::league_state));
}
FirebaseOp Firebase_Manager::SetLeagueInfo() {
  return Read(DB_League, ObjectTo(&Receivers::league_info));
}
FirebaseOp Firebase_Manager::LoadStageRank() {
  return Read(DB_StageRank + "Stage", ListTo(&Receivers::stage_rank));
}

// ---- stage counters ----------------------------------------------------------------------

FirebaseOp Firebase_Manager::SaveStageClearCount(int part, int stage) {
  return Increment(fmt::format("Stage/{}/Rank/{}/Clear", part, stage));
}
FirebaseOp Firebase_Manager::SaveStageChallengeCount(int part, int stage) {
  return Increment(fmt::format("Stage/{}/Rank/{}/Challenge", part, stage));
}

// Raises a shared counter without losing other players' increments: it reads the value with its
// etag, then writes value plus one on condition that the etag still matches.
FirebaseOp Firebase_Manager::Increment(const std::string& path) {
  // Counters do not touch the status word.
  auto op = std::make_shared<FirebaseOperation>();
  // Without a token no request is made and the operation comes back already CANCELED.
  if (token_.empty()) {
    op->status = FirebaseStatus::CANCELED;
    return op;
  }
  const std::string url = DB_StageRank + path;
  Send(Authorised("GET", url), [this, url, op](const platform::HttpResponse& r) {
    if (!r.Ok()) {
      // The status is set directly because this operation was never counted by Issue; Finish would
      // lower pending_ for it.
      op->status = FirebaseStatus::FAULTED;
      return;
    }
    IncrementAttempt(url, op, r, 0);
  });
  return op;
}

void Firebase_Manager::IncrementAttempt(const std::string& url, const FirebaseOp& op,
                                        const platform::HttpResponse& seen, int attempt) {
  // A missing counter counts as 0; the write holds only if nobody changed it meanwhile.
  const json current = ParseBody(seen.body);
  // If 41 was read, 42 is written. If someone else wrote 42 first, the server answers 412, and the
  // retry takes the value and etag from that answer to write 43. A value that is not an integer
  // counts as 0.
  const int64_t before = current.is_number_integer() ? current.get<int64_t>() : 0;
  platform::HttpRequest put = Authorised("PUT", url, json(before + 1).dump());
  put.headers.emplace_back("If-Match", std::string(seen.Header("etag")));
  Send(std::move(put), [this, url, op, attempt](const platform::HttpResponse& r) {
    // The first write is attempt 0, so the eighth refusal, at attempt 7, fails the test 8 < 8 and
    // ends as FAULTED.
    if (r.status == 412 && attempt + 1 < kIncrementAttempts)
      return IncrementAttempt(url, op, r, attempt + 1);
    op->status = r.Ok() ? FirebaseStatus::COMPLETED : FirebaseStatus::FAULTED;
  });
}

// ---- writes ------------------------------------------------------------------------------

FirebaseOp Firebase_Manager::UpdateUser(const std::function<void(Pairs&)>& collect,
                                        Apply on_completion) {
  // Nothing is sent, and nothing changes, while nobody is signed in.
  if (!SignedIn()) return Finished(FirebaseStatus::CANCELED);
  // `collect` runs before this function returns, so the update holds the values of this moment. It
  // may use the profile without a null test, because SignedIn has just checked it.
  FirebaseOp op = Issue();
  json fields = json::object();
  collect(fields);
  // Once one update waits, every later one waits behind it, so that none overtakes another.
  bool wait = !held_.empty();
  for (const auto& [path, value] : fields.items()) wait = wait || GrantField(path);
  Update update{fields.dump(), std::move(on_completion), op};
  // Under a hold, a save of /Gold waits, and a later save of /UserID/Guid waits behind it. Had the
  // second come first, it would have gone out at once, as it is no grant field and nothing was
  // waiting.
  if (holds_ > 0 && wait)
    held_.push_back(std::move(update));
  else
    SendUpdate(std::move(update));
  return op;
}

// One PATCH carries all the fields under their full paths, so they change together and the rest of
// the record stays. The account's path is added here, at sending time, not when the fields were
// collected.
void Firebase_Manager::SendUpdate(Update update) {
  const std::string prefix = UserPath();
  json body = json::object();
  const json fields = json::parse(update.fields);
  for (const auto& [path, value] : fields.items()) body[prefix + path] = value;
  platform::HttpRequest request = Authorised("PATCH", DB_User, body.dump());
  // Marks the request as one to keep when there is no connection, so that the save is not lost;
  // reads and sign-ins do not set this.
  request.keep_until_sent = true;
  Send(std::move(request), [this, op = update.op,
                            on_completion = update.on_completion](const platform::HttpResponse& r) {
    op->kept = r.kept;
    // Runs whatever the outcome, and before Finish, so a routine waiting on the operation sees its
    // effect. It is no sign that the server accepted the write.
    if (on_completion) on_completion();
    Finish(op, r.Ok() ? FirebaseStatus::COMPLETED : FirebaseStatus::FAULTED);
  });
}

bool Firebase_Manager::GrantField(std::string_view path) {
  static constexpr std::string_view kFields[] = {"Gold",     "Dia",    "SoulPiece", "BoxKey",
                                                 "UserCard", "Energy", "VIP",       "VVIP"};
  // Only the first part of the path counts and it has to match in full: /BoxKey/2 gives BoxKey and
  // matches, while /UserID/Guid gives UserID and does not.
  if (path.starts_with('/')) path.remove_prefix(1);
  const std::string_view first = path.substr(0, path.find('/'));
  return std::find(std::begin(kFields), std::end(kFields), first) != std::end(kFields);
}

void Firebase_Manager::HoldGrantSaves() {
  // Holds nest: each call needs its own ReleaseGrantSaves, and the waiting updates go out with the
  // last one.
  ++holds_;
}

void Firebase_Manager::ReleaseGrantSaves() {
  // With two holds open, the first release leaves 1 and sends nothing; the second reaches 0 and
  // goes on. A release without a hold returns at once, so the count cannot fall below 0.
  if (holds_ == 0 || --holds_ > 0) return;
  // The list is moved out and emptied before anything is sent, so a save issued during the sending
  // finds no queue to join.
  std::vector<Update> waiting = std::move(held_);
  held_.clear();
  const Player_Manager* player = Player_Manager::inst.Get();
  const json memory = player ? json(static_cast<const core::UserRecord&>(*player)) : json();
  for (Update& update : waiting) {
    json fields = json::parse(update.fields);
    // Grant fields are read again from the profile, so a /Gold collected as 100 goes out as 150 if
    // the profile has reached 150 since. Other fields, and paths the profile does not have, keep
    // the value they were collected with.
    for (auto& [path, value] : fields.items())
      if (GrantField(path))
        if (const json::json_pointer at(path); memory.contains(at)) value = memory.at(at);
    update.fields = fields.dump();
    SendUpdate(std::move(update));
  }
}

// Replaces the whole record with the profile in memory, so the profile has to be complete first;
// Cor_CreateUser sets the defaults before it calls this. It does not wait behind a hold.
FirebaseOp Firebase_Manager::SaveUserData() {
  if (!SignedIn()) return Finished(FirebaseStatus::CANCELED);
  FirebaseOp op = Issue();
  const json record = static_cast<const core::UserRecord&>(*Player_Manager::inst);
  platform::HttpRequest request = Authorised("PUT", DB_User + "User_Info/" + uid_, record.dump());
  request.keep_until_sent = true;
  Send(std::move(request), [this, op](const platform::HttpResponse& r) {
    op->kept = r.kept;
    Finish(op, r.Ok() ? FirebaseStatus::COMPLETED : FirebaseStatus::FAULTED);
  });
  return op;
}

std::string Firebase_Manager::GetAdvertisingIdentifier() const {
  return platform::Device::Instance().AdvertisingIdentifier();
}

FirebaseOp Firebase_Manager::SaveEtc() {
  if (Player_Manager* player = Player_Manager::inst.Get()) {
    // The ids are put in the profile first because SaveLastLogin reads them from there.
    player->UserID.Guid = platform::Device::Instance().DeviceUniqueIdentifier();
    player->UserID.Adid = GetAdvertisingIdentifier();
    player->Time_LastLoginTime = TimeNow(world());
  }
  SaveLastLogin();
  // The caller goes on at once; the listeners start when the write has gone.
  return Finished(FirebaseStatus::COMPLETED);
}

FirebaseOp Firebase_Manager::SaveLastLogin() {
  return UpdateUser(
      [this](Pairs& pairs) {
        const Player_Manager& player = *Player_Manager::inst;
        pairs["/Time_LastLoginTime"] = TimeNow(world());
        pairs["/UserID/Guid"] = player.UserID.Guid;
        pairs["/UserID/Adid"] = player.UserID.Adid;
      },
      [this] { listeners_wanted_ = true; });
}

// ---- listeners ---------------------------------------------------------------------------

void Firebase_Manager::OnFrame() {
  // Attach only once the own last-login write has reached the server (a kept one included),
  // so that its arrival is not mistaken for another device's sign-in.
  if (listeners_wanted_ && client_ && client_->Pending() == 0 && !client_->Offline()) {
    // Cleared first, so the listeners are attached once for each request and not at every frame.
    listeners_wanted_ = false;
    SetEvent();
  }
}

void Firebase_Manager::SetEvent() {
  auto& http = platform::HttpSystem::Of(world()).http();
  auto on_last_login = [this](bool error) {
    // The stream's first report is the value already stored, this device's own login time, and
    // only sets CheckLastTime. The next one means the time was written again, which counts as
    // another sign-in, as does an error. Writing the login time while this listener runs would
    // therefore raise the same alarm.
    if (error || CheckLastTime) {
      if (receivers.duplicate_sign_in) receivers.duplicate_sign_in();
    } else {
      CheckLastTime = true;
    }
  };
  auto is_report = [](const platform::HttpEvent& event) {
    // Other event types, and data that does not parse, are ignored, so they cannot use up the
    // first report.
    return event.type == "put" && !ParseBody(event.data).is_discarded();
  };
  // A running stream is kept, so calling this again opens no second one.
  if (!last_login_listener_ && !uid_.empty()) {
    last_login_listener_ = std::make_unique<platform::HttpEventStream>(
        http, Authorised("GET", DB_User + "User_Info/" + uid_ + "/Time_LastLoginTime"),
        [on_last_login, is_report](const platform::HttpEvent& event) {
          if (is_report(event)) on_last_login(false);
        },
        [on_last_login](int, const std::string&) { on_last_login(true); });
  }
  if (!league_listener_) {
    league_listener_ = std::make_unique<platform::HttpEventStream>(
        http, Authorised("GET", DB_League + "Season/State"),
        [is_report](const platform::HttpEvent& event) {
          if (is_report(event) && receivers.league_changed) receivers.league_changed();
        },
        [](int status, const std::string&) {
          engine::log::warn("the league season listener was refused ({})", status);
        });
  }
}

void Firebase_Manager::DisableEvent() {
  last_login_listener_.reset();
  league_listener_.reset();
  // A start still waiting for its write is cancelled too; otherwise OnFrame would attach the
  // listeners again.
  listeners_wanted_ = false;
}

void Firebase_Manager::OnQuit() {
  CheckLastTime = false;
  // The listeners go before the flush, so no report of a duplicate sign-in arrives while the last
  // writes are being sent.
  DisableEvent();
  constexpr double kQuitFlushSeconds = 3.0;
  // Held grant saves are released and sent in this time too. The count in the message is taken
  // after the attempt, so it names what is still left.
  if (!FlushPendingWrites(kQuitFlushSeconds))
    engine::log::warn("{} writes could not be sent before quitting", PendingRequests());
}
