#pragma once
// The server's own small SQL interface: a connection to the database engine and statements with
// their values bound by position, never by splicing text, so that nothing a player sends can
// change what a statement does. A connection keeps every statement it has prepared, by its SQL
// text, and hands it out again reset, so that the writer does not parse the same text for every
// write.

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// What went wrong, in the terms the server answers with.
enum class SqlFailure { kNone, kBusy, kDiskFull, kDamaged, kOther };

// Raised for any database failure; a write job that raises it is undone.
class SqlError : public std::runtime_error {
 public:
  explicit SqlError(const std::string& what, SqlFailure failure = SqlFailure::kOther)
      : std::runtime_error(what), failure_(failure) {}
  SqlFailure failure() const { return failure_; }

 private:
  SqlFailure failure_;
};

// One prepared statement as an engine runs it. Columns and parameters count from 0 and 1.
class SqlCursor {
 public:
  virtual ~SqlCursor() = default;
  virtual void Bind(int index, int64_t value) = 0;
  virtual void Bind(int index, std::string_view value) = 0;
  virtual bool Step() = 0;
  // Ready to be bound and run again, its values unbound.
  virtual void Reset() = 0;
  virtual int64_t Int(int column) const = 0;
  virtual std::string Text(int column) const = 0;
  virtual bool IsNull(int column) const = 0;
};

// One connection, used by one thread at a time.
class SqlConnection {
 public:
  virtual ~SqlConnection() = default;
  // Runs statements that take no values (the schema, a transaction's edges).
  virtual void Exec(std::string_view sql) = 0;
  // The kind of the last failure on this connection.
  virtual SqlFailure LastFailure() const = 0;
  // False once the connection is lost (a database server that restarted, a cut network).
  virtual bool Usable() const { return true; }
  // How many statements were prepared on this connection so far.
  size_t PreparedCount() const { return prepared_; }

 protected:
  virtual std::unique_ptr<SqlCursor> Prepare(std::string_view sql) = 0;
  // Drops every kept statement; an engine does it before it closes the connection.
  void DropKept() { kept_.clear(); }

 private:
  friend class SqlStatement;
  std::unique_ptr<SqlCursor> Borrow(std::string_view sql);
  void GiveBack(std::string_view sql, std::unique_ptr<SqlCursor> cursor);

  // Idle statements by SQL text; a statement in use is out of the map, so the same text used
  // twice at once gets a second one.
  std::map<std::string, std::vector<std::unique_ptr<SqlCursor>>, std::less<>> kept_;
  size_t prepared_ = 0;
};

class SqlStatement {
 public:
  SqlStatement(SqlConnection& db, std::string_view sql);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  SqlStatement& Bind(int index, int64_t value);
  SqlStatement& Bind(int index, std::string_view value);
  // True while a row is there to read.
  bool Step();
  // Steps to the end.
  void Run();
  void Reset();
  int64_t Int(int column) const;
  std::string Text(int column) const;
  bool IsNull(int column) const;

 private:
  SqlConnection& db_;
  std::string sql_;
  std::unique_ptr<SqlCursor> cursor_;
};

inline void SqlExec(SqlConnection& db, std::string_view sql) {
  db.Exec(sql);
}

}  // namespace server
