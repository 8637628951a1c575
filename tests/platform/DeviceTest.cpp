/*
 * Tests what the game asks of the machine it runs on: system language, network state, opening
 * links, mail links, stored identifiers and a few session services. The pure mappings are checked
 * with plain values, while tests that touch files use a fixture with a temporary folder. For
 * links, a shell script takes the place of the program that opens them: it writes its arguments to
 * a file in that folder, and the test polls for that file because the script runs as a separate
 * process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "platform/Device.h"

namespace platform {
namespace {

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("morvandel-device-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was killed leaves its folder behind. An old args or device.json in it would be
    // taken for this run's result, so the folder is emptied before use.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // An opener that records the arguments it was started with, one per line.
  std::string RecordingOpener() {
    const auto script = folder / "opener.sh";
    // The script writes the argument count, then the arguments, to a temporary name and renames it
    // when complete. The reader waits for the final name, so it can't see a half-written file. A
    // single argument L is recorded as "1\nL\n".
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \""
                          << (folder / "args").string() << ".tmp\" && mv \""
                          << (folder / "args").string() << ".tmp\" \"" << (folder / "args").string()
                          << "\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script.string();
  }
  std::string RecordedArguments() {
    // Waits up to about 2 seconds (200 times 10 ms) for the script. If the file does not appear,
    // the result is an empty string, which fails the caller's comparison.
    for (int i = 0; i < 200 && !std::filesystem::exists(folder / "args"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(folder / "args");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder;
};

TEST(DeviceLanguageTest, LocalesMapToTheGamesLanguages) {
  struct Case {
    const char* language;
    const char* region;
    SystemLanguage expected;
  };
  // For zh the region picks the script: TW, HK and the script name Hant give Traditional, CN gives
  // Simplified, and an empty region stays plain Chinese.
  const Case cases[] = {
      {"en", "US", SystemLanguage::English},
      {"ko", "KR", SystemLanguage::Korean},
      {"ja", "", SystemLanguage::Japanese},
      {"zh", "TW", SystemLanguage::ChineseTraditional},
      {"zh", "HK", SystemLanguage::ChineseTraditional},
      {"zh", "Hant", SystemLanguage::ChineseTraditional},
      {"zh", "CN", SystemLanguage::ChineseSimplified},
      {"zh", "", SystemLanguage::Chinese},
      {"fr", "FR", SystemLanguage::French},
      {"xx", "", SystemLanguage::Unknown},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LanguageFromLocale(c.language, c.region), c.expected)
        << c.language << "_" << c.region;
  // The encoding after the dot and the modifier after the @ must not reach the region:
  // "zh_TW.UTF-8" has to be read as zh and TW.
  EXPECT_EQ(LanguageFromPosixLocale("zh_TW.UTF-8"), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(LanguageFromPosixLocale("ja_JP.eucJP@euro"), SystemLanguage::Japanese);
  EXPECT_EQ(LanguageFromPosixLocale("C"), SystemLanguage::Unknown);
}

TEST(DeviceLanguageTest, SystemLanguageComesFromTheEnvironment) {
  // These variables take precedence over LANG by the usual locale rules, so one set in the
  // tester's shell could hide the values set below.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
  setenv("LANG", "ko_KR.UTF-8", 1);
  EXPECT_EQ(Device::Instance().GetSystemLanguage(), SystemLanguage::Korean);
  // A second question to the same instance shows that the first answer was not cached.
  setenv("LANG", "fr_FR.UTF-8", 1);
  EXPECT_EQ(Device::Instance().GetSystemLanguage(), SystemLanguage::French);
  // The environment belongs to the whole process, so later tests are left with a neutral locale
  // instead of French.
  setenv("LANG", "C.UTF-8", 1);
}

TEST(DeviceReachabilityTest, OnlyARealInterfaceOrAServerHereCounts) {
  // Going by the rows, the flags are in order: up, loopback, has an address. Just the wired one
  // has the combination that counts.
  const NetworkInterface loopback{true, true, true};
  const NetworkInterface wired{true, false, true};
  const NetworkInterface down{false, false, true};
  const NetworkInterface no_address{true, false, false};
  EXPECT_EQ(ReachabilityOf({}, false), InternetReachability::NotReachable);
  EXPECT_EQ(ReachabilityOf({loopback, down, no_address}, false),
            InternetReachability::NotReachable);
  EXPECT_EQ(ReachabilityOf({loopback, wired}, false), InternetReachability::LocalNetwork);
  // With a server on this machine, loopback alone is enough to count as a local network.
  EXPECT_EQ(ReachabilityOf({loopback}, true), InternetReachability::LocalNetwork);
}

TEST_F(DeviceTest, LinksReachTheOpenerAsOneUnchangedArgument) {
  Device device(folder, true);
  device.SetOpener(RecordingOpener());
  // A shell would act on the $( ), the & and the quotes. A recorded count of 1 with identical text
  // shows that the link was neither split nor expanded.
  const std::string link = "https://example.org/a?q=$(touch%20x)&r='1'";
  ASSERT_TRUE(device.OpenURL(link));
  EXPECT_EQ(RecordedArguments(), "1\n" + link + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "x"));
}

TEST_F(DeviceTest, OnlyWebAndMailLinksAreOpened) {
  Device device(folder, true);
  device.SetOpener(RecordingOpener());
  // Covers other schemes, accepted schemes with nothing after them, a text that looks like an
  // option, a plain path and a command line.
  for (const char* link : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "https://",
                           "ftp://example.org/", "mailto:", "/usr/bin/xterm", "sh -c 'ls'"})
    EXPECT_FALSE(device.OpenURL(link)) << link;
  EXPECT_FALSE(std::filesystem::exists(folder / "args"));
  // The scheme is matched without regard to case, but the link is passed on as written.
  // RecordedArguments waits just for the file to exist, so this step relies on no earlier link
  // having produced one.
  EXPECT_TRUE(device.OpenURL("MAILTO:help@example.org"));
  EXPECT_EQ(RecordedArguments(), "1\nMAILTO:help@example.org\n");
}

TEST_F(DeviceTest, MissingOpenerIsAFailureNotACrash) {
  Device device(folder, true);
  device.SetOpener((folder / "no-such-program").string());
  EXPECT_FALSE(device.OpenURL("https://example.org/"));
}

TEST(DeviceMailTest, MailLinksEncodeSubjectAndBody) {
  // A space becomes %20, not +, and the & and = of the body become %26 and %3D, so they can't
  // start a new field of the link.
  EXPECT_EQ(Device::MailLink("help@example.org", "[Morvandel] Inquiry Mail", "a&b=c\nline 2"),
            "mailto:help@example.org?subject=%5BMorvandel%5D%20Inquiry%20Mail"
            "&body=a%26b%3Dc%0Aline%202");
  // The address must not bring fields of its own, so one with a question mark yields an empty
  // link, as does one without an @.
  EXPECT_EQ(Device::MailLink("help@example.org?bcc=x@y.org", "s", "b"), "");
  EXPECT_EQ(Device::MailLink("nobody", "s", "b"), "");
}

TEST_F(DeviceTest, IdentifiersAreMadeOnceAndKept) {
  std::string advertising, unique;
  {
    Device device(folder, true);
    advertising = device.AdvertisingIdentifier();
    unique = device.DeviceUniqueIdentifier();
  }
  EXPECT_EQ(advertising.size(), 36u);
  // In the 8-4-4-4-12 form of a UUID, index 14 is the first digit of the third group (8+1+4+1),
  // which holds the version: 4 means random.
  EXPECT_EQ(advertising[14], '4');
  EXPECT_EQ(unique.size(), 32u);
  // The first eight characters come before the first hyphen, so they can be compared directly: one
  // identifier is not the other in a different spelling.
  EXPECT_NE(advertising.substr(0, 8), unique.substr(0, 8));
  Device again(folder, true);
  EXPECT_EQ(again.AdvertisingIdentifier(), advertising);
  EXPECT_EQ(again.DeviceUniqueIdentifier(), unique);

  // A damaged file, or one with a value of another kind, gives new identifiers.
  for (const char* damaged :
       {"garbage", R"({"advertising_id": 5, "device_id": "0123456789abcdef0123456789abcdef"})",
        R"({"advertising_id": "0123456789abcdef0123456789abcdef0123", "device_id": [1]})"}) {
    // Opening the file truncates it, and the temporary stream closes at the end of the statement,
    // so the next Device finds the complete damaged text.
    std::ofstream(folder / "device.json") << damaged;
    Device fresh(folder, true);
    EXPECT_EQ(fresh.DeviceUniqueIdentifier().size(), 32u) << damaged;
    EXPECT_NE(fresh.DeviceUniqueIdentifier(), unique) << damaged;
    EXPECT_EQ(fresh.AdvertisingIdentifier().size(), 36u) << damaged;
  }
}

TEST_F(DeviceTest, HeadlessServicesStillWork) {
  Device device(folder, true);
  device.SetClipboardText("uid-123");
  EXPECT_EQ(device.ClipboardText(), "uid-123");
  EXPECT_FALSE(Device::ApplicationVersion().empty());
  device.SetTargetFrameRate(60);
  EXPECT_EQ(device.TargetFrameRate(), 60);
  device.SetScreenSleep(false);
  EXPECT_FALSE(device.ScreenSleepAllowed());
  engine::ManualClock clock;
  engine::World world(clock);
  // Quit sets a request on the world and returns; the process goes on, which lets the test look at
  // the flag.
  device.Quit(world);
  EXPECT_TRUE(world.QuitRequested());
}

}  // namespace
}  // namespace platform
