#pragma once
// The limits on what a connection reads, and the step from a parsed HTTP message to the request
// that the service routes. Shared by the connection and the request fuzzer.

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <cstddef>

#include "server/HttpTypes.h"

namespace server {

inline constexpr size_t kMaxRequestBody = 1 << 20;
inline constexpr size_t kMaxRequestHeader = 16 << 10;

HttpRequest ToServiceRequest(
    const boost::beast::http::request<boost::beast::http::string_body>& message);

}  // namespace server
