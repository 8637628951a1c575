#pragma once
// Routes requests: the API root and clock, sign-in, the database's paths with their access
// rules, and the web service's form posts.

#include <memory>
#include <optional>

#include "server/Accounts.h"
#include "server/HttpTypes.h"
#include "server/Store.h"
#include "server/WebService.h"

namespace server {

class Service {
 public:
  Service(Store& store, GameTables tables, bool accept_standin_receipts);

  void Handle(const HttpRequest& request, Respond respond);
  // Attaches an event stream to a database path; answers the refusal when it may not.
  std::optional<Outcome> OpenStream(const HttpRequest& request, std::shared_ptr<ListenerSink> sink);

 private:
  struct DbTarget {
    Instance instance;
    TreePath path;
  };
  std::optional<std::string> SignedIn(const HttpRequest& request);
  std::optional<DbTarget> ParseDbTarget(const std::string& path, Outcome* refusal);
  bool MayRead(const std::optional<std::string>& uid, const DbTarget& target);
  void HandleDatabase(const HttpRequest& request, Respond respond);
  void HandleWebService(const HttpRequest& request, std::string_view endpoint, Respond respond);
  // A guest's account takes the identity of the game service: see Accounts::LinkIdentity.
  void HandleLink(const HttpRequest& request, Respond respond);

  Store& store_;
  Accounts accounts_;
  WebService web_;
};

// Parses a JSON body no deeper than `max_depth`; empty when it is not JSON or too deep.
std::optional<nlohmann::json> ParseJsonBody(std::string_view body, size_t max_depth);

}  // namespace server
