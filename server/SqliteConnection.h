#pragma once
// The SQLite engine behind the server's SQL interface.

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "server/SqlStatement.h"

namespace server {

class SqliteConnection : public SqlConnection {
 public:
  // Opens `file` (read-only, or read-write and made when missing); null with `error` set when
  // it cannot be opened.
  static std::unique_ptr<SqliteConnection> Open(const std::filesystem::path& file, bool read_only,
                                                std::string* error);
  ~SqliteConnection() override;

  void Exec(std::string_view sql) override;
  SqlFailure LastFailure() const override;
  sqlite3* Handle() const { return db_; }

 protected:
  std::unique_ptr<SqlCursor> Prepare(std::string_view sql) override;

 private:
  explicit SqliteConnection(sqlite3* db) : db_(db) {}
  sqlite3* db_;
};

// The failure kind of an SQLite result code.
SqlFailure SqliteFailure(int code);

}  // namespace server
