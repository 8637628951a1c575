// The rank read of a crowded season: 100,000 entrants (`--entrants N` for another number), each
// with a time on every league part, read for the leader and for the last-placed player, on the
// overall board and on one part. The read answers the first 100 and the reader's own entry, so
// the last-placed reader is the slow case. Every read should stay under 5 ms at 1,000,000.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "server/League_Ranks.h"
#include "server/SqlStatement.h"
#include "server/Store.h"

namespace {

int entrants = 100'000;
constexpr int kSeason = 0;
constexpr const char* kDeck = R"([{"index":"0","level":"1"},{"index":"1","level":"1"},)"
                              R"({"index":"2","level":"1"},{"index":"3","level":"1"},)"
                              R"({"index":"4","level":"1"}])";

std::string Uid(int n) {
  return "player" + std::to_string(n);
}

// A season whose entrant n (from 0) is placed n + 1 on every board.
struct Crowd {
  std::filesystem::path folder;
  std::unique_ptr<server::Store> store;

  Crowd() {
    folder = std::filesystem::temp_directory_path() /
             ("morvandel-rank-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string error;
    store = server::Store::Open(folder / "morvandel.db", &error);
    if (!store) std::abort();
    // Rows as the rank write leaves them, put in directly: the write's own ordering mark
    // would make filling a crowd this size slow.
    store->Run([](server::Txn& txn) {
      server::SqlStatement insert(txn.Db(),
                                  "INSERT INTO rank(season, part, uid, name, deck, time, reached) "
                                  "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
      int64_t reached = 0;
      for (int n = 0; n < entrants; ++n)
        for (int part = 1; part <= 3; ++part) {
          insert.Bind(1, kSeason).Bind(2, part).Bind(3, Uid(n));
          insert.Bind(4, "Entrant " + std::to_string(n)).Bind(5, kDeck);
          insert.Bind(6, 10'000'000 - n * 10 - part).Bind(7, ++reached);
          insert.Run();
          insert.Reset();
        }
      return server::Outcome{};
    });
    // Opened again, the store builds the overall board of times put in behind its back.
    store.reset();
    store = server::Store::Open(folder / "morvandel.db", &error);
    if (!store) std::abort();
  }
  ~Crowd() {
    store.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

Crowd& TheCrowd() {
  static Crowd crowd;
  return crowd;
}

void Read(benchmark::State& state, int part, int placed) {
  Crowd& crowd = TheCrowd();
  const std::string uid = Uid(placed);
  for (auto _ : state) {
    server::RankBoard board;
    crowd.store->WithReader(
        [&](server::SqlConnection& db) { board = server::ReadRankBoard(db, kSeason, part, uid); });
    if (board.mine["rank"] != placed + 1) state.SkipWithError("the reader's place is wrong");
    benchmark::DoNotOptimize(board);
  }
}

void BM_PartRead_Leader(benchmark::State& state) {
  Read(state, 2, 0);
}
void BM_PartRead_LastPlaced(benchmark::State& state) {
  Read(state, 2, entrants - 1);
}
void BM_OverallRead_Leader(benchmark::State& state) {
  Read(state, 0, 0);
}
void BM_OverallRead_LastPlaced(benchmark::State& state) {
  Read(state, 0, entrants - 1);
}

}  // namespace

BENCHMARK(BM_PartRead_Leader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartRead_LastPlaced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverallRead_Leader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverallRead_LastPlaced)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Our own option first; the rest are the benchmark library's.
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--entrants" && i + 1 < argc) {
      entrants = std::max(1, std::atoi(argv[++i]));
    } else {
      rest.push_back(argv[i]);
    }
  }
  int rest_count = int(rest.size());
  benchmark::Initialize(&rest_count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
