/*
 * Builds the lesson in two phases: it first reads and checks the tables, then creates the objects.
 * Any fault in the first phase goes to BuildStageError and ends the build before the camera or
 * field exists. In the second phase the script, waves and balance come first, then the field, then
 * the director, which is handed the field's controllers. The HUD, popups, overlay and comic are
 * built last, because they take the director and hang their parts on it.
 */
#include "tutorial/Tutorial_Scene.h"

#include "battle/Battle_Field.h"
#include "battle/Battle_Scene_Data.h"
#include "battle/Battle_Scene_Parts.h"
#include "battle/board/CreateTower.h"
#include "battle/board/GroundFire_Ctr.h"
#include "battle/board/Hammer_Ctr.h"
#include "battle/board/Info_Panel.h"
#include "battle/board/Map_PathCount.h"
#include "battle/board/Map_Scenery.h"
#include "battle/board/PowerUp_Ctr.h"
#include "battle/board/Skill_Ctr.h"
#include "battle/board/Stage_Tables.h"
#include "battle/board/Swamp_Ctr.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/board/Tower_View.h"
#include "battle/board/Unit_Hud_View.h"
#include "battle/bosses/Boss_Catalog.h"
#include "battle/flow/Battle_Field_View.h"
#include "battle/flow/Effect_View.h"
#include "battle/flow/EtcEffect_Ctr.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Hit_Effect.h"
#include "battle/monsters/MonsterBalance.h"
#include "battle/monsters/Monster_Ctr.h"
#include "battle/monsters/PathData_Manager.h"
#include "battle/units/Hero_Units_View.h"
#include "battle/units/Unit_Catalog.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "tutorial/TutorialDataManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/Tutorial_Scene_Parts.h"

namespace {

constexpr int kLessonPart = 1;  // the lesson is fought on the first part's meadow
constexpr const char* kWaveFile = "stages/Tutorial/Waves.json";
// The unit panel in the lesson: a little smaller, between the board's upper zones and the keep,
// so the explanation keeps the top of the screen, the units stay in sight and the keep and its
// life show under the panel's lower edge.
constexpr float kLessonInfoPanelY = -92.0f;
constexpr float kLessonInfoPanelScale = 0.79f;
constexpr const char* kBalanceFile = "stages/Tutorial/Balance.json";

}  // namespace

void BuildTutorialScene(engine::World& world) {
  // The same part number picks the land's look here and is passed to the field builder below, so
  // the two agree.
  const Land_Look& land = LandOf(kLessonPart);

  std::string error;
  const auto wave_text = engine::Assets::ReadFile(kWaveFile);
  std::optional<Battle_Part_Data> waves =
      wave_text ? ParsePartWaves(*wave_text, kWaveFile, error) : std::nullopt;
  if (!wave_text) error = std::string(kWaveFile) + " is missing";
  MonsterBalance balance_values;
  const auto balance_text = engine::Assets::ReadFile(kBalanceFile);
  // The balance is read only if the waves parsed, so an earlier fault keeps its own message. The
  // "is missing" text is used only while the error is still empty, so it does not replace what the
  // parser reported.
  if (waves && (!balance_text || !ParseBalance(*balance_text, kBalanceFile, balance_values, error)))
    if (error.empty()) error = std::string(kBalanceFile) + " is missing";
  // The script does not exist yet, so these rules are built without it and serve only to name the
  // stage folder and number for the check. The director gets its own rules, built with the script,
  // further down.
  const Battle_Rules rules = TutorialManager::LessonRules(nullptr);
  // The stage check runs only when both files were read without a fault; otherwise its result
  // would overwrite the first error.
  if (error.empty())
    error = Stage_Tables::CheckStage(rules.Stage_Folder, rules.Stage_Number,
                                     {.Back_Templates = 1,
                                      .Road_Templates = 1,
                                      .Object_Templates = static_cast<int>(land.props.size())});
  // The code below dereferences waves without another test, so it relies on a failed parse having
  // filled in the error.
  if (!error.empty()) {
    BuildStageError(world, error);
    return;
  }

  engine::Object& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>().SetBackground(engine::theme::kDuskDeep);

  // The script first: the director's rules read its deck.
  engine::Object& scene_data = world.CreateObject("Scene_Data");
  auto& script = Part<TutorialDataManager>(world, scene_data, "TutorialDataManager");
  // This must run before LessonRules(&script) below, so that the director's rules see the filled
  // script.
  script.LessonScript();
  auto& wave_data = Part<PathData_Manager>(world, scene_data, "PathData_Manager");
  wave_data.Part_Data = waves->Waves;
  auto& balance = Part<MonsterBalance>(world, scene_data, "MonsterBalance");
  // The values were parsed into a local because the component is created only once the checks have
  // passed; they are copied over here.
  CopyBalance(balance, balance_values);

  const Battle_Field parts = BuildBattleField(world, land, kLessonPart);
  engine::Object& field = parts.field;
  Tile_Ctr& board = parts.board;
  Map_PathCount& routes = parts.routes;
  Goal& goal = parts.goal;
  Tower_Ctr& units = parts.units;
  Monster_Ctr& spawner = parts.spawner;
  Swamp_Ctr& swamps = parts.swamps;

  engine::Object& director_object = world.CreateObject("TutorialManager");
  auto& director =
      director_object.AddComponent<TutorialManager>(TutorialManager::LessonRules(&script));
  // The controllers are wired before the HUD, popup and overlay builders run, since those receive
  // the director.
  director.Tile_Ctr = &board;
  director.Tower_Ctr = &units;
  director.Monster_Ctr = &spawner;
  director.Path_Ctr = &routes;
  director.Swamp_Ctr = &swamps;
  director.Goal = &goal;

  engine::Object& canvas = world.CreateObject("Canvas");
  engine::Canvas::Add(canvas, 0);
  director.UI_Hide = &world.CreateObject("UI_Hide", &canvas);
  director.UI_Hide->SetActive(false);
  // The keep's life by its gate, a number over every monster hit and the flash of a hit keep.
  BuildGoalLife(canvas, goal);
  BuildDamageNumbers(world);
  engine::Object& flash = BuildHitFlash(world, camera);
  director.Hit_Flash = &flash;
  director.Hit_Effect = flash.GetComponent<Hit_Effect>();
  BuildUnitHud(canvas, director);
  if (director.Info_Panel)
    if (auto* rect = director.Info_Panel->object().GetComponent<engine::RectTransform>()) {
      // Only the height and the scale change; the panel keeps the horizontal place it was built
      // with. The scale sits on the panel's root, so its contents shrink with it.
      rect->anchored_position.y = kLessonInfoPanelY;
      director.Info_Panel->object().SetLocalScale(glm::vec3(kLessonInfoPanelScale));
    }
  LoadUnitStars(director);
  // The views are the very objects that carry the button and the controller, and stay unset if
  // those are absent.
  if (director.Create_Btn) director.Create_Btn_View = &director.Create_Btn->object();
  if (director.PowerUp_Ctr) director.PowerUp_View = &director.PowerUp_Ctr->object();
  // The top bar and the quest panel share this canvas of order 0. The popups, overlay and comic
  // make their own at 10, 20 and 30, so the comic covers the overlay and the overlay covers the
  // popups.
  BuildTutorialTopBar(canvas, director);
  BuildTutorialQuestPanel(canvas, director);
  BuildTutorialPopups(world, director);
  // The overlay takes the unit panel's frame for the window in its dim, so it has to be built
  // after the HUD.
  BuildTutorialOverlay(world, field, director);
  BuildTutorialComic(world, director);
}
