#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

}  // namespace
}  // namespace platform
