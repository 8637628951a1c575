/*
 * Routes each HTTP request by its path, after charging it to the caller's rate limit, and answers
 * through the Respond callback. Sign-in goes to the accounts, known endpoints to the web service
 * and database paths to the store. Reads are answered directly; writes are checked as far as the
 * request allows, then submitted as a job that compares them with stored values inside its
 * transaction. Event streams enter by OpenStream, which applies the same limit and read check and
 * caps the open streams. The uid from the verified token decides what a player may touch.
 */
#include "server/Service.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/records/TimeText.h"

namespace server {
namespace {

using nlohmann::json;

constexpr std::string_view kApiRoot = "/api/v1";
constexpr std::string_view kDbRoot = "/db/";
constexpr size_t kMaxUpdatePaths = 4096;

Outcome TextOutcome(int status, std::string text) {
  Outcome outcome;
  outcome.status = status;
  outcome.body = std::move(text);
  outcome.content_type = "text/plain; charset=utf-8";
  return outcome;
}

// A client that asks more often than its bound is told to wait a moment.
Outcome TooMany(std::string_view what = "too many requests; try again in a moment") {
  Outcome outcome = ErrorOutcome(429, what);
  outcome.headers.emplace_back("Retry-After", "1");
  return outcome;
}

// The ETag carries the quotes that HTTP asks for. A client sends it back in If-Match, where
// Unquote strips them before the comparison.
Outcome ValueOutcome(const json& value) {
  Outcome outcome;
  outcome.body = value.dump();
  outcome.headers.emplace_back("ETag", "\"" + ValueETag(value) + "\"");
  return outcome;
}

std::string Unquote(std::string text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    text = text.substr(1, text.size() - 2);
  return text;
}

bool KeysValid(const json& value) {
  if (value.is_object()) {
    for (const auto& [key, child] : value.items())
      if (!IsValidKey(key) || !KeysValid(child)) return false;
  } else if (value.is_array()) {
    for (const auto& child : value)
      if (!KeysValid(child)) return false;
  } else if (value.is_number_float()) {
    const double d = value.get<double>();
    // NaN differs from itself, and infinity minus itself is NaN, so both are refused.
    if (d != d || d - d != 0) return false;
  }
  return true;
}

// Counts the levels below a value: 5 and {} give 0, {"a":1} gives 1 and {"a":{"b":1}} gives 2.
size_t Depth(const json& value) {
  size_t deepest = 0;
  if (value.is_structured())
    for (const auto& child : value) deepest = std::max(deepest, Depth(child) + 1);
  return deepest;
}

// The stage counters, which a player may only raise by one: Stage/<part>/Rank/<stage>/<which>.
bool IsStageCounter(const TreePath& path) {
  // Takes 0 to limit - 1 without a leading zero: for the part, 4 passes while 5 and 04 do not.
  // Each counter so has one spelling, and the bound of two digits keeps std::stoi from
  // overflowing.
  auto small_number = [](const std::string& key, int limit) {
    if (key.empty() || key.size() > 2 || (key.size() > 1 && key[0] == '0')) return false;
    for (const char c : key)
      if (c < '0' || c > '9') return false;
    return std::stoi(key) < limit;
  };
  return path.size() == 5 && path[0] == "Stage" && small_number(path[1], 5) && path[2] == "Rank" &&
         small_number(path[3], 15) && (path[4] == "Clear" || path[4] == "Challenge");
}

// True when one path of the update is another's or an ancestor of it. In sorted order a path's
// descendants follow it directly, so neighbours are all that need comparing.
bool PathsOverlap(const std::vector<std::pair<TreePath, json>>& writes) {
  std::vector<const TreePath*> paths;
  paths.reserve(writes.size());
  for (const auto& write : writes) paths.push_back(&write.first);
  std::sort(paths.begin(), paths.end(),
            [](const TreePath* a, const TreePath* b) { return *a < *b; });
  // Writes to both a and a/b would leave a result that depends on their order; sorted, the two
  // meet here.
  for (size_t i = 1; i < paths.size(); ++i)
    if (IsPrefixOf(*paths[i - 1], *paths[i])) return true;
  return false;
}

// A null or an empty object counts as a removal. An empty list answers true as well, which keeps
// the size check in HandleDatabase from calling front() on a list without entries.
bool OnlyRemoves(const std::vector<std::pair<TreePath, json>>& writes) {
  return std::all_of(writes.begin(), writes.end(), [](const auto& write) {
    return write.second.is_null() || (write.second.is_object() && write.second.empty());
  });
}

// Two keys are the least, so the User_Info node above all the records is nobody's own. The size
// check in HandleDatabase relies on this when it takes the uid from the second key.
bool IsOwnRecordPath(const std::string& uid, const TreePath& path) {
  return path.size() >= 2 && path[0] == "User_Info" && path[1] == uid;
}

}  // namespace

// Answers nothing for a syntax error or for nesting beyond max_depth: with 2, {"a":{"b":1}} passes
// and {"a":{"b":{"c":1}}} does not.
std::optional<json> ParseJsonBody(std::string_view body, size_t max_depth) {
  bool too_deep = false;
  json value = json::parse(
      body,
      [&](int depth, json::parse_event_t, json&) {
        // A value dropped by the callback is not a parse error and would not by itself make the
        // parse fail, hence the flag. Once set, it drops what follows too.
        if (size_t(depth) > max_depth) too_deep = true;
        return !too_deep;
      },
      false);
  if (too_deep || value.is_discarded()) return std::nullopt;
  return value;
}

Service::Service(Store& store, GameTables tables, bool accept_standin_receipts,
                 const PlayerLimits& limits)
    : store_(store),
      accounts_(store),
      web_(store, std::move(tables), accept_standin_receipts),
      limits_(limits),
      requests_(limits.requests_per_second, limits.request_burst),
      signups_(limits.signups_per_second, limits.signup_burst) {}

// The prefixes keep a player id and an address from sharing a bucket. A token that does not verify
// counts against the address.
std::string Service::LimitKey(const HttpRequest& request) {
  if (const auto uid = SignedIn(request)) return "player " + *uid;
  return "address " + request.peer;
}

std::optional<std::string> Service::SignedIn(const HttpRequest& request) {
  constexpr std::string_view kBearer = "Bearer ";
  if (request.authorization.compare(0, kBearer.size(), kBearer) != 0) return std::nullopt;
  return accounts_.Verify(std::string_view(request.authorization).substr(kBearer.size()));
}

void Service::Handle(const HttpRequest& request, Respond respond) {
  const std::string& path = request.path;
  try {
    // Charged before routing, so unknown paths and wrong methods cost a request too.
    if (!requests_.Take(LimitKey(request), SteadySeconds())) return respond(TooMany());
    if (path == kApiRoot || path == std::string(kApiRoot) + "/") {
      if (request.method != "GET") return respond(ErrorOutcome(405, "GET only"));
      return respond(TextOutcome(200, "morvandel"));
    }
    if (path == std::string(kApiRoot) + "/time") {
      if (request.method != "GET") return respond(ErrorOutcome(405, "GET only"));
      return respond(TextOutcome(200, core::FormatTimeText(UnixNow())));
    }
    if (path == "/auth/v1/anonymous") {
      if (request.method != "POST") return respond(ErrorOutcome(405, "POST only"));
      // A new account also spends from a second limiter, keyed by the address alone, so being
      // signed in does not get round it.
      if (!signups_.Take(request.peer, SteadySeconds())) return respond(TooMany());
      return respond(accounts_.SignInAnonymously());
    }
    if (path == "/auth/v1/identity") {
      if (request.method != "POST") return respond(ErrorOutcome(405, "POST only"));
      const auto body = ParseJsonBody(request.body, 2);
      if (!body || !body->is_object() || !body->contains("idToken") ||
          !(*body)["idToken"].is_string())
        return respond(ErrorOutcome(400, "an idToken is needed"));
      return respond(accounts_.SignInWithIdentity((*body)["idToken"].get<std::string>()));
    }
    if (path == "/auth/v1/link") return HandleLink(request, respond);
    if (path == "/auth/v1/session") {
      const auto uid = SignedIn(request);
      if (!uid) return respond(ErrorOutcome(401, "not signed in"));
      return respond(ValueOutcome(json{{"uid", *uid}}));
    }
    if (path.compare(0, kDbRoot.size(), kDbRoot) == 0) return HandleDatabase(request, respond);
    // Tried after the fixed paths, which therefore win over an endpoint of the same name.
    const std::string api_prefix = std::string(kApiRoot) + "/";
    if (path.compare(0, api_prefix.size(), api_prefix) == 0 &&
        web_.Knows(std::string_view(path).substr(api_prefix.size())))
      return HandleWebService(request, std::string_view(path).substr(api_prefix.size()), respond);
    return respond(ErrorOutcome(404, "not found"));
  } catch (const std::exception& e) {
    spdlog::error("request failed: {}", e.what());
    return respond(ErrorOutcome(500, "the request failed"));
  }
}

void Service::HandleLink(const HttpRequest& request, Respond respond) {
  if (request.method != "POST") return respond(ErrorOutcome(405, "POST only"));
  const auto uid = SignedIn(request);
  if (!uid) return respond(ErrorOutcome(401, "not signed in"));
  const auto body = ParseJsonBody(request.body, 2);
  if (!body || !body->is_object() || !body->contains("idToken") || !(*body)["idToken"].is_string())
    return respond(ErrorOutcome(400, "an idToken is needed"));
  const auto keep_field = body->find("keep");
  // A missing "keep" becomes an empty string, which means kAsk. One that is not a string becomes
  // "?", so the next check refuses it instead of taking it for missing.
  const std::string keep = keep_field != body->end() && keep_field->is_string()
                               ? keep_field->get<std::string>()
                               : (keep_field == body->end() ? "" : "?");
  if (keep != "" && keep != "this" && keep != "identity")
    return respond(ErrorOutcome(400, "keep is \"this\" or \"identity\""));
  const auto choice = keep == "this"       ? Accounts::LinkKeep::kThisAccount
                      : keep == "identity" ? Accounts::LinkKeep::kIdentitysAccount
                                           : Accounts::LinkKeep::kAsk;
  respond(accounts_.LinkIdentity(*uid, (*body)["idToken"].get<std::string>(), choice));
}

void Service::HandleWebService(const HttpRequest& request, std::string_view endpoint,
                               Respond respond) {
  if (request.method != "POST") return respond(ErrorOutcome(405, "POST only"));
  const auto uid = SignedIn(request);
  if (!uid) return respond(ErrorOutcome(401, "not signed in"));
  const auto form = ParseForm(request.body);
  if (!form) return respond(ErrorOutcome(400, "the form is malformed"));
  const auto player = form->find("playerId");
  if (player == form->end()) return respond(ErrorOutcome(400, "playerId is needed"));
  // The token says who is asking; playerId must agree with it, and the token's uid is what goes on
  // to the web service.
  if (player->second != *uid) return respond(ErrorOutcome(403, "not this player's sign-in"));
  web_.Handle(endpoint, *form, *uid, std::move(respond));
}

std::optional<Service::DbTarget> Service::ParseDbTarget(const std::string& path, Outcome* refusal) {
  // /db/X/a/b leaves X/a/b here: the instance name is X and the tree path is parsed from /a/b.
  // Without a second slash, as in /db/X, the path is empty and means the root.
  const std::string_view rest = std::string_view(path).substr(kDbRoot.size());
  const size_t slash = rest.find('/');
  const auto instance = InstanceByName(rest.substr(0, slash));
  if (!instance) {
    *refusal = ErrorOutcome(404, "no such database instance");
    return std::nullopt;
  }
  auto tree_path =
      ParseTreePath(slash == std::string_view::npos ? std::string_view() : rest.substr(slash));
  if (!tree_path) {
    *refusal = ErrorOutcome(400, "the path is not valid");
    return std::nullopt;
  }
  return DbTarget{*instance, std::move(*tree_path)};
}

bool Service::MayRead(const std::optional<std::string>& uid, const DbTarget& target) {
  // The version and the state are read before anyone signs in.
  if (target.instance == Instance::Version || target.instance == Instance::State) return true;
  if (!uid) return false;
  if (target.instance == Instance::User) return IsOwnRecordPath(*uid, target.path);
  return true;
}

void Service::HandleDatabase(const HttpRequest& request, Respond respond) {
  Outcome refusal;
  auto target = ParseDbTarget(request.path, &refusal);
  if (!target) return respond(std::move(refusal));
  const auto uid = SignedIn(request);
  const bool signed_in = uid.has_value();
  // A token that was sent but does not verify is refused even for instances open to everyone, so
  // the client learns of it instead of being treated as signed out.
  if (!request.authorization.empty() && !signed_in)
    return respond(ErrorOutcome(401, "the sign-in token is not valid"));

  if (request.method == "GET") {
    if (!MayRead(uid, *target))
      return respond(ErrorOutcome(signed_in ? 403 : 401, "not readable for this player"));
    return respond(ValueOutcome(store_.Read(target->instance, target->path)));
  }
  if (request.method != "PUT" && request.method != "PATCH")
    return respond(ErrorOutcome(405, "GET, PUT or PATCH"));
  if (!signed_in) return respond(ErrorOutcome(401, "not signed in"));

  const auto body = ParseJsonBody(request.body, kMaxTreeDepth);
  if (!body) return respond(ErrorOutcome(400, "the body is not valid JSON"));

  // Every write names (path, value) pairs; all of them must be the player's to write. Who may
  // write is settled first, since the checks of the values cost time in their size.
  std::vector<std::pair<TreePath, json>> writes;
  if (request.method == "PUT") {
    writes.emplace_back(target->path, *body);
  } else {
    if (!body->is_object()) return respond(ErrorOutcome(400, "an update is an object of paths"));
    if (body->size() > kMaxUpdatePaths) return respond(ErrorOutcome(413, "too many paths"));
    for (const auto& [key, value] : body->items()) {
      auto relative = ParseTreePath(key);
      if (!relative) return respond(ErrorOutcome(400, "an update path is not valid"));
      TreePath full = target->path;
      // Update keys are relative to the target: b/c under the target a writes a/b/c.
      full.insert(full.end(), relative->begin(), relative->end());
      writes.emplace_back(std::move(full), value);
    }
  }

  const Instance instance = target->instance;
  const std::string if_match = Unquote(request.if_match);
  if (instance == Instance::User) {
    for (const auto& write : writes)
      if (!IsOwnRecordPath(*uid, write.first))
        return respond(ErrorOutcome(403, "a player writes only their own record"));
  } else if (instance == Instance::StageRank) {
    // Lets through one whole number for one counter, so the job can read the first value as an
    // int64_t. The rise itself is checked there, where the current count is known.
    if (request.method != "PUT" || !IsStageCounter(target->path) || !body->is_number_integer())
      return respond(ErrorOutcome(403, "stage counters only rise by one"));
  } else {
    return respond(ErrorOutcome(403, "this instance is read-only"));
  }

  if (PathsOverlap(writes)) return respond(ErrorOutcome(400, "update paths overlap"));
  for (const auto& [path, value] : writes) {
    if (!KeysValid(value)) return respond(ErrorOutcome(400, "a key or number is not valid"));
    // Path and value must fit together: three keys of path and a value two levels deep make 5.
    if (path.size() + Depth(value) > kMaxTreeDepth)
      return respond(ErrorOutcome(400, "the value is too deep"));
    if (path.empty() && !value.is_object() && !value.is_null())
      return respond(ErrorOutcome(400, "an instance's root holds an object"));
  }

  // The job may run after this handler has returned, so it captures values and no reference to the
  // request or the service.
  store_.Submit(
      [instance, writes = std::move(writes), if_match, record_bytes = limits_.record_bytes,
       counter = instance == Instance::StageRank](Txn& txn) -> Outcome {
        // Comparison and write share one transaction; compared before Submit, the value could have
        // changed by the time the job ran.
        if ((!if_match.empty() || counter) && !writes.empty()) {
          const auto& path = writes.front().first;
          const json current = txn.Get(instance, path);
          if (!if_match.empty() && ValueETag(current) != if_match) {
            // The refusal carries the current value and its ETag, so the client can try again
            // without another read.
            Outcome outcome = ValueOutcome(current);
            outcome.status = 412;
            return outcome;
          }
          if (counter) {
            // A missing counter counts as 0, so its first accepted value is 1. At 7 only 8 is
            // accepted, and of two clients sending 8 the later one finds 8 stored and is refused.
            const int64_t before = current.is_number_integer() ? current.get<int64_t>() : 0;
            if (writes.front().second.get<int64_t>() != before + 1)
              return ErrorOutcome(403, "stage counters only rise by one");
          }
        }
        // The values are put before the size check because RecordWithin has to see the record as
        // the writes leave it. The first path stands for all, since each was found to lie under
        // the same uid.
        for (const auto& [path, value] : writes) txn.Put(instance, path, value);
        // A record may shrink whatever its size, but not grow past the bound.
        if (instance == Instance::User && !OnlyRemoves(writes) &&
            !txn.RecordWithin(writes.front().first[1], record_bytes))
          return ErrorOutcome(413, "the record would be too large");
        // A single write, by PUT or PATCH, answers the value now stored with its ETag, ready for
        // the next If-Match. Several writes, or none, answer just their number.
        if (writes.size() == 1) return ValueOutcome(txn.Get(instance, writes.front().first));
        Outcome outcome;
        outcome.body = R"({"written":)" + std::to_string(writes.size()) + "}";
        return outcome;
      },
      std::move(respond));
}

std::optional<Outcome> Service::OpenStream(const HttpRequest& request,
                                           std::shared_ptr<ListenerSink> sink) {
  if (request.path.compare(0, kDbRoot.size(), kDbRoot) != 0)
    return ErrorOutcome(404, "event streams are for database paths");
  Outcome refusal;
  auto target = ParseDbTarget(request.path, &refusal);
  if (!target) return refusal;
  const auto uid = SignedIn(request);
  if (!request.authorization.empty() && !uid)
    return ErrorOutcome(401, "the sign-in token is not valid");
  if (!MayRead(uid, *target)) return ErrorOutcome(uid ? 403 : 401, "not readable for this player");
  // Built as in LimitKey, so opening a stream draws on the same budget as the caller's other
  // requests.
  const std::string key = uid ? "player " + *uid : "address " + request.peer;
  if (!requests_.Take(key, SteadySeconds())) return TooMany();
  {
    // The scope ends the lock before the lease is assigned, since the lease's deleter takes the
    // same mutex.
    std::lock_guard lock(streams_->mutex);
    int& open = streams_->open[key];
    if (open >= limits_.streams) return TooMany("too many event streams for this player");
    ++open;
  }
  // A shared_ptr made from null with a deleter still runs it when the last copy goes, which gives
  // the slot back. It is set before Listen, so a stream that ends early returns its slot too.
  // Erasing at 0 keeps callers without streams from piling up in the map.
  sink->lease = std::shared_ptr<void>(nullptr, [counts = streams_, key](void*) {
    std::lock_guard lock(counts->mutex);
    if (--counts->open[key] <= 0) counts->open.erase(key);
  });
  store_.Listen(target->instance, std::move(target->path), sink, request.last_event_id);
  return std::nullopt;
}

}  // namespace server
