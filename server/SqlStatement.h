#pragma once
// One prepared SQLite statement with its values bound by position, never by splicing text,
// so that nothing a player sends can change what a statement does.

#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

// Raised for any SQLite failure; a write job that raises it is undone.
class SqlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SqlStatement {
 public:
  SqlStatement(sqlite3* db, std::string_view sql);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  SqlStatement& Bind(int index, int64_t value);
  SqlStatement& Bind(int index, std::string_view value);
  // True while a row is there to read.
  bool Step();
  // Steps once and requires the statement to be done.
  void Run();
  void Reset();
  int64_t Int(int column) const;
  std::string Text(int column) const;
  bool IsNull(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

void SqlExec(sqlite3* db, const char* sql);

}  // namespace server
