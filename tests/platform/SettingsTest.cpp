#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/assets/Assets.h"
#include "platform/DataFolder.h"
#include "platform/LaunchOptions.h"
#include "platform/Settings.h"

namespace platform {
namespace {

const Settings& Ok(const SettingsResult& result) {
  if (auto* error = std::get_if<SettingsError>(&result)) ADD_FAILURE() << error->message;
  static const Settings none;
  auto* settings = std::get_if<Settings>(&result);
  return settings ? *settings : none;
}

std::string ErrorOf(const SettingsResult& result) {
  auto* error = std::get_if<SettingsError>(&result);
  return error ? error->message : std::string("(no error)");
}

TEST(SettingsTest, ShippedFileDocumentsExactlyTheBuiltInDefaults) {
  const auto file = engine::Assets::Path("settings/settings.jsonc");
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  EXPECT_EQ(Ok(LoadSettings(file, true)), Settings{});
}

TEST(SettingsTest, FileOverridesOnlyTheKeysItNames) {
  const Settings s = Ok(ParseSettings(R"({
      // a comment
      "server_address": "https://play.example.org/",
      "database": { "user": "https://users.example.org/" },
      "game_id": 42,
      "developer_keys": true
    })",
                                      "test.jsonc"));
  EXPECT_EQ(s.server_address, "https://play.example.org/");
  EXPECT_EQ(s.database.user, "https://users.example.org/");
  EXPECT_EQ(s.game_id, 42);
  EXPECT_TRUE(s.developer_keys);
  EXPECT_FALSE(Settings{}.developer_keys);
  EXPECT_EQ(s.store_page, Settings{}.store_page);
  EXPECT_TRUE(s.database.league.empty());
}

TEST(SettingsTest, BadValuesAreReportedWithFileAndKey) {
  struct Case {
    const char* text;
    const char* key;
  };
  const Case cases[] = {
      {R"({"game_id": "abc"})", "\"game_id\""},
      {R"({"game_id": 0})", "\"game_id\""},
      {R"({"game_id": 3000000000})", "\"game_id\""},
      {R"({"game_id": 1.5})", "\"game_id\""},
      {R"({"store_page": "ftp://files.example.org/"})", "\"store_page\""},
      {R"({"video_channel": "not a link"})", "\"video_channel\""},
      {R"({"server_address": "http://127.0.0.1:8080"})", "\"server_address\""},
      {R"({"time_endpoint": 7})", "\"time_endpoint\""},
      {R"({"database": {"user": "users"}})", "\"database.user\""},
      {R"({"database": {"cache": ""}})", "\"database.cache\""},
      {R"({"database": "http://db.example.org/"})", "\"database\""},
      {R"({"sever_address": ""})", "\"sever_address\""},
      {R"({"support_address": "help@example.org?cc=x@y.org"})", "\"support_address\""},
      {R"({"support_address": "nobody"})", "\"support_address\""},
      {R"({"advert_unit": ""})", "\"advert_unit\""},
      {R"({"attribution_key": "two words"})", "\"attribution_key\""},
      {R"({"developer_keys": "yes"})", "\"developer_keys\""},
  };
  for (const auto& c : cases) {
    const std::string message = ErrorOf(ParseSettings(c.text, "/tmp/my.jsonc"));
    EXPECT_NE(message.find("/tmp/my.jsonc"), std::string::npos) << c.text << " -> " << message;
    EXPECT_NE(message.find(c.key), std::string::npos) << c.text << " -> " << message;
  }
  EXPECT_NE(ErrorOf(ParseSettings("{ \"game_id\": ", "broken.jsonc")).find("broken.jsonc"),
            std::string::npos);
  EXPECT_NE(ErrorOf(ParseSettings("[1, 2]", "list.jsonc")).find("list.jsonc"), std::string::npos);
}

TEST(SettingsTest, EmptyAddressesFollowTheServer) {
  Settings s;
  s.database.common = "https://common.example.org/";
  const Settings r = s.Resolved("http://127.0.0.1:40123");
  EXPECT_EQ(r.web_api_base, "http://127.0.0.1:40123/");
  EXPECT_EQ(r.time_endpoint, "http://127.0.0.1:40123/api/v1/time");
  EXPECT_EQ(r.database.user, "http://127.0.0.1:40123/db/user/");
  EXPECT_EQ(r.database.card_table, "http://127.0.0.1:40123/db/tower/");
  EXPECT_EQ(r.database.common, "https://common.example.org/");

  s.server_address = "https://play.example.org/";
  EXPECT_EQ(s.Resolved("http://127.0.0.1:1/").database.league,
            "https://play.example.org/db/league/");
}

class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root =
        std::filesystem::temp_directory_path() /
        ("morvandel-launch-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) saved_xdg = xdg;
  }
  void TearDown() override {
    if (saved_xdg) {
      setenv("XDG_DATA_HOME", saved_xdg->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    std::filesystem::remove_all(root);
  }
  std::filesystem::path root;
  std::optional<std::string> saved_xdg;
};

TEST_F(LaunchTest, DataFolderFollowsXdgThenHomeUnlessChosen) {
  setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
  EXPECT_EQ(DataFolderPath(std::nullopt), root / "xdg" / "morvandel");
  EXPECT_EQ(DataFolderPath(root / "mine"), root / "mine");
  setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
  ASSERT_NE(std::getenv("HOME"), nullptr);
  EXPECT_EQ(DataFolderPath(std::nullopt),
            std::filesystem::path(std::getenv("HOME")) / ".local/share/morvandel");
}

TEST_F(LaunchTest, SettingsComeFromTheDataFolderOrTheNamedFile) {
  LaunchOptions options;
  options.data_dir = root / "data";
  auto launch = PrepareLaunch(options);
  ASSERT_TRUE(std::holds_alternative<Launch>(launch)) << std::get<std::string>(launch);
  EXPECT_TRUE(std::filesystem::is_directory(root / "data"));
  EXPECT_EQ(std::get<Launch>(launch).settings, Settings{});

  std::ofstream(root / "data" / "settings.jsonc") << R"({"game_id": 7})";
  launch = PrepareLaunch(options);
  ASSERT_TRUE(std::holds_alternative<Launch>(launch));
  EXPECT_EQ(std::get<Launch>(launch).settings.game_id, 7);

  options.settings_file = root / "missing.jsonc";
  launch = PrepareLaunch(options);
  ASSERT_TRUE(std::holds_alternative<std::string>(launch));
  EXPECT_NE(std::get<std::string>(launch).find("missing.jsonc"), std::string::npos);

  std::ofstream(root / "bad.jsonc") << R"({"store_page": "mailto:x@y.org"})";
  options.settings_file = root / "bad.jsonc";
  launch = PrepareLaunch(options);
  ASSERT_TRUE(std::holds_alternative<std::string>(launch));
  EXPECT_NE(std::get<std::string>(launch).find("store_page"), std::string::npos);
}

}  // namespace
}  // namespace platform
