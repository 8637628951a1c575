// The box views without sign-in or server: the opening screen of one box with a fixed reply,
// tapped on its own every so often, or the box purchase popup and its odds panel:
//   morvandel-box-gallery --box 9 --taps 3 --frames 240 --screenshot legend.png
//   morvandel-box-gallery --info 4 --odds --screenshot odds.png
//   morvandel-box-gallery --random 3 --taps 1 --frames 100 --screenshot card.png

#include <CLI/CLI.hpp>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "battle/flow/Sound_Object.h"
#include "cards/BoxInfo_Pop.h"
#include "cards/BoxOpen_Manager.h"
#include "cards/RandomCard_Pop.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "gallery/Showcase.h"
#include "lobby/LanguageManager.h"
#include "lobby/Lobby_View.h"
#include "lobby/Main_Manager.h"
#include "lobby/pages/Main_Layer.h"

namespace {

// Taps the opening screen `taps` times, `every` seconds apart.
class Tapper final : public engine::Component {
 public:
  int taps = 0;
  float every = 1.0f;
  void OnStart() override { StartRoutine(Tap()); }

 private:
  // Waits before each tap, so three taps at 1 s fall 1, 2 and 3 seconds after the routine starts.
  // The screen is looked up anew each time; if there is none, that tap is dropped but still
  // counted.
  engine::Routine Tap() {
    for (int i = 0; i < taps; ++i) {
      co_await engine::Seconds(every);
      if (BoxOpen_Manager* screen = BoxOpen_Manager::inst.Get()) screen->PiceOpen();
    }
  }
};

// What each box of the gallery holds: a spread of grades, a legend card in the legend box.
std::vector<RewardBoxManager::Reward_Cards> Cards(int box, int count) {
  // Card indices, repeated after ten. The second number of each entry cycles through 1, 3, 5, 2,
  // 4, so four cards of box 3 come out as {0, 1}, {7, 3}, {3, 5}, {12, 2}.
  static const int kNormal[] = {0, 7, 3, 12, 1, 9, 4, 14, 5, 2};
  std::vector<RewardBoxManager::Reward_Cards> cards;
  // The legend box ignores `count` and always gives this one card.
  if (box == 9) return {{21, 1}};
  for (int i = 0; i < count; ++i) cards.push_back({kNormal[i % 10], 1 + (i * 7) % 5});
  if (box == 2 || box == 1) cards.back() = {18, 1};
  return cards;
}

}  // namespace

int main(int argc, char** argv) {
  std::string screenshot;
  int frames = 0, box = 0, taps = 0, cards = 4, info = -1, random = -1, language = 0;
  float every = 1.0f;
  bool odds = false;
  CLI::App cli{"The box shelf, the box popup and the opening screen."};
  cli.add_option("--screenshot", screenshot, "Save a frame as this PNG");
  cli.add_option("--frames", frames, "Quit after this many frames");
  cli.add_option("--box", box, "Open this box kind (0 to 11)");
  cli.add_option("--cards", cards, "How many cards the box gives (0 to 10)");
  cli.add_option("--taps", taps, "Tap the screen this many times");
  cli.add_option("--every", every, "Seconds between taps");
  cli.add_option("--info", info, "Show the purchase popup of this box kind instead");
  cli.add_flag("--odds", odds, "With --info, open its odds panel");
  cli.add_option("--random", random, "Show the random-card popup of this grade; --taps 1 opens it");
  cli.add_option("--lang", language, "0 English, 1 Korean, 2 Japanese, 3 Traditional Chinese");
  CLI11_PARSE(cli, argc, argv);
  // Gives a screenshot run an end when no frame count was passed; an explicit count is kept.
  if (!screenshot.empty() && frames == 0) frames = 90;
  // Captures by value, so the builder holds its own copies of the options whenever it is run.
  return RunShowcase({screenshot, frames}, [=](engine::World& world) {
    Create_Sound_Object(world);
    BuildLanguageManager(world);
    LanguageManager::Instance()->ChangeLanguage(std::clamp(language, 0, 3));
    BuildLobbyServices(world);
    engine::Object& managers = world.CreateObject("Game_Data");
    managers.AddComponent<Data_Manager>();
    managers.AddComponent<Player_Manager>().SetDefaultInfo();
    // Parsing with exceptions off, and an empty list in place of a missing file, keeps a bad table
    // from throwing here.
    Data_Manager::inst->SetData_Common_TowerInfo(nlohmann::json::parse(
        engine::Assets::ReadFile("tables/Tower_Info.json").value_or("[]"), nullptr, false));
    Player_Manager::inst->Gold = 12500;
    Player_Manager::inst->Dia = 340;
    Player_Manager::inst->AddBoxKey(KEY_TYPE::Key_Human, 2);
    // Gives the managers and services created above a frame of their own before the lobby is built
    // on them; the tick after BuildLobby does the same for the lobby before its hub is used.
    world.Tick(1.0 / 60);
    BuildLobby(world, {.battle_scene = [](int) { return -1; }});
    world.Tick(1.0 / 60);
    Main_Manager& hub = *Main_Manager::inst;
    hub.Main_Layer->SetLayerState(Layer_State::Layer_Shop, true);
    // The options have an order: --random wins over --info, and --info over the opening screen.
    // The default of -1 means not asked for, and other numbers are clamped, so --random 7 shows
    // grade 3.
    if (random >= 0) {
      hub.RandomCardPop_On(std::clamp(random, 0, 3), 3, taps > 0 ? 0 : 400, nullptr);
      if (taps > 0) hub.RandomCard_Pop->CardOpen();
      return;
    }
    if (info >= 0) {
      hub.BoxInfoPop_On(std::clamp(info, 0, kBoxKinds - 1));
      if (odds && hub.BoxInfo_Pop) hub.BoxInfo_Pop->Box_Probability_On();
      return;
    }
    // The contents are handed over before the screen is opened. The tapper is created last, so its
    // first wait begins with the box already showing.
    BoxOpen_Manager& screen = *BoxOpen_Manager::inst;
    const int kind = std::clamp(box, 0, kBoxKinds - 1);
    screen.SetBoxInfo(kind == 1 ? 50 : 0, kind == 0 || kind == 10 ? 1500 : 0,
                      Cards(kind, std::clamp(cards, 0, 10)));
    screen.BoxActive_On(kind);
    auto& tapper = world.CreateObject("Tapper").AddComponent<Tapper>();
    tapper.taps = taps;
    tapper.every = every;
  });
}
