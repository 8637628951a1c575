// What plain SQLite reaches on this disk with the server's durability settings: saves of three
// leaves each (an insert or replace of a row per leaf, statements kept), 100 saves to a commit,
// for 10 s (`--saves-per-commit N`, `--seconds N`, `--file PATH`). The server's saves a second
// are measured against this.

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// SQLITE_DONE and SQLITE_ROW are how a step reports success, so they pass as well. Anything else
// ends the program with SQLite's own message.
void Check(int rc, sqlite3* db, const char* what) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int per_commit = 100, seconds = 10;
  std::string file = "/tmp/morvandel-sqlite-limit.db";
  // Options are read as name and value pairs; a last name without a value is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--saves-per-commit") per_commit = std::max(1, std::atoi(argv[i + 1]));
    if (arg == "--seconds") seconds = std::max(1, std::atoi(argv[i + 1]));
    if (arg == "--file") file = argv[i + 1];
  }
  // The log and shared-memory files go with the database, so that no earlier run is carried into
  // this one. A file that is not there is no error.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
  sqlite3* db = nullptr;
  Check(sqlite3_open(file.c_str(), &db), db, "open");
  // In WAL mode, FULL syncs the log at each commit. WITHOUT ROWID keeps the rows in the primary
  // key's own tree, so a leaf costs one tree write.
  Check(sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; CREATE TABLE node(inst "
                     "INTEGER NOT NULL, path TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY(inst, "
                     "path)) WITHOUT ROWID",
                     nullptr, nullptr, nullptr),
        db, "schema");
  sqlite3_stmt* put = nullptr;
  Check(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO node(inst, path, value) VALUES(1, ?1, ?2)",
                           -1, &put, nullptr),
        db, "prepare");
  const char* leaves[] = {"Gold", "Collection/Total_Get_Gold", "UserCard/0/Count"};
  const auto start = std::chrono::steady_clock::now();
  const auto end = start + std::chrono::seconds(seconds);
  long saves = 0;
  // The time is checked between commits only, so the last batch may run past the end; the rate
  // uses the time really taken.
  while (std::chrono::steady_clock::now() < end) {
    Check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
    for (int n = 0; n < per_commit; ++n, ++saves)
      for (const char* leaf : leaves) {
        // Saves go round 1000 players: save 1234 writes player234. After the first round the table
        // stays at 3000 rows and each write replaces one.
        const std::string path = "User_Info/player" + std::to_string(saves % 1000) + "/" + leaf;
        const std::string value = std::to_string(saves);
        // SQLite takes its own copy, since the strings end with this pass while the bindings
        // outlive it.
        sqlite3_bind_text(put, 1, path.data(), int(path.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(put, 2, value.data(), int(value.size()), SQLITE_TRANSIENT);
        Check(sqlite3_step(put), db, "step");
        // A stepped statement must be reset before it can be bound again.
        sqlite3_reset(put);
      }
    // The wait for the disk falls here and is shared by the whole batch.
    Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
  }
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%ld durable saves in %.1f s, %d to a commit: %.0f saves/s\n", saves, elapsed,
              per_commit, double(saves) / elapsed);
  // The statement goes first: sqlite3_close refuses while one is still open.
  sqlite3_finalize(put);
  sqlite3_close(db);
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
}
