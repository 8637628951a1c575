#pragma once
// Routes requests: the API root and clock, sign-in, the database's paths with their access
// rules, and the web service's form posts.

#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "server/Accounts.h"
#include "server/HttpTypes.h"
#include "server/PlayerLimits.h"
#include "server/RateLimiter.h"
#include "server/Store.h"
#include "server/WebService.h"

namespace server {

class Service {
 public:
  Service(Store& store, GameTables tables, bool accept_standin_receipts,
          const PlayerLimits& limits = {});

  void Handle(const HttpRequest& request, Respond respond);
  // Attaches an event stream to a database path; answers the refusal when it may not. The
  // stream holds one of its player's places until the sink goes.
  std::optional<Outcome> OpenStream(const HttpRequest& request, std::shared_ptr<ListenerSink> sink);
  const PlayerLimits& Limits() const { return limits_; }

 private:
  struct DbTarget {
    Instance instance;
    TreePath path;
  };
  // Open event streams by player (or address); shared with the streams' leases, which may
  // outlive the service.
  struct StreamCounts {
    std::mutex mutex;
    std::map<std::string, int> open;
  };
  std::optional<std::string> SignedIn(const HttpRequest& request);
  // Whom a request is counted against: its player when it is signed in, else its address.
  std::string LimitKey(const HttpRequest& request);
  std::optional<DbTarget> ParseDbTarget(const std::string& path, Outcome* refusal);
  bool MayRead(const std::optional<std::string>& uid, const DbTarget& target);
  void HandleDatabase(const HttpRequest& request, Respond respond);
  void HandleWebService(const HttpRequest& request, std::string_view endpoint, Respond respond);
  // A guest's account takes the identity of the game service: see Accounts::LinkIdentity.
  void HandleLink(const HttpRequest& request, Respond respond);

  Store& store_;
  Accounts accounts_;
  WebService web_;
  const PlayerLimits limits_;
  RateLimiter requests_;
  RateLimiter signups_;
  std::shared_ptr<StreamCounts> streams_ = std::make_shared<StreamCounts>();
};

// Parses a JSON body no deeper than `max_depth`; empty when it is not JSON or too deep.
std::optional<nlohmann::json> ParseJsonBody(std::string_view body, size_t max_depth);

}  // namespace server
