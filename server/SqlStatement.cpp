#include "server/SqlStatement.h"

namespace server {
namespace {

// Distinct texts kept at most per connection: the server's statements are all fixed texts, so
// this only bounds what a mistake could cost.
constexpr size_t kMaxKeptTexts = 512;

}  // namespace

std::unique_ptr<SqlCursor> SqlConnection::Borrow(std::string_view sql) {
  if (const auto it = kept_.find(sql); it != kept_.end() && !it->second.empty()) {
    auto cursor = std::move(it->second.back());
    it->second.pop_back();
    return cursor;
  }
  auto cursor = Prepare(sql);
  ++prepared_;
  return cursor;
}

void SqlConnection::GiveBack(std::string_view sql, std::unique_ptr<SqlCursor> cursor) {
  auto it = kept_.find(sql);
  if (it == kept_.end() && kept_.size() >= kMaxKeptTexts) return;
  if (it == kept_.end()) it = kept_.emplace(std::string(sql), decltype(it->second)()).first;
  it->second.push_back(std::move(cursor));
}

SqlStatement::SqlStatement(SqlConnection& db, std::string_view sql)
    : db_(db), sql_(sql), cursor_(db.Borrow(sql)) {}

SqlStatement::~SqlStatement() {
  // A statement left mid-way would hold its read open; reset, it is kept for the next use.
  cursor_->Reset();
  db_.GiveBack(sql_, std::move(cursor_));
}

SqlStatement& SqlStatement::Bind(int index, int64_t value) {
  cursor_->Bind(index, value);
  return *this;
}

SqlStatement& SqlStatement::Bind(int index, std::string_view value) {
  cursor_->Bind(index, value);
  return *this;
}

bool SqlStatement::Step() {
  return cursor_->Step();
}

void SqlStatement::Run() {
  while (Step()) {
  }
}

void SqlStatement::Reset() {
  cursor_->Reset();
}

int64_t SqlStatement::Int(int column) const {
  return cursor_->Int(column);
}

std::string SqlStatement::Text(int column) const {
  return cursor_->Text(column);
}

bool SqlStatement::IsNull(int column) const {
  return cursor_->IsNull(column);
}

}  // namespace server
