/*
 * Runs a LanguageManager in a small world of its own and checks which language it starts in, how
 * it looks up words and faces, and how texts on screen get filled from it. Start replaces the
 * world and NewPreferences reopens the settings file, so the two together stand for a restart of
 * the game. Each test has its own settings file, but the system language comes from environment
 * variables that the whole process shares, so SetUp and TearDown set them each time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"
#include "lobby/TextLine.h"
#include "lobby/TextLoad.h"
#include "lobby/Translator.h"
#include "platform/Preferences.h"

namespace {

using platform::SystemLanguage;

class LanguageManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the file name, so tests run side by side in separate processes
    // don't share settings. The removal below drops a file left behind by a run that never reached
    // TearDown.
    file = std::filesystem::temp_directory_path() /
           ("morvandel-language-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
    std::filesystem::remove(file);
    NewPreferences();
    // These three outrank LANG in the usual locale lookup, so a value from the developer's shell
    // would hide the locale a test sets.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
    SetSystemLocale("en_US.UTF-8");
  }
  void TearDown() override {
    // The world goes while the preferences are still installed, and the installed pointer is
    // cleared before the fixture frees the object behind it.
    world.reset();
    platform::Preferences::Install(nullptr);
    std::filesystem::remove(file);
    setenv("LANG", "C.UTF-8", 1);
  }
  void NewPreferences() {
    preferences = std::make_unique<platform::Preferences>(file);
    // The pointer installed before belonged to the object that the assignment has just destroyed,
    // so the new one must follow at once.
    platform::Preferences::Install(preferences.get());
  }
  static void SetSystemLocale(const char* locale) { setenv("LANG", locale, 1); }

  // A fresh run: a new world whose manager holds a small table.
  LanguageManager& Start() {
    // The old manager has to be gone before the next is created, since a second manager beside a
    // living one removes itself.
    world.reset();
    world = std::make_unique<engine::World>(clock);
    engine::Object& object = world->Instantiate([](engine::World& w) -> engine::Object& {
      engine::Object& o = w.CreateObject("LanguageManager");
      auto& m = o.AddComponent<LanguageManager>();
      // Two_Lines holds a backslash and an n, not a line feed, and has an empty Korean cell.
      // Only_Korean fills all four cells with Korean, so a lookup in another language finds no
      // cell of its own.
      m.words = {
          {"Hello",
           {{{SystemLanguage::English, "Hello"},
             {SystemLanguage::Korean, "안녕"},
             {SystemLanguage::Japanese, "こんにちは"},
             {SystemLanguage::ChineseTraditional, "你好"}}}},
          {"Two_Lines",
           {{{SystemLanguage::English, "Top\\nBottom"},
             {SystemLanguage::Korean, ""},
             {SystemLanguage::Japanese, "上\\n下"},
             {SystemLanguage::ChineseTraditional, "上\\n下"}}}},
          {"Only_Korean",
           {{{SystemLanguage::Korean, "한국어"},
             {SystemLanguage::Korean, "한국어"},
             {SystemLanguage::Korean, "한국어"},
             {SystemLanguage::Korean, "한국어"}}}},
      };
      // Korean has no entry on purpose: its face has to come from the default language's entry.
      m.fonts = {{SystemLanguage::English, LanguageFont::kKorean},
                 {SystemLanguage::Japanese, LanguageFont::kJapanese}};
      return o;
    });
    return *object.GetComponent<LanguageManager>();
  }

  std::filesystem::path file;
  std::unique_ptr<platform::Preferences> preferences;
  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
};

TEST_F(LanguageManagerTest, FirstStartFollowsTheSystemLanguage) {
  struct Case {
    const char* locale;
    SystemLanguage expected;
  };
  // Only zh_TW leads to Chinese here; zh_CN and a bare zh end in English, just like the
  // unsupported French.
  const Case cases[] = {
      {"fr_FR.UTF-8", SystemLanguage::English}, {"ja_JP.UTF-8", SystemLanguage::Japanese},
      {"ko_KR.UTF-8", SystemLanguage::Korean},  {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_CN.UTF-8", SystemLanguage::English}, {"zh", SystemLanguage::English}};
  for (const auto& c : cases) {
    SetSystemLocale(c.locale);
    EXPECT_EQ(Start().language, c.expected) << c.locale;
    // A detected language is not stored, so the next start follows the system again.
    EXPECT_FALSE(preferences->HasKey("LanguageType")) << c.locale;
  }
}

TEST_F(LanguageManagerTest, ChosenLanguageIsStoredAndSurvivesARestart) {
  Start().ChangeLanguage(2);
  NewPreferences();  // what the next run reads from the file
  // The system language differs from the stored one, so a manager that ignored the stored 2 would
  // come up in Korean instead of Japanese.
  SetSystemLocale("ko_KR.UTF-8");
  LanguageManager& manager = Start();
  EXPECT_EQ(manager.language, SystemLanguage::Japanese);
  EXPECT_EQ(manager.translate("Hello"), "こんにちは");
  EXPECT_EQ(manager.getLanguageFont(), LanguageFont::kJapanese);

  manager.ChangeLanguage(7);  // stored as it is, the language stays
  EXPECT_EQ(manager.language, SystemLanguage::Japanese);
  NewPreferences();
  EXPECT_EQ(preferences->GetInt("LanguageType"), 7);
  // The locale is still Korean here, so a stored number out of range leads to English and not back
  // to the system language.
  EXPECT_EQ(Start().language, SystemLanguage::English);
}

TEST_F(LanguageManagerTest, LookupsFollowTheTableRules) {
  LanguageManager& manager = Start();
  EXPECT_EQ(manager.translate("Two_Lines"), "Top\nBottom");
  EXPECT_EQ(manager.translate("hello"), "Invalid word ID");  // keys are case-sensitive
  EXPECT_EQ(manager.translate(""), "Invalid word ID");
  // Indexes count from 0, so the third row is 2; an index past the table, such as 99, gives an
  // empty string.
  EXPECT_EQ(manager.indexOf("Only_Korean"), 2);
  EXPECT_EQ(manager.getTranslated(99), "");

  manager.ChangeLanguage(1);
  EXPECT_EQ(manager.translate("Two_Lines"), "");  // an empty cell still matches
  manager.ChangeLanguage(0);
  EXPECT_EQ(manager.translate("Only_Korean"), "");  // neither English nor the default
  manager.defaultLanguage = SystemLanguage::Korean;
  EXPECT_EQ(manager.translate("Only_Korean"), "한국어");

  // The Japanese cells are joined in table order with nothing between them. Only_Korean adds
  // nothing, and the escape stays as two characters, unlike in translate.
  EXPECT_EQ(manager.getAllText(SystemLanguage::Japanese), "こんにちは上\\n下");
  manager.defaultLanguage = SystemLanguage::English;
  EXPECT_EQ(manager.getLanguageFont(SystemLanguage::Korean), LanguageFont::kKorean);  // default's
  manager.fonts.clear();
  // Without entries even the default language has no face, and the caller gets an empty optional.
  EXPECT_EQ(manager.getLanguageFont(SystemLanguage::Korean), std::nullopt);
}

TEST_F(LanguageManagerTest, JapaneseAndChineseTextsGetTheSecondFace) {
  LanguageManager& manager = Start();
  const std::pair<int, LanguageFont> cases[] = {{0, LanguageFont::kKorean},
                                                {1, LanguageFont::kKorean},
                                                {2, LanguageFont::kJapanese},
                                                {3, LanguageFont::kJapanese}};
  for (const auto& [index, face] : cases) {
    manager.ChangeLanguage(index);
    // None of the cases expects this face, so a call that changed nothing would fail.
    TextLine text{"x", LanguageFont::kSimplifiedChinese};
    manager.SetKessrinsFont(text);
    EXPECT_EQ(text.font, face) << index;
    engine::Object& label = world->CreateObject("Label");
    auto& ui_text = label.AddComponent<engine::Text>();
    ui_text.Style().face = LanguageFont::kSimplifiedChinese;
    manager.SetKessrinsFont(ui_text);
    EXPECT_EQ(ui_text.GetStyle().face, face) << index;
  }
}

TEST_F(LanguageManagerTest, FixedTextsFillThemselves) {
  Start().ChangeLanguage(3);
  engine::Object& root = world->Instantiate([](engine::World& w) -> engine::Object& {
    engine::Object& a = w.CreateObject("Title");
    a.AddComponent<engine::Text>();
    // The key is set after the component is added, yet the title is filled as soon as Instantiate
    // returns, without a tick. TextLoad below needs the first tick.
    a.AddComponent<Translator>().wordId = "Hello";
    engine::Object& b = w.CreateObject("Caption", &a);
    b.AddComponent<engine::Text>().SetText("scene text");
    b.AddComponent<TextLoad>().Key = "Two_Lines";
    return a;
  });
  auto* title = root.GetComponent<engine::Text>();
  auto* caption = root.Find("Caption")->GetComponent<engine::Text>();
  EXPECT_EQ(title->GetText(), "你好");
  EXPECT_EQ(title->GetStyle().face, LanguageFont::kJapanese);
  EXPECT_EQ(caption->GetText(), "scene text");  // TextLoad waits for its start
  world->Tick(1.0 / 60);
  EXPECT_EQ(caption->GetText(), "上\n下");
}

TEST_F(LanguageManagerTest, ASecondManagerRemovesItself) {
  LanguageManager& first = Start();
  engine::Object& second = world->Instantiate([](engine::World& w) -> engine::Object& {
    engine::Object& o = w.CreateObject("Another");
    o.AddComponent<LanguageManager>();
    return o;
  });
  world->Tick(1.0 / 60);
  EXPECT_EQ(LanguageManager::Instance(), &first);
  // The object behind second is gone after that tick, so the reference must not be used any more.
  EXPECT_EQ(world->FindObject("Another"), nullptr);
  (void)second;
}

}  // namespace
