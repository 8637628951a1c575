#pragma once
// The bounds that keep one player (or one address that has not signed in) from taking what the
// server owes the others: open event streams, the size of their record, requests a second and
// new accounts a second. Each is a setting of the server; the defaults leave the game's own
// client far inside them.

#include <cstddef>

namespace server {

struct PlayerLimits {
  // Event streams open at once, per player or, signed out, per address.
  int streams = 16;
  // Bytes an event stream may have waiting for its client before it is dropped.
  size_t stream_queue_bytes = 2 << 20;
  // Stored bytes of one player's record (keys and values of its leaves).
  size_t record_bytes = 256 << 10;
  // Requests a second, per player or, signed out, per address, over a burst of `request_burst`.
  // The game asks one thing at a time: in the autoplay journeys, which play faster than a
  // person, a player made at most 96 requests in any one second.
  double requests_per_second = 100;
  double request_burst = 1000;
  // New guest accounts a second per address, over a burst of `signup_burst`.
  double signups_per_second = 2;
  double signup_burst = 30;
};

}  // namespace server
