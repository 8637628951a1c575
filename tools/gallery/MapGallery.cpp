// The stage map's screens with a player part-way through part 1, to look at while working on
// them: the stage icons of the title page, the stage information popup, the part list, the
// part clear banner, the boss collection and a boss's information. Run it in a window, or
// write a PNG:
//   morvandel-map-gallery --screen info --lang 1 --screenshot info.png
//   morvandel-map-gallery --screen info --stage 4-12 --screenshot info.png

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Widgets.h"
#include "gallery/Showcase.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"
#include "lobby/map/BossCollection_Pop.h"
#include "lobby/map/BossCollection_View.h"
#include "lobby/map/BossInfo_Pop.h"
#include "lobby/map/MonsterData_Manager.h"
#include "lobby/map/PartClear_Pop.h"
#include "lobby/map/PartClear_Pop_View.h"
#include "lobby/map/StageInfo_Pop.h"
#include "lobby/map/StageInfo_Pop_View.h"
#include "lobby/map/StageSelect_pop.h"
#include "lobby/map/StageSelect_pop_View.h"
#include "lobby/map/Stage_Icons_View.h"

namespace {

// Shows one screen of the stage map at a time, built directly on a canvas without the rest of the
// lobby. This function creates the camera, the managers and a bare hub; after one tick SetUpPlayer
// fills the player and the stage statistics through the shared instances, and Stage builds and
// opens the chosen view from them. That order matters, because the views take their contents from
// the managers when they are set. The stage for the information popup is read and checked in main
// before any of this starts.
void BuildManagers(engine::World& world, int language) {
  engine::Object& camera = world.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>().SetBackground(engine::theme::kDusk);
  engine::Object& managers = world.CreateObject("Managers");
  managers.AddComponent<Data_Manager>();
  managers.AddComponent<Player_Manager>();
  managers.AddComponent<MonsterData_Manager>();
  auto& text = managers.AddComponent<LanguageManager>();
  text.GetSheetData();
  const platform::SystemLanguage languages[] = {
      platform::SystemLanguage::English, platform::SystemLanguage::Korean,
      platform::SystemLanguage::Japanese, platform::SystemLanguage::ChineseTraditional};
  text.language = languages[std::clamp(language, 0, 3)];
  text.setCurrentFont();
  world.CreateObject("Lobby").AddComponent<Main_Manager>();
}

// A player with part 1 cleared up to stage 6 and the statistics of many players.
void SetUpPlayer() {
  Data_Manager& data = *Data_Manager::inst;
  data.SetData_Common_TowerInfo(
      nlohmann::json::parse(*engine::Assets::ReadFile("tables/Tower_Info.json")));
  // Both lists start as explicit arrays, so each brace list of name and value pairs is appended as
  // one object.
  nlohmann::json ranks = nlohmann::json::array();
  // Five parts of fifteen stages, the same limits that main applies to --stage. A wider range
  // there needs more rows here.
  for (int part = 0; part < 5; ++part) {
    nlohmann::json stages = nlohmann::json::array();
    // The numbers fall with each stage but stay positive, and clears stay below challenges: the
    // first stage has 4200 and 2900, the fifteenth 700 and 240.
    for (int s = 0; s < 15; ++s)
      stages.push_back({{"Challenge", 4200 - 250 * s}, {"Clear", 2900 - 190 * s}});
    ranks.push_back({{"Rank", stages}});
  }
  data.SetPart_RankData(ranks);
  Player_Manager& player = *Player_Manager::inst;
  // Must come first: the lines below replace some of the defaults, and the entry Stage_Star[0] has
  // to exist before it is written to.
  player.SetDefaultInfo();
  // One entry for each of the fifteen stages. The first six have stars, so stage 7 is the first
  // one not yet cleared.
  player.Stage_Star[0].Stars = {3, 3, 2, 3, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  player.Deck_1 = {0, 1, 100, 3, 4};  // 100 is banned in stage 1-1
  player.Energy = 22;
}

// Shares its name with the engine's component, so inside this namespace the engine's one has to be
// written with its prefix. A canvas with a higher order is drawn over a lower one.
engine::Object& Canvas(engine::World& world, const char* name, int order) {
  engine::Object& canvas = world.CreateObject(name);
  engine::Canvas::Add(canvas, order);
  return canvas;
}

// `part` and `stage` choose the stage of the information popup (1-1 unless told).
void Stage(engine::World& world, const std::string& screen, int part, int stage) {
  // Order 0 against 10 for the popups keeps the backdrop behind them. An unknown screen name
  // matches no branch and shows this backdrop alone.
  engine::Object& back = Canvas(world, "Backdrop", 0);
  engine::kit::Stretched(back, "Dusk").AddComponent<engine::Image>().SetColor(engine::theme::kDusk);
  engine::Object& top = Canvas(world, "Popups", 10);
  if (screen == "title") {
    // The icons belong to the page and not to a popup, so they hang under the backdrop canvas.
    engine::Object& area = world.CreateObject("Stage_Icons", &back);
    area.AddComponent<engine::RectTransform>().Size({1080.0f, 1100.0f});
    const Stage_Icons icons = BuildStageIcons(area);
    for (const auto& icon : icons.Normal) icon->SetStageIcon();
    for (const auto& icon : icons.Special) icon->SetStageIcon();
    // Marks the third normal icon with an emergency call, after all icons have been given their
    // state.
    icons.Normal[2]->Emergency_On();
  } else if (screen == "info" || screen == "locked") {
    // The locked view is fixed to stage 7, the first without stars in part 1, and ignores the
    // stage from --stage, though the part still applies.
    Data_Manager::inst->Select_Stage = screen == "info" ? stage : 7;
    Player_Manager::inst->SelectPart = part;
    StageInfo_Pop& info = BuildStageInfoPop(top);
    info.object().GetComponent<engine::Popup>()->Open();
    // The flag is true for the open view and false for the locked one. The selected part and stage
    // have to be stored before this call, which is given neither.
    info.SetStageinfo(screen == "info");
  } else if (screen == "select") {
    StageSelect_pop& select = BuildStageSelectPop(top);
    select.object().GetComponent<engine::Popup>()->Open();
    select.StageSelect_Pop_On();
  } else if (screen == "clear") {
    PartClear_Pop& clear = BuildPartClearPop(top);
    // Switched on through its object and then started with OnAction, where the other popups here
    // are opened through their Popup component.
    clear.object().SetActive(true);
    clear.SetPartClear_Pop();
    clear.OnAction();
  } else if (screen == "collection") {
    BossCollection_Pop& collection = BuildBossCollectionPop(top);
    collection.object().GetComponent<engine::Popup>()->Open();
    collection.SetBossCollection();
  } else if (screen == "boss") {
    BossInfo_Pop& info = BuildBossInfoPop(top);
    info.object().GetComponent<engine::Popup>()->Open();
    // A fixed boss: --stage has no effect on this screen.
    info.SetBossInfo(2, 3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string screenshot;
  std::string screen = "title";
  int frames = 0;
  int language = 0;
  CLI::App cli{"The stage map's screens."};
  cli.add_option("--screenshot", screenshot, "Save a frame as this PNG");
  cli.add_option("--frames", frames, "Quit after this many frames");
  cli.add_option("--screen", screen, "title, info, locked, select, clear, collection, boss");
  cli.add_option("--lang", language, "0 English, 1 Korean, 2 Japanese, 3 Traditional Chinese");
  std::string stage_id = "1-1";
  cli.add_option("--stage", stage_id, "The information popup's stage, such as 3-12");
  CLI11_PARSE(cli, argc, argv);
  int part = 0, stage = 0;
  // Both numbers must be read and lie in range: 4-12 passes, while 4, 6-1 and 1-16 are refused.
  // Text after the second number is not looked at, so 3-12x counts as 3-12. The check runs for
  // every screen, even those that do not use the stage.
  if (std::sscanf(stage_id.c_str(), "%d-%d", &part, &stage) != 2 || part < 1 || part > 5 ||
      stage < 1 || stage > 15) {
    std::fprintf(stderr, "--stage: %s is not a story stage such as 3-12\n", stage_id.c_str());
    return 1;
  }
  // Ninety frames give an opening popup time to finish before the picture is taken; a number from
  // --frames is kept.
  if (!screenshot.empty() && frames == 0) frames = 90;

  return RunShowcase({screenshot, frames}, [language, screen, part, stage](engine::World& world) {
    BuildManagers(world, language);
    // One frame for the managers to start before SetUpPlayer reaches them through their shared
    // instances.
    world.Tick(1.0 / 60);
    SetUpPlayer();
    Stage(world, screen, part, stage);
  });
}
