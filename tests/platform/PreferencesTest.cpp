#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Preferences.h"

namespace platform {
namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder =
        std::filesystem::temp_directory_path() /
        ("morvandel-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    file = folder / "preferences.json";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  void Write(const std::string& text) { std::ofstream(file) << text; }

  std::filesystem::path folder;
  std::filesystem::path file;
};

TEST_F(PreferencesTest, ValuesSurviveASaveAndKeepTheirKinds) {
  {
    Preferences prefs(file);
    prefs.SetInt("LoginType", 2);
    prefs.SetBool("Music", true);
    prefs.SetString("Mail_Check_Items", "a;b");
    ASSERT_TRUE(prefs.Save());
  }
  Preferences again(file);
  EXPECT_EQ(again.GetInt("LoginType"), 2);
  EXPECT_TRUE(again.GetBool("Music"));
  EXPECT_EQ(again.GetString("Mail_Check_Items"), "a;b");
  // A key read as another kind gives the fallback, not a converted value.
  EXPECT_EQ(again.GetInt("Music", -1), -1);
  EXPECT_FALSE(again.HasKey("TutorialPlay"));
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(PreferencesTest, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  for (const char* text : {"{\"LoginType\": 1", "[1, 2]", "{\"Music\": {\"nested\": 1}}"}) {
    Write(text);
    Preferences prefs(file);
    EXPECT_TRUE(prefs.WasDamaged()) << text;
    EXPECT_FALSE(prefs.HasKey("LoginType"));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
    EXPECT_FALSE(std::filesystem::exists(file));
    prefs.SetInt("LoginType", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(file).GetInt("LoginType"), 1);
    std::filesystem::remove(file.string() + ".damaged");
  }
}

TEST_F(PreferencesTest, MissingFileIsAnEmptyStoreNotDamage) {
  Preferences prefs(file);
  EXPECT_FALSE(prefs.WasDamaged());
  EXPECT_EQ(prefs.GetInt("LanguageType", -1), -1);
}

// Screens save whenever they show a setting; only a change reaches the disk. The file is
// replaced behind the store's back to see whether a save wrote it.
TEST_F(PreferencesTest, SaveWritesOnlyWhatChanged) {
  Preferences prefs(file);
  prefs.SetBool("Music", true);
  prefs.SetInt("LoginType", 1);
  ASSERT_TRUE(prefs.Save());
  const char* marker = "{\"Music\": false}";
  Write(marker);
  const auto file_text = [this] {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  prefs.SetBool("Music", true);  // as it was
  prefs.SetInt("LoginType", 1);
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(file_text(), marker);
  prefs.SetBool("Music", false);  // a change
  EXPECT_TRUE(prefs.Save());
  EXPECT_TRUE(Preferences(file).GetInt("LoginType") == 1 && !Preferences(file).GetBool("Music"));
  // A key of another kind, a deletion and a missing file all count as changes.
  Write(marker);
  prefs.SetString("Music", "on");
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences(file).GetString("Music"), "on");
  Write(marker);
  prefs.DeleteKey("Music");
  EXPECT_TRUE(prefs.Save());
  EXPECT_FALSE(Preferences(file).HasKey("Music"));
  std::filesystem::remove(file);
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(Preferences(file).GetInt("LoginType"), 1);
}

}  // namespace
}  // namespace platform
