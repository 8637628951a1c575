#include "platform/EventLog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace platform {
namespace {

class EventLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder =
        std::filesystem::temp_directory_path() /
        ("morvandel-events-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    file = folder / "events.log";
    old = file;
    old += ".old";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  static std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static std::string Event(int i) { return "event number " + std::to_string(i); }

  std::filesystem::path folder;
  std::filesystem::path file;
  std::filesystem::path old;
};

TEST_F(EventLogTest, LinesKeepTheirOrderAcrossRotationAndTheFilesTheirBound) {
  constexpr size_t kBound = 1000;
  constexpr int kCount = 600;
  EventLog log(file, kBound);
  for (int i = 0; i < kCount; ++i) ASSERT_TRUE(log.Append(Event(i)));
  EXPECT_FALSE(log.Append(std::string(kBound, 'x')));  // with its newline, past the bound
  ASSERT_TRUE(log.Flush());

  EXPECT_LE(std::filesystem::file_size(file), kBound);
  EXPECT_LE(std::filesystem::file_size(old), kBound);
  // The two files hold the newest lines, oldest first, with none missing in between.
  auto kept = Lines(old);
  const auto current = Lines(file);
  kept.insert(kept.end(), current.begin(), current.end());
  ASSERT_GT(kept.size(), 60u);
  const int first = kCount - static_cast<int>(kept.size());
  for (size_t i = 0; i < kept.size(); ++i)
    ASSERT_EQ(kept[i], Event(first + static_cast<int>(i))) << "line " << i;
  EXPECT_EQ(log.RecentLines().back(), Event(kCount - 1));
}

TEST_F(EventLogTest, ClosingTheLogWritesEverythingStillQueued) {
  constexpr int kCount = 3000;
  {
    EventLog log(file, EventLog::kDefaultBytes);
    for (int i = 0; i < kCount; ++i) log.Append(Event(i));
    // Appending never waits for the disk: the lines are there at once for the game to read.
    EXPECT_EQ(log.RecentLines().size(), size_t(kCount));
  }
  const auto lines = Lines(file);
  ASSERT_EQ(lines.size(), size_t(kCount));
  for (int i = 0; i < kCount; ++i) ASSERT_EQ(lines[i], Event(i));
}

TEST_F(EventLogTest, FlushReportsAFailedWrite) {
  EventLog log(folder / "missing" / "events.log", 1000);
  EXPECT_TRUE(log.Append(Event(1)));
  EXPECT_FALSE(log.Flush());
  EXPECT_TRUE(log.Flush());  // nothing failed since
}

// The lines carry the player's id: the files are the player's alone whatever the umask, and a
// file left readable by others by an older build is closed again.
TEST_F(EventLogTest, TheFilesAreReadableByThePlayerOnly) {
  namespace fs = std::filesystem;
  const auto others = fs::perms::group_all | fs::perms::others_all;
  const auto left = folder / "left.log";
  std::ofstream(left) << "left by an older build\n";
  fs::permissions(left, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  const mode_t umask_before = ::umask(0);
  {
    EventLog kept(left, 1000);
    kept.Append(Event(1));
    EventLog fresh(file, 100);
    for (int i = 0; i < 20; ++i) fresh.Append(Event(i));  // rotates into `old`
    EXPECT_TRUE(kept.Flush() && fresh.Flush());
  }
  ::umask(umask_before);
  for (const auto& path : {left, file, old})
    EXPECT_EQ(fs::status(path).permissions() & others, fs::perms::none) << path;
}

}  // namespace
}  // namespace platform
