// A language chosen on the settings page reaches every page of the lobby at once: the lobby
// loads again behind the loading overlay, and no page, popup or bar keeps a text of the old
// language.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop_View.h"
#include "lobby/Lobby_View.h"
#include "lobby/Main_Manager.h"
#include "lobby/pages/Main_Layer.h"
#include "platform/Preferences.h"

namespace {

// Runs the whole lobby as scene 1, with a bare title as scene 0, and operates it through its
// buttons.
class LanguageSwitchTest : public ::testing::Test {
 protected:
  LanguageSwitchTest() : ui(engine::UiSystem::Install(world)) {
    world.SetErrorHandler([](const std::string& e) { ADD_FAILURE() << e; });
    // These preferences are shared by the whole process, so they are cleared before and after each
    // test; otherwise a language stored by one test would carry over.
    platform::Preferences::Instance().DeleteAll();
    std::vector<engine::SceneBuilder> scenes;
    scenes.push_back([](engine::World& w) { w.CreateObject("Title"); });
    scenes.push_back(
        [](engine::World& w) { BuildLobby(w, {.battle_scene = [](int) { return -1; }}); });
    world.SetSceneList(std::move(scenes));
    BuildLanguageManager(world);
    // English is chosen before the overlay and the lobby are built, so their first texts are
    // English whatever the system language is.
    LanguageManager::Instance()->ChangeLanguage(0);
    BuildLoadingOverlay(world, {.tip_count = 24, .pattern_count = 4, .store_page = ""});
    engine::Object& managers = world.CreateObject("Game_Data");
    // The player's data has to outlive both the first load of the lobby and the reload that the
    // language change brings.
    world.DontDestroyOnLoad(managers);
    managers.AddComponent<Data_Manager>();
    Player_Manager& player = managers.AddComponent<Player_Manager>();
    player.SetDefaultInfo();
    player.UserName = "Tester";
    player.ChangeUserName = true;
    world.LoadScene(1);
    Frames(1.0);
  }
  ~LanguageSwitchTest() override { platform::Preferences::Instance().DeleteAll(); }

  // Clock and world move by the same step. Frames(1.0 / 60) runs exactly one frame.
  void Frames(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      clock.Advance(1.0 / 60);
      world.Tick(1.0 / 60);
    }
  }
  // Presses the button that shows `label`, as a finger would.
  void Press(const std::string& label) {
    std::vector<engine::Text*> texts;
    for (engine::Object* root : world.Roots()) root->GetComponentsInChildren(texts);
    for (engine::Text* text : texts) {
      if (text->GetText() != label) continue;
      // The label may sit on a child of the button, so the search climbs to the nearest ancestor
      // that has one. Only the first text that matches is pressed.
      engine::Object* o = &text->object();
      while (o && !o->GetComponent<engine::Button>()) o = o->Parent();
      ASSERT_TRUE(o) << label;
      const glm::vec2 at(o->Position());
      ui.Press(at);
      // The press is held for one frame before the release, and the time after it lets the
      // interface react.
      Frames(1.0 / 60);
      ui.Release(at);
      Frames(0.6);
      return;
    }
    // FAIL and ASSERT_TRUE leave only this helper; the calling test goes on.
    FAIL() << "no button shows " << label;
  }
  // Every text shown anywhere, on the page in view or not.
  std::vector<std::string> ShownTexts() {
    std::vector<engine::Text*> texts;
    for (engine::Object* root : world.Roots()) root->GetComponentsInChildren(texts);
    std::vector<std::string> shown;
    for (const engine::Text* text : texts) shown.push_back(text->GetText());
    return shown;
  }

  // The order matters: world is built on clock, and ui refers to the system installed in world.
  engine::ManualClock clock;
  engine::World world{clock};
  engine::UiSystem& ui;
};

TEST_F(LanguageSwitchTest, EveryPageShowsTheChosenLanguageOnceTheLobbyHasLoadedAgain) {
  LanguageManager& language = *LanguageManager::Instance();
  // The English texts that Korean writes otherwise, by key.
  std::map<std::string, std::string> english;
  // Texts equal in both languages can't show which one is in use, so they are left out. The map is
  // keyed by what translate returns, as that is what the pages show, and must be filled while
  // English is still current.
  for (const Word& word : language.words)
    if (!word.str[0].str.empty() && word.str[0].str != word.str[1].str)
      english.emplace(language.translate(word.id), word.id);
  int english_before = 0;
  for (const std::string& text : ShownTexts()) english_before += english.count(text) ? 1 : 0;
  // Guards the check after the switch, which would pass on an empty lobby.
  ASSERT_GT(english_before, 50);

  Main_Manager::inst->Main_Layer->SetLayerState(Layer_State::Layer_Setting, true);
  Frames(1.0);
  Press(language.translate("Setting_Language"));
  Press("한국어");
  Frames(8.0);  // the whole scene change

  // The reload builds the lobby anew, so its manager is looked up again rather than kept from
  // before.
  ASSERT_TRUE(Main_Manager::inst);
  EXPECT_EQ(language.language, platform::SystemLanguage::Korean);
  // The default of -1 keeps a missing entry apart from a stored 0, which is English.
  EXPECT_EQ(platform::Preferences::Instance().GetInt("LanguageType", -1), 1);
  int korean = 0;
  for (const std::string& text : ShownTexts()) {
    const auto left = english.find(text);
    EXPECT_TRUE(left == english.end()) << "still English: " << left->second;
    korean += text == language.translate("Setting_Language") ? 1 : 0;
  }
  // Proves that the settings page is there in Korean, and not merely that the English texts are
  // gone.
  EXPECT_EQ(korean, 1);
}

}  // namespace
