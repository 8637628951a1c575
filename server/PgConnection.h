#pragma once
// The PostgreSQL engine behind the server's SQL interface, through libpq. Statements are written
// once for both engines, with SQLite's numbered parameters (?1, ?2, ...); this side turns them
// into PostgreSQL's ($1, $2, ...) and prepares each text once per connection.

#include <memory>
#include <string>

#include "server/SqlStatement.h"

struct pg_conn;
struct pg_result;

namespace server {

class PgConnection : public SqlConnection {
 public:
  // Connects with a libpq connection string or URL (postgresql://user@host:port/db); null with
  // `error` set when the server cannot be reached or refuses.
  static std::unique_ptr<PgConnection> Open(const std::string& url, std::string* error);
  ~PgConnection() override;

  void Exec(std::string_view sql) override;
  SqlFailure LastFailure() const override { return last_failure_; }
  bool Usable() const override;
  pg_conn* Handle() const { return conn_; }
  // Throws the failure of a result that is not `ok` and clears it; records its kind.
  void Check(pg_result* result, const char* what);
  // A new name for a statement prepared on this connection.
  std::string NextStatementName() { return "s" + std::to_string(++statements_); }

 protected:
  std::unique_ptr<SqlCursor> Prepare(std::string_view sql) override;

 private:
  explicit PgConnection(pg_conn* conn) : conn_(conn) {}
  pg_conn* conn_;
  SqlFailure last_failure_ = SqlFailure::kNone;
  int statements_ = 0;
};

// A statement's text with ?N parameters turned into $N (quoted text is left alone).
std::string PgParameters(std::string_view sql);

}  // namespace server
