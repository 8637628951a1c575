/*
 * Runs the server's SQL on SQLite: a connection opens the file and prepares statements, and each
 * cursor binds, steps and reads one of them. Cursors borrow the connection's handle, so they must
 * be gone before it closes. Failures while binding, stepping, preparing or executing become
 * SqlError with a kind derived from SQLite's code, while a failed open returns null instead.
 */
#include "server/SqliteConnection.h"

namespace server {
namespace {

class SqliteCursor : public SqlCursor {
 public:
  SqliteCursor(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  ~SqliteCursor() override { sqlite3_finalize(stmt_); }

  void Bind(int index, int64_t value) override {
    // SQLite refuses a new value on a statement that was stepped and not yet reset, so a loop must
    // call Reset before it binds again.
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail("bind");
  }
  void Bind(int index, std::string_view value) override {
    // SQLITE_TRANSIENT makes SQLite copy the bytes: callers bind temporaries such as base + "/",
    // which are gone before the first Step.
    if (sqlite3_bind_text(stmt_, index, value.data(), int(value.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
      Fail("bind");
  }
  bool Step() override {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail("step");
  }
  void Reset() override {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  int64_t Int(int column) const override { return sqlite3_column_int64(stmt_, column); }
  std::string Text(int column) const override {
    // The text is fetched before its byte count, since fetching may convert the value and change
    // its length. NULL reads as an empty string; IsNull tells them apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(stmt_, column))) : std::string();
  }
  bool IsNull(int column) const override {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
  }

 private:
  [[noreturn]] void Fail(const char* what) {
    throw SqlError(std::string(what) + ": " + sqlite3_errmsg(db_),
                   SqliteFailure(sqlite3_errcode(db_)));
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_;
};

}  // namespace

SqlFailure SqliteFailure(int code) {
  // The low byte is the primary code, so extended codes fold into it: 517 (busy snapshot) & 0xff
  // gives 5, SQLITE_BUSY.
  switch (code & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
      return SqlFailure::kNone;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return SqlFailure::kBusy;
    case SQLITE_FULL:
      return SqlFailure::kDiskFull;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return SqlFailure::kDamaged;
    default:
      return SqlFailure::kOther;
  }
}

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const std::filesystem::path& file,
                                                         bool read_only, std::string* error) {
  sqlite3* db = nullptr;
  const int flags =
      (read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
      SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    if (error) *error = db ? sqlite3_errmsg(db) : "cannot open the database";
    // A failed open can still leave a handle to release; closing null does nothing.
    sqlite3_close(db);
    return nullptr;
  }
  // Another process on the same file (a second game, an operator command) waits its turn.
  sqlite3_busy_timeout(db, 10000);
  return std::unique_ptr<SqliteConnection>(new SqliteConnection(db));
}

SqliteConnection::~SqliteConnection() {
  // sqlite3_close refuses while statements remain, and the base class would drop them only after
  // this destructor.
  DropKept();
  sqlite3_close(db_);
}

void SqliteConnection::Exec(std::string_view sql) {
  const std::string text(sql);
  char* message = nullptr;
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string what = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw SqlError(what, SqliteFailure(sqlite3_errcode(db_)));
  }
}

SqlFailure SqliteConnection::LastFailure() const {
  return SqliteFailure(sqlite3_errcode(db_));
}

std::unique_ptr<SqlCursor> SqliteConnection::Prepare(std::string_view sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql.data(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
    throw SqlError(std::string("prepare: ") + sqlite3_errmsg(db_),
                   SqliteFailure(sqlite3_errcode(db_)));
  return std::make_unique<SqliteCursor>(db_, stmt);
}

}  // namespace server
