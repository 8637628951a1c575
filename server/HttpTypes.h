#pragma once
// A request as the service sees it, taken out of the HTTP library's types so that the
// routing and the endpoints do not depend on the library.

#include <functional>
#include <memory>
#include <string>

#include "server/Store.h"

namespace server {

struct HttpRequest {
  std::string method;
  std::string path;   // the target up to "?", not decoded
  std::string query;  // after "?"
  std::string authorization;
  std::string accept;
  std::string if_match;
  std::string last_event_id;
  std::string content_type;
  std::string body;
  std::string peer;  // the client's address
};

// Called once per request with its answer, from any thread.
using Respond = std::function<void(Outcome)>;

}  // namespace server
