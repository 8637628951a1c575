// The boards' own place of a reader, read from the counted buckets, against a plain count of the
// entries ahead; and the statements the store keeps.

#include <gtest/gtest.h>

#include <random>

#include "ServerHarness.h"
#include "server/League_Ranks.h"
#include "server/SqlStatement.h"
#include "server/Store.h"

namespace server::testing {
namespace {

constexpr int kSeason = 4;

// The place by counting every entry ahead, as the boards once read it.
int64_t CountedPlace(SqlConnection& db, int part, const std::string& uid) {
  if (part == 0) {
    SqlStatement place(db,
                       "SELECT 1 + (SELECT count(*) FROM rank_total o WHERE o.season = m.season "
                       "AND (o.total > m.total OR (o.total = m.total AND (o.at < m.at OR "
                       "(o.at = m.at AND o.uid < m.uid))))) FROM rank_total m WHERE m.season = ?1 "
                       "AND m.uid = ?2");
    place.Bind(1, kSeason).Bind(2, uid);
    return place.Step() ? place.Int(0) : 0;
  }
  SqlStatement place(db,
                     "SELECT 1 + (SELECT count(*) FROM rank o WHERE o.season = m.season AND "
                     "o.part = m.part AND (o.time > m.time OR (o.time = m.time AND (o.reached < "
                     "m.reached OR (o.reached = m.reached AND o.uid < m.uid))))) FROM rank m "
                     "WHERE m.season = ?1 AND m.part = ?2 AND m.uid = ?3");
  place.Bind(1, kSeason).Bind(2, part).Bind(3, uid);
  return place.Step() ? place.Int(0) : 0;
}

std::string Uid(int n) {
  return "p" + std::to_string(n);
}

// Every player's place on every board of the season, as the board reads it and as counted.
void ExpectPlacesAsCounted(Store& store, int players) {
  store.WithReader([&](SqlConnection& db) {
    for (int part = 0; part <= 3; ++part)
      for (int n = 0; n < players; ++n) {
        // A short list, so that most readers are placed below it by the count.
        const RankBoard board = ReadRankBoard(db, kSeason, part, Uid(n), 3);
        ASSERT_EQ(board.mine["rank"].get<int64_t>(), CountedPlace(db, part, Uid(n)))
            << "part " << part << ", " << Uid(n);
      }
  });
}

class RankBoard_ : public ::testing::Test {
 protected:
  TempDir dir_;
  std::unique_ptr<Store> store_ = Open();

  std::unique_ptr<Store> Open() {
    std::string error;
    auto store = Store::Open(dir_.path() / "morvandel.db", &error);
    EXPECT_TRUE(store) << error;
    return store;
  }
};

// Times from a few values only, so that many tie, rising and falling across the players' parts,
// with a second season beside them that must not count.
TEST_F(RankBoard_, PlacesUnderTiesAndBetterTimesAreThoseOfTheCount) {
  std::mt19937 random(7);
  constexpr int kPlayers = 60;
  const int times[] = {1, 15, 16, 17, 255, 256, 4096, 4097, 70000, 86'400'000};
  for (int round = 0; round < 4; ++round) {
    store_->Run([&](Txn& txn) {
      for (int n = 0; n < kPlayers; ++n)
        for (int part = 1; part <= 3; ++part) {
          if (random() % 3 == 0) continue;
          const int time = times[random() % std::size(times)];
          WriteBestTime(txn.Db(), kSeason, part, Uid(n), "Name", "[]", time);
          if (n % 7 == 0) WriteBestTime(txn.Db(), kSeason + 1, part, Uid(n), "Name", "[]", time);
        }
      return Outcome{};
    });
    ExpectPlacesAsCounted(*store_, kPlayers);
  }
}

// Times put in behind the store's back, all reached at the same mark as in a folder from before
// the marks, so that only the player orders a tie: opened again, the store counts them.
TEST_F(RankBoard_, AFolderWithTimesAndNoCountsIsCountedWhenOpened) {
  constexpr int kPlayers = 40;
  store_->Run([&](Txn& txn) {
    SqlStatement insert(txn.Db(),
                        "INSERT INTO rank(season, part, uid, name, deck, time, reached) "
                        "VALUES(?1, ?2, ?3, 'Name', '[]', ?4, 0)");
    for (int n = 0; n < kPlayers; ++n)
      for (int part = 1; part <= 3; ++part) {
        insert.Bind(1, kSeason).Bind(2, part).Bind(3, Uid(n)).Bind(4, 100 + (n * part) % 9).Run();
        insert.Reset();
      }
    return Outcome{};
  });
  store_.reset();
  store_ = Open();
  ExpectPlacesAsCounted(*store_, kPlayers);
  // And the counts go on from there with the next times.
  store_->Run([&](Txn& txn) {
    for (int n = 0; n < kPlayers; n += 3)
      WriteBestTime(txn.Db(), kSeason, 1 + n % 3, Uid(n), "Name", "[]", 104 + n % 5);
    return Outcome{};
  });
  ExpectPlacesAsCounted(*store_, kPlayers);
}

TEST(SqlStatement_, AConnectionKeepsItsStatementsAndLendsASecondForTheSameTextInUse) {
  TempDir dir;
  std::string error;
  auto store = Store::Open(dir.path() / "morvandel.db", &error);
  ASSERT_TRUE(store) << error;
  const auto save = [&](int n) {
    return store->Run([n](Txn& txn) {
      txn.Put(Instance::User, {"User_Info", "u" + std::to_string(n % 5), "Gold"}, n);
      WriteBestTime(txn.Db(), 1, 1, "u" + std::to_string(n % 5), "Name", "[]", n + 1);
      return Outcome{};
    });
  };
  for (int n = 0; n < 5; ++n) save(n);
  size_t prepared = 0;
  store->Run([&](Txn& txn) {
    prepared = txn.Db().PreparedCount();
    return Outcome{};
  });
  for (int n = 5; n < 50; ++n) EXPECT_EQ(save(n).status, 200);
  store->Run([&](Txn& txn) {
    EXPECT_EQ(txn.Db().PreparedCount(), prepared) << "the same writes prepared their SQL again";
    // Two of one text at once are two statements, each with its own values and rows.
    SqlStatement outer(txn.Db(), "SELECT ?1");
    SqlStatement inner(txn.Db(), "SELECT ?1");
    outer.Bind(1, int64_t(1));
    inner.Bind(1, int64_t(2));
    EXPECT_TRUE(outer.Step());
    EXPECT_TRUE(inner.Step());
    EXPECT_EQ(outer.Int(0), 1);
    EXPECT_EQ(inner.Int(0), 2);
    return Outcome{};
  });
  EXPECT_EQ(store->Read(Instance::User, {"User_Info", "u4", "Gold"}), 49);
}

}  // namespace
}  // namespace server::testing
