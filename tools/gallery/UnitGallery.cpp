// Stage 1-1's board (without its scenery) with units on it and the unit HUD, to look at while
// working on units: summons, a merged star-2 unit, buff tiles, one unit lifted mid-drag with its
// partners marked, or the info panel of a tapped unit; or one unit of each card of a range,
// stars rising, to compare their looks, with --skills each casting its skill; or, with --battle,
// that range on stage 1-1's battle with monsters walking and every gauge full; with --statuses
// each under one of the buffs and boss debuffs in turn; with --clip one of the figures' clips
// playing on all of them, and --speed 3 to see it all at triple speed. Run it in a window, or
// write a PNG:
//   morvandel-unit-gallery --screenshot units.png [--panel] [--cards 6-15 [--skills]]
//   morvandel-unit-gallery --screenshot battle.png --cards 16-29 --battle 3
//   morvandel-unit-gallery --screenshot looks.png --cards 0-11 --statuses --speed 3
//   morvandel-unit-gallery --screenshot shot.png --cards 0-14 --clip Shot --frames 4

#include <CLI/CLI.hpp>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/scenes/SceneList.h"
#include "battle/Battle_Hub.h"
#include "battle/board/CreateTower.h"
#include "battle/board/Skill_Ctr.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/board/Tower_View.h"
#include "battle/board/Unit_Hud_View.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/Monster_Ctr.h"
#include "battle/units/Tower_08.h"
#include "battle/units/Tower_Template.h"
#include "battle/units/Unit_Catalog.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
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
#include "engine/render/TextureStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"
#include "gallery/Showcase.h"
#include "lobby/LanguageManager.h"

namespace {

// A battle that runs no waves: only the board, the units and their HUD.
class Gallery_Hub final : public Battle_Hub {
 public:
  const Battle_Rules& Rules() const override { return rules_; }
  void StartWave() override {}
  void EndWave() override {}
  void SetGoalLife(int) override {}

 private:
  Battle_Rules rules_;
};

void BuildBoard(engine::World& world) {
  engine::Object& camera = world.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>().SetBackground(engine::theme::kDuskDeep);
  BuildLanguageManager(world);
  engine::Object& managers = world.CreateObject("Managers");
  managers.AddComponent<Data_Manager>();
  managers.AddComponent<Player_Manager>();
  engine::Object& ingame = world.CreateObject("Ingame");
  auto& hub = ingame.AddComponent<Gallery_Hub>();
  hub.Tile_Ctr = &world.CreateObject("Tile_Ctr").AddComponent<Tile_Ctr>();
  auto& units = world.CreateObject("Tower_Ctr").AddComponent<Tower_Ctr>();
  units.Pre_Tower = BuildUnit;
  hub.Tower_Ctr = &units;
  world.CreateObject("Skill_Ctr").AddComponent<Skill_Ctr>().Pre_Mine = BuildRocconMine;
  engine::Object& canvas = world.CreateObject("Canvas");
  engine::Canvas::Add(canvas);
  hub.UI_Hide = &world.CreateObject("UI_Hide");
  hub.UI_Hide->SetActive(false);
  BuildUnitHud(canvas, hub);
  LoadUnitStars(hub);
}

// One unit of each card from `first` to `last` on the board, stars 1 to 5 in turn.
void LineUp(int first, int last) {
  Battle_Hub& hub = *Battle_Hub::Current();
  const auto& cards = Data_Manager::inst->TowerInfo_List;
  for (int card = first; card <= last && card < static_cast<int>(cards.size()); ++card) {
    const auto tile = hub.Tile_Ctr->PickCreateTile();
    if (!tile || !cards[static_cast<size_t>(card)]) break;
    const glm::vec3 pos = hub.Tile_Ctr->GetTilePos(tile->Zone, tile->Tile);
    hub.Tower_Ctr->CreateTower(pos, tile->Zone, tile->Tile, *cards[static_cast<size_t>(card)], card,
                               1 + (card - first) % Tower::kMaxStar, 0, false);
  }
}

// Every unit of the line-up casts its skill once, so that its effects show; with no monster
// about, the magnet's swirl is set off beside its unit.
void CastSkills() {
  Battle_Hub& hub = *Battle_Hub::Current();
  hub.bStartWave = true;
  for (const auto& handle : hub.Tower_Ctr->Tower_List) {
    Tower* unit = handle.Get();
    if (!unit) continue;
    unit->Start_Skill();
    if (auto* magnet = dynamic_cast<Tower_08*>(unit))
      magnet->Skill_Explosion_Play(magnet->OriginPos + glm::vec3(0.0f, 1.2f, 0.0f));
  }
}

// Unit i of the line-up shows status i of six: speed, range and power buffs from a neighbour,
// a boss's forced interval, its range cut and its skill lock.
void ShowStatuses() {
  constexpr float kLong = 1000.0f;  // seconds: held for the whole look
  int i = 0;
  for (const auto& handle : Battle_Hub::Current()->Tower_Ctr->Tower_List) {
    Tower* unit = handle.Get();
    if (!unit) continue;
    switch (i++ % 6) {
      case 0:
        unit->Buff_Speed_On(kLong, 30.0f);
        break;
      case 1:
        unit->Buff_Range_On(kLong, 1.0f);
        break;
      case 2:
        unit->Buff_Power_On(kLong, 20.0f);
        break;
      case 3:
        unit->Fixed_Speed(kLong, 3.0f);
        break;
      case 4:
        unit->RangeCut_On(kLong);
        break;
      case 5:
        unit->Lock_SkillGage(kLong);
        break;
    }
  }
}

// Every unit of the line-up plays `clip` on the animator that has it: its figure's own, or the
// one of its body for the states that only some types have.
void PlayClip(const std::string& clip) {
  for (const auto& handle : Battle_Hub::Current()->Tower_Ctr->Tower_List) {
    Tower* unit = handle.Get();
    if (!unit) continue;
    std::vector<engine::Animator*> animators;
    unit->object().GetComponentsInChildren(animators);
    for (engine::Animator* animator : animators)
      if (animator->Controller() && animator->Controller()->Find(clip) >= 0)
        animator->Play(clip, true);
  }
}

// After the tables are in: units on the board, and the moment to look at.
void Stage(engine::World& world, bool panel, int first_card, int last_card, bool skills,
           bool statuses, const std::string& clip) {
  Battle_Hub& hub = *Battle_Hub::Current();
  // The card table a signed-in game gets from the database.
  Data_Manager::inst->SetData_Common_TowerInfo(
      nlohmann::json::parse(engine::Assets::ReadFile("tables/Tower_Info.json").value_or("[]")));
  Player_Manager::inst->SetDefaultInfo();
  hub.Ingame_Gold = 2000;
  if (first_card >= 0) {
    LineUp(first_card, last_card);
    hub.Create_Btn->Init();
    if (skills) CastSkills();
    if (statuses) ShowStatuses();
    if (!clip.empty()) PlayClip(clip);
    if (panel && !hub.Tower_Ctr->Tower_List.empty())
      hub.Tower_Ctr->Tower_List.front()->OnPointerClick({});
    return;
  }
  for (int i = 0; i < 9; ++i) hub.CreateRandomTower();
  hub.Tile_Ctr->SetRandom_RangeBuff_Once();
  hub.Tile_Ctr->SetRandom_SpeedBuff_Once();
  hub.Tower_Ctr->AllSetTileType();
  hub.Create_Btn->Init();
  Tower& first = *hub.Tower_Ctr->Tower_List.front();
  first.LevelUp_Value(1);
  if (panel) {
    first.OnPointerClick({});
    return;
  }
  first.bDrag = false;
  engine::PointerEvent drag;
  drag.world_position = glm::vec2(first.OriginPos) + glm::vec2(0.5f, 0.6f);
  first.OnBeginDrag(drag);
  (void)world;
}

// Stage 1-1's battle with one unit of each card of the range on its board, monsters walking
// its routes, and every unit's gauge full so that the skills fire within the first seconds.
void StageBattle(engine::World& world, int first, int last, float seconds) {
  world.SetSceneList(GameScenes({}));
  if (!EnterStageDirectly(world, 1, 1, {})) return;
  world.Tick(1.0 / 60);
  Ingame_Manager* hub = Ingame_Manager::inst.Get();
  if (!hub) return;
  if (auto& pop = hub->Popup_List[Ingame_Manager::kPopStartBuff]) pop->SetActive(false);
  if (Player_Manager* player = Player_Manager::inst.Get()) {
    player->UserCard.resize(Data_Manager::inst->TowerInfo_List.size());
    for (auto& card : player->UserCard) card.Level = std::max(card.Level, 1);
  }
  // The units shoot as in a wave, but the battle's own waves neither start nor end.
  hub->EndGame = true;
  hub->bStartWave = true;
  LineUp(first, last);
  // Monsters strung along every route, each a few steps behind the one before.
  int sent = 0;
  for (auto& handle : hub->Monster_Ctr->NormalMonster_List) {
    Monster* monster = handle.Get();
    if (!monster) continue;
    monster->SetMovePath(sent % 3, 100000);
    for (int step = 0; step < 40 * (sent / 3); ++step) world.Tick(1.0 / 60);
    ++sent;
  }
  for (const auto& unit : hub->Tower_Ctr->Tower_List)
    if (auto* shaped = dynamic_cast<Tower_Template*>(unit.Get())) {
      shaped->SkillActCount = shaped->SkillThreshold();
      shaped->Start_Shot();
    }
  for (float t = 0.0f; t < seconds; t += 1.0f / 60) world.Tick(1.0 / 60);
}

}  // namespace

int main(int argc, char** argv) {
  std::string screenshot;
  bool panel = false;
  int frames = 0;
  CLI::App cli{"Units on stage 1-1's board with their HUD."};
  cli.add_option("--screenshot", screenshot, "Save a frame as this PNG");
  cli.add_option("--frames", frames, "Quit after this many frames");
  cli.add_flag("--panel", panel, "Open the info panel of a tapped unit");
  bool skills = false;
  cli.add_flag("--skills", skills, "Have every unit of the line-up cast its skill");
  std::string cards;
  cli.add_option("--cards", cards, "Line up one unit of each card of a range, such as 6-15");
  float battle = -1.0f;
  cli.add_option("--battle", battle,
                 "With --cards: on stage 1-1, monsters walking, skills firing this many seconds");
  bool statuses = false;
  cli.add_flag("--statuses", statuses, "With --cards: each unit under a buff or debuff in turn");
  std::string clip;
  cli.add_option("--clip", clip, "With --cards: every unit plays this clip");
  float speed = 1.0f;
  cli.add_option("--speed", speed, "Game speed, 1 to 3");
  CLI11_PARSE(cli, argc, argv);
  int first = -1;
  int last = -1;
  if (!cards.empty() && std::sscanf(cards.c_str(), "%d-%d", &first, &last) != 2) {
    std::fprintf(stderr, "--cards takes a range such as 6-15\n");
    return 2;
  }
  if (!screenshot.empty() && frames == 0) frames = 40;

  return RunShowcase({screenshot, frames}, [=](engine::World& world) {
    world.SetTimeScale(speed);
    if (battle >= 0.0f && first >= 0) {
      StageBattle(world, first, last, battle);
      return;
    }
    BuildBoard(world);
    world.Tick(1.0 / 60);
    Stage(world, panel, first, last, skills, statuses, clip);
  });
}
