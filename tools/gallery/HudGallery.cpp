// The battle HUD and its popups over an empty field, to look at while working on them. Each
// --screen opens one moment of a battle: the start card face down or opened, the running battle
// with its quest, badge and boss bubbles, a wave banner, a quest reward, or the win, lose,
// continue and pause popups. Run it in a window, or write a PNG:
//   morvandel-hud-gallery --screen win --lang 2 --screenshot win.png

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/board/Unit_Hud_View.h"
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Quast_Manager.h"
#include "battle/flow/Random_Buff.h"
#include "battle/flow/StartBuff.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/GameLoop.h"
#include "engine/app/Window.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/particles/Particles.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"
#include "gallery/Showcase.h"
#include "lobby/LanguageManager.h"

namespace {

// Sets up a battle scene with an empty field and drives its HUD to one named moment through the
// hub's own calls. BuildBattle creates the managers, the hub and the canvas and leaves the hub in
// this pointer, which Stage reads, so BuildBattle has to run first. Stage walks through the
// moments in battle order and returns at the one asked for, so a later screen carries the effects
// of the earlier steps. The world holds the hub, and the pointer only borrows it.
Ingame_Manager* g_hub = nullptr;

void BuildBattle(engine::World& world, int language) {
  engine::Object& camera = world.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>().SetBackground(engine::theme::kDusk);
  engine::Object& managers = world.CreateObject("Managers");
  managers.AddComponent<Data_Manager>();
  managers.AddComponent<Player_Manager>();
  auto& text = managers.AddComponent<LanguageManager>();
  text.GetSheetData();
  const platform::SystemLanguage languages[] = {
      platform::SystemLanguage::English, platform::SystemLanguage::Korean,
      platform::SystemLanguage::Japanese, platform::SystemLanguage::ChineseTraditional};
  // Out-of-range choices fall to the nearest end: -1 gives English and 9 gives Traditional
  // Chinese.
  text.language = languages[std::clamp(language, 0, 3)];
  text.setCurrentFont();
  world.Instantiate([&](engine::World& w) -> engine::Object& {
    engine::Object& root = w.CreateObject("Ingame");
    auto& hub = root.AddComponent<Ingame_Manager>(Ingame_Manager::StageRules(1, 1));
    // Stored while the tree is being built, because the unit HUD below is attached through this
    // pointer.
    g_hub = &hub;
    engine::Object& keep = w.CreateObject("Goal", &root);
    keep.SetPosition({0.0f, -3.0f, 0.0f});
    keep.AddComponent<engine::SpriteRenderer>().SetSprite("battle/flow/goal_keep");
    hub.Goal = &keep.AddComponent<Goal>();
    hub.Tile_Ctr = &w.CreateObject("Tile_Ctr", &root).AddComponent<Tile_Ctr>();
    hub.Tower_Ctr = &w.CreateObject("Tower_Ctr", &root).AddComponent<Tower_Ctr>();
    hub.UI_Hide = &w.CreateObject("UI_Hide", &root);
    hub.UI_Hide->SetActive(false);
    engine::Object& canvas = w.CreateObject("Canvas");
    engine::Canvas::Add(canvas);
    // Comes after the goal, tile and tower pointers are set, so the HUD is built on a hub that
    // already has them.
    BuildBattleHud(canvas, hub);
    hub.Part1_StartSoul = {250};
    hub.Part1_WaveAddSoul = {5};
    return root;
  });
  // The unit side of the HUD is wired to the same hub.
  BuildUnitHud(*world.FindObject("Canvas"), *g_hub);
}

// Steps the world in sixtieths of a second, so 10 frames are a sixth of a second and 60 a full
// one. A count of zero or less does nothing.
void Ticks(engine::World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.Tick(1.0 / 60);
}

// Plays the battle up to the moment `screen` shows; `buff` (1 to 13) shows that start buff in
// place of a random draw.
void Stage(engine::World& world, const std::string& screen, int buff) {
  Ingame_Manager& hub = *g_hub;
  // Set before the raise below, so that whatever listens to WaveAction finds the total of 10 in
  // place.
  hub.Wave_Max = 10;
  hub.WaveAction.Raise();
  auto* card = hub.Popup_List[Ingame_Manager::kPopStartBuff]->GetComponent<Random_Buff>();
  // Leaves before Open_Buff, which keeps the card face down.
  if (screen == "start") return;
  card->Open_Buff();
  // Open_Buff has already made its draw, so a chosen buff overwrites the result. The option counts
  // from 1 and the enum from 0: 13 becomes value 12, while 0 fails the test and keeps the draw.
  if (buff >= 1 && buff <= Random_Buff::kBuffCount) {
    card->Buff = static_cast<Start_Buff>(buff - 1);
    // The sprite list may be shorter than the list of buffs. With 12 sprites, buff 13 would keep
    // the drawn icon but still change the text below.
    if (card->Buff_Icon && buff <= static_cast<int>(card->Sp_Buff.size()))
      card->Buff_Icon->SetSprite(card->Sp_Buff[buff - 1]);
    // Has to follow the change of Buff, or the text would still describe the random draw.
    card->Set_BuffExplan_Buff();
  }
  if (screen == "buff") return;
  // From here on the start buff is settled, and every remaining screen has it applied.
  card->Buff_Reslut();
  Ticks(world, 10);
  hub.SetBossInfo(0);
  hub.SetBossInfo(1);
  if (screen == "battle") return;
  hub.Countdown_OffandStart();
  if (auto* badge = hub.Btn_StartBuff->GetComponent<StartBuff>()) badge->Bubble_On();
  if (screen == "badge") return;
  // Lets a second of battle pass after the countdown, so the banners and popups below open over a
  // running HUD.
  Ticks(world, 60);
  if (screen == "wave") {
    hub.WavePanel_Pop_On();
    return;
  }
  if (screen == "clear") {
    hub.AddWave();
    hub.ClearPanel_Pop_On();
    return;
  }
  if (screen == "reward") {
    // The count agrees with the list beside it: two cleared quests, two filled entries, 1 and 5.
    // The popup is then opened for 5, the later of them.
    Quast_Manager::inst->Clear_Count = 2;
    Quast_Manager::inst->Reward_Index = {1, 5, 0, 0, 0};
    hub.RewardPop_On(5);
    return;
  }
  // The end and pause popups open over a battle at wave count 4 of 10. A screen name that matches
  // none of the tests simply stays in that battle, with no error.
  hub.Wave_Count = 4;
  if (screen == "win") hub.WinPop_On();
  if (screen == "lose") hub.LosePop_On();
  if (screen == "continue") hub.ContinuePop_On();
  if (screen == "pause") hub.Pause_Game_On();
}

}  // namespace

int main(int argc, char** argv) {
  std::string screenshot;
  std::string screen = "battle";
  int frames = 0;
  int language = 0;
  int buff = 0;
  CLI::App cli{"The battle HUD and popups."};
  cli.add_option("--screenshot", screenshot, "Save a frame as this PNG");
  cli.add_option("--frames", frames, "Quit after this many frames");
  cli.add_option("--screen", screen,
                 "start, buff, battle, badge, wave, clear, reward, win, lose, continue, pause");
  cli.add_option("--lang", language, "0 English, 1 Korean, 2 Japanese, 3 Traditional Chinese");
  cli.add_option("--buff", buff, "The start buff the card shows, 1 to 13 (0: a random one)");
  CLI11_PARSE(cli, argc, argv);
  // A screenshot needs an end, so it gets 90 frames unless --frames gave a number; at 60 a second
  // that is a second and a half for opening animations to settle.
  if (!screenshot.empty() && frames == 0) frames = 90;

  return RunShowcase({screenshot, frames}, [language, screen, buff](engine::World& world) {
    BuildBattle(world, language);
    world.Tick(1.0 / 60);
    // Comes before Stage, so the HUD calls there run against a player with default values.
    Player_Manager::inst->SetDefaultInfo();
    Stage(world, screen, buff);
  });
}
