#pragma once
// One client connection: reads requests with limits on size and time, hands them to the
// service, writes the answers, and turns into an event stream for a database listener.

#include <boost/asio/ip/tcp.hpp>

namespace server {

class Service;

// Starts serving `socket`; the session keeps itself alive until the connection ends.
void StartHttpSession(boost::asio::ip::tcp::socket socket, Service& service);

}  // namespace server
