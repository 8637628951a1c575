/*
 * Runs the server's SQL on PostgreSQL through libpq. Prepare rewrites the parameters and hands out
 * a PgCursor, which collects its values as text and sends nothing until the first Step; later
 * steps walk the rows already fetched. Failures reported by the database pass through
 * PgConnection::Check, which frees the result, records the kind and throws SqlError. A cursor
 * keeps a reference to its connection, so it must not outlive it, and it needs a Reset before it
 * can run again with new values.
 */
#include "server/PgConnection.h"

#include <libpq-fe.h>

#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

namespace server {
namespace {

// The two parameter types the server binds (PostgreSQL's fixed type numbers).
constexpr Oid kInt8 = 20;
constexpr Oid kText = 25;

// Without an SQLSTATE the state of the connection decides: a lost one counts as busy, a live one
// as other. For 57 and 08 the first two characters, the class of the code, are enough.
SqlFailure FailureOf(const PGresult* result, const PGconn* conn) {
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  if (!state) return PQstatus(conn) == CONNECTION_OK ? SqlFailure::kOther : SqlFailure::kBusy;
  const std::string_view code(state);
  if (code == "53100") return SqlFailure::kDiskFull;
  if (code == "XX001" || code == "XX002") return SqlFailure::kDamaged;
  // Serialisation failures, deadlocks, a lock not had in time, too many connections, a server
  // shutting down: trying again later may well succeed.
  if (code == "40001" || code == "40P01" || code == "55P03" || code == "53300" ||
      code.substr(0, 2) == "57" || code.substr(0, 2) == "08")
    return SqlFailure::kBusy;
  return SqlFailure::kOther;
}

class PgCursor : public SqlCursor {
 public:
  PgCursor(PgConnection& db, std::string sql) : db_(db), sql_(std::move(sql)) {}
  ~PgCursor() override { PQclear(result_); }

  void Bind(int index, int64_t value) override { Set(index, std::to_string(value), kInt8); }
  void Bind(int index, std::string_view value) override {
    // Text with a zero byte cannot be sent as text: refused, as a bad value.
    if (value.find('\0') != value.npos) throw SqlError("bind: text holds a zero byte");
    Set(index, std::string(value), kText);
  }
  bool Step() override {
    // The statement runs once, on the first Step, which then moves row_ from -1 to row 0. A
    // command without rows has no tuples, so its first Step answers false.
    if (!result_) Execute();
    return ++row_ < PQntuples(result_);
  }
  // Forgets the bound values too, so each run binds its parameters anew. The prepared name stays
  // and is used again.
  void Reset() override {
    PQclear(result_);
    result_ = nullptr;
    row_ = -1;
    values_.clear();
  }
  int64_t Int(int column) const override {
    // libpq gives an empty string for SQL NULL, which becomes 0 here; IsNull tells it from a real
    // 0.
    const char* text = PQgetvalue(result_, row_, column);
    if (!text || !*text) return 0;
    if (text[0] == 't' && !text[1]) return 1;  // a boolean
    if (text[0] == 'f' && !text[1]) return 0;
    int64_t value = 0;
    // A sum comes back as a decimal number; its whole part is the count.
    std::from_chars(text, text + std::strlen(text), value);
    return value;
  }
  std::string Text(int column) const override {
    return std::string(PQgetvalue(result_, row_, column),
                       size_t(PQgetlength(result_, row_, column)));
  }
  bool IsNull(int column) const override { return PQgetisnull(result_, row_, column) != 0; }

 private:
  void Set(int index, std::string value, Oid type) {
    if (index < 1 || index > 100) throw SqlError("bind: no parameter " + std::to_string(index));
    // Parameters may be bound in any order: binding 3 first makes three slots, and slots left
    // unset are sent as NULL.
    if (values_.size() < size_t(index)) values_.resize(size_t(index));
    values_[size_t(index - 1)] = Value{std::move(value), type};
  }

  void Execute() {
    std::vector<Oid> types;
    std::vector<const char*> values;
    for (const auto& value : values_) {
      types.push_back(value ? value->type : kText);
      values.push_back(value ? value->text.c_str() : nullptr);
    }
    // Prepared once with the types of its first values; values of other types go unprepared.
    if (name_.empty()) {
      name_ = db_.NextStatementName();
      PGresult* prepared =
          PQprepare(db_.Handle(), name_.c_str(), sql_.c_str(), int(types.size()), types.data());
      try {
        db_.Check(prepared, "prepare");
      } catch (...) {
        // With the name kept, the next Execute would skip the preparation and run a statement the
        // database does not have.
        name_.clear();
        throw;
      }
      prepared_types_ = types;
    }
    // An unset value counts as text, so a statement prepared with a number in that place takes the
    // unprepared way when the place is NULL.
    if (types == prepared_types_) {
      result_ = PQexecPrepared(db_.Handle(), name_.c_str(), int(values.size()), values.data(),
                               nullptr, nullptr, 0);
    } else {
      result_ = PQexecParams(db_.Handle(), sql_.c_str(), int(values.size()), types.data(),
                             values.data(), nullptr, nullptr, 0);
    }
    const ExecStatusType status = PQresultStatus(result_);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
      PGresult* failed = result_;
      // Check frees the failed result, so the member is emptied first; otherwise the destructor
      // would free it again.
      result_ = nullptr;
      db_.Check(failed, "step");
    }
    row_ = -1;
  }

  struct Value {
    std::string text;
    Oid type;
  };
  PgConnection& db_;
  std::string sql_;
  std::string name_;
  std::vector<Oid> prepared_types_;
  std::vector<std::optional<Value>> values_;
  PGresult* result_ = nullptr;
  int row_ = -1;
};

}  // namespace

std::string PgParameters(std::string_view sql) {
  std::string out;
  out.reserve(sql.size());
  char quote = 0;
  for (size_t i = 0; i < sql.size(); ++i) {
    const char c = sql[i];
    if (quote) {
      // A doubled quote closes the literal and at once reopens it, so 'it''s ?1' is left alone.
      // Outside quotes ?12 becomes $12, the digits being copied by the next rounds.
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '?' && i + 1 < sql.size() && sql[i + 1] >= '0' && sql[i + 1] <= '9') {
      out += '$';
      continue;
    }
    out += c;
  }
  return out;
}

std::unique_ptr<PgConnection> PgConnection::Open(const std::string& url, std::string* error) {
  PGconn* conn = PQconnectdb(url.c_str());
  if (!conn || PQstatus(conn) != CONNECTION_OK) {
    // The message belongs to the connection, so it is copied before PQfinish frees both.
    if (error) *error = conn ? PQerrorMessage(conn) : "cannot reach the database server";
    PQfinish(conn);
    return nullptr;
  }
  auto db = std::unique_ptr<PgConnection>(new PgConnection(conn));
  // Notices (an object that is there already) are not the players' business.
  PQsetNoticeProcessor(
      conn, [](void*, const char*) {}, nullptr);
  return db;
}

PgConnection::~PgConnection() {
  DropKept();
  PQfinish(conn_);
}

void PgConnection::Check(PGresult* result, const char* what) {
  const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
    PQclear(result);
    last_failure_ = SqlFailure::kNone;
    return;
  }
  // The kind and the message are taken out of the result before PQclear frees it.
  last_failure_ = FailureOf(result, conn_);
  std::string message = result ? PQresultErrorMessage(result) : PQerrorMessage(conn_);
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  PQclear(result);
  throw SqlError(std::string(what) + ": " + message, last_failure_);
}

bool PgConnection::Usable() const {
  // Reads the state libpq last noticed and sends nothing, so a broken connection shows only after
  // a call on it has failed.
  return PQstatus(conn_) == CONNECTION_OK;
}

void PgConnection::Exec(std::string_view sql) {
  Check(PQexec(conn_, std::string(sql).c_str()), "exec");
}

std::unique_ptr<SqlCursor> PgConnection::Prepare(std::string_view sql) {
  return std::make_unique<PgCursor>(*this, PgParameters(sql));
}

}  // namespace server
