// Pictures of the title and of everything the loading overlay can show, to look at while
// working on them: the title before and after its animation, a scene change at three moments,
// the wait spinner, each shared popup, the toast at its three places and the rewarded video's
// card as it opens and near its end. Runs without a window and writes PNGs at the canvas size:
//   morvandel-overlay-shots --out shots/ --language 2

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "app/scenes/SceneList.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/app/Window.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/particles/Particles.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "online/Ad_Manager.h"
#include "platform/Preferences.h"

namespace {

// Fixed step of simulated time; every wait below is counted in these ticks, not in real seconds.
constexpr double kFrame = 1.0 / 60.0;

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out = ".";
  int language = 0;
  CLI::App cli{"Writes pictures of the title and the loading overlay."};
  cli.add_option("--out", out, "Folder for the PNGs");
  cli.add_option("--language", language, "0 English, 1 Korean, 2 Japanese, 3 Chinese");
  CLI11_PARSE(cli, argc, argv);
  // Makes missing parent folders too and accepts a folder that already exists; this overload
  // throws if it cannot create one.
  std::filesystem::create_directories(out);

  platform::Preferences preferences{std::filesystem::path{}};
  platform::Preferences::Install(&preferences);
  std::string error;
  auto window = engine::Window::Open({.headless = true, .offscreen = true}, error);
  if (!window) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // Declared after the window, so it is destroyed before the window whose renderer it was given.
  engine::TextureStore store(window->Renderer(), 1.0f);
  engine::TextureStore::Install(&store);
  // The block that follows ends the world's life while the texture store and the preferences are
  // still installed.
  int failures = 0;
  {
    engine::ManualClock clock;
    engine::World world(clock, 7);
    engine::tween::TweenSystem::Of(world);
    engine::AnimationSystem::Of(world);
    engine::Particles::Of(world);
    engine::UiSystem::Install(world);
    auto& render = world.AddSystem<engine::RenderSystem>(store, window->Renderer());
    world.SetDrawHook([&render](engine::World& w) { render.Draw(w); });
    world.SetSceneList(GameScenes({}));
    world.LoadScene(kTitleScene);
    LanguageManager::Instance()->ChangeLanguage(language);

    // Ticks while t is below the given time, so run(0.5) makes about 30 ticks (rounding can add
    // one) and run(kFrame) makes exactly one.
    auto run = [&](double seconds) {
      for (double t = 0; t < seconds; t += kFrame) world.Tick(kFrame);
    };
    // A picture that cannot be written is reported and counted, and the run goes on to the
    // remaining ones.
    auto shot = [&](const std::string& name) {
      const std::string path = (out / (name + ".png")).string();
      if (!window->SaveScreenshot(path, error)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        ++failures;
      }
    };
    auto translate = [](const char* key) { return LanguageManager::Instance()->translate(key); };
    // Taken after the title scene is loaded and used to the end, so this object has to outlive the
    // change to the lobby.
    LoadingPop& pop = *LoadingPop::inst;

    run(0.5);
    shot("title_start");
    run(3.0);
    shot("title_end");

    pop.ChangeScene(kLobbyScene);
    run(1.2);
    shot("loading_count");
    while (pop.PercentBarFill <= 0.0f) run(kFrame);
    // The loop above stops at the first tick that leaves the bar above zero. The next three
    // pictures are timed from there, at about 0.1, 1.3 and 3.3 seconds.
    run(0.1);
    shot("loading_percent");
    run(1.2);
    shot("loading_fade");
    run(2.0);
    shot("lobby");

    const std::pair<const char*, std::function<void()>> popups[] = {
        {"wait", [&] { pop.WaitPop_On(); }},
        {"popup_version", [&] { pop.VersionPop_On(); }},
        {"popup_maintenance", [&] { pop.StatusPop_On(translate("Maintenance_Msg")); }},
        {"popup_data_existence", [&] { pop.DataExistencePop_On(); }},
        {"popup_overlap", [&] { pop.OverlapPop_On(); }},
        {"popup_internet", [&] { pop.InternetPanel->SetActive(true); }},
    };
    for (const auto& [name, show] : popups) {
      show();
      run(0.5);
      shot(name);
      // Switches off all six, whichever was shown, so that no popup stays on into the next
      // picture.
      for (auto* o : {pop.Waitting_Pop.Get(), pop.Version_Pop.Get(), pop.Status_Pop.Get(),
                      pop.DataExistence_Pop.Get(), pop.Overlap_Pop.Get(), pop.InternetPanel.Get()})
        o->SetActive(false);
      run(kFrame);
    }
    const char* places[] = {"toast_top", "toast_centre", "toast_bottom"};
    // pos is both the argument of SystemMsg_On and the index of the picture's name, so the order
    // of places must follow the positions that call uses.
    for (int pos = 0; pos < 3; ++pos) {
      pop.SystemMsg_On(translate("Copy_ID"), pos);
      run(0.5);
      shot(places[pos]);
    }
    run(3.0);
    Ad_Manager::inst->ShowRewardVideo();
    run(0.6);
    shot("advert_card");
    // Adds to the 0.6 seconds already run, so the second picture comes about 4.2 seconds after the
    // video was requested.
    run(3.6);
    shot("advert_card_end");
  }
  // Both installed pointers refer to locals of main, so they are cleared before those are
  // destroyed.
  engine::TextureStore::Install(nullptr);
  platform::Preferences::Install(nullptr);
  return failures == 0 ? 0 : 1;
}
