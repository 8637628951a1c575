#pragma once
// The outcome of database operations: one shared status word for the whole database layer,
// and one for each operation, which is what a routine that issued it waits on.

#include <nlohmann/json_fwd.hpp>

#include <memory>

enum class FirebaseStatus { WAITING = 0, CANCELED = 1, FAULTED = 2, COMPLETED = 3, WITHDRAW = 4 };

// One issued database operation. A routine waits with `co_await engine::Until(op->Done())`-style
// checks on its own operations, never on the shared word, so another operation's completion
// cannot release it early.
struct FirebaseOperation {
  FirebaseStatus status = FirebaseStatus::WAITING;
  // The write failed for want of a connection and will be sent again, in order.
  bool kept = false;

  bool Done() const { return status != FirebaseStatus::WAITING; }
  bool Completed() const { return status == FirebaseStatus::COMPLETED; }
};

using FirebaseOp = std::shared_ptr<FirebaseOperation>;
