/*
 * Copies a Beast request into the service's own HttpRequest, where a header the client did not
 * send becomes an empty string.
 */
#include "server/HttpMessage.h"

#include <boost/beast/http/field.hpp>

namespace server {

HttpRequest ToServiceRequest(
    const boost::beast::http::request<boost::beast::http::string_body>& message) {
  namespace http = boost::beast::http;
  HttpRequest request;
  request.method = std::string(message.method_string());
  const std::string target(message.target());
  const size_t question = target.find('?');
  // Without a question mark the whole target is the path and the query keeps its default. Only the
  // first one splits: "/a?b?c=1" gives "/a" and "b?c=1".
  request.path = target.substr(0, question);
  if (question != std::string::npos) request.query = target.substr(question + 1);
  request.authorization = std::string(message[http::field::authorization]);
  request.accept = std::string(message[http::field::accept]);
  request.if_match = std::string(message[http::field::if_match]);
  request.last_event_id = std::string(message["Last-Event-ID"]);
  request.content_type = std::string(message[http::field::content_type]);
  request.body = message.body();
  return request;
}

}  // namespace server
