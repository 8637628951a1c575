// A stage whose tables are damaged does not become a battle: the player sees what is wrong, with
// the table and row at fault, and goes back to the lobby from there.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/scenes/SceneList.h"
#include "battle/flow/Ingame_Manager.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/particles/Particles.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "lobby/LanguageManager.h"

namespace {

namespace fs = std::filesystem;

// Run steps by this much, so Run(0.2f) is about four ticks and Run(10.0f) about two hundred.
constexpr float kFrame = 0.05f;
constexpr int kStage = 3;

// An asset folder holding the game's tables, texts and part 1, whose stage 3 a case then
// damages.
class Damaged_Assets {
 public:
  Damaged_Assets() : previous_(engine::Assets::Root()) {
    // The process id in the folder name keeps test processes running side by side from damaging
    // each other's tables.
    root_ = fs::temp_directory_path() / ("morvandel-stage-error-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    for (const char* folder : {"tables", "text", "stages/Part_1"}) {
      // create_directories also makes the parent "stages", which fs::copy would not do for the
      // nested folder.
      fs::create_directories(root_ / folder);
      fs::copy(previous_ / folder, root_ / folder, fs::copy_options::recursive);
    }
    // Comes after the copies, so a copy that throws leaves the old root in place.
    engine::Assets::SetRoot(root_);
  }
  ~Damaged_Assets() {
    engine::Assets::SetRoot(previous_);
    fs::remove_all(root_);
  }
  fs::path Table(const std::string& name) const {
    // The folder name is spelled out, so a change of kStage has to be made here too.
    return root_ / "stages/Part_1/Stage3" / (name + ".csv");
  }
  void Write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the table is on disk before
    // Enter reads it.
    std::ofstream(Table(name), std::ios::binary) << text;
  }

 private:
  fs::path previous_;
  fs::path root_;
};

class Stage_ErrorTest : public ::testing::Test {
 protected:
  // Builds a new world for each case, with its systems in place before the stage loads. A failed
  // ASSERT in here returns from Enter only; the test body goes on.
  void Enter() {
    world = std::make_unique<engine::World>(clock, 5);
    engine::tween::TweenSystem::Of(*world);
    engine::AnimationSystem::Of(*world);
    engine::Physics::Of(*world);
    engine::Particles::Of(*world);
    ui = &engine::UiSystem::Install(*world);
    // Canvas units become world units at 100 to 1, so canvas x 640 is world x 6.4. The lambda
    // reads ui when it is called, so it follows the pointer to the current world's system.
    ui->SetScreenToWorld(
        [this](glm::vec2 window) { return ui->TopCanvas()->WindowToCanvas(window) / 100.0f; });
    world->SetSceneList(GameScenes({}));
    ASSERT_TRUE(EnterStageDirectly(*world, 1, kStage, {}));
    Run(0.2f);
  }
  void TearDown() override { world.reset(); }
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      clock.Advance(kFrame);
      world->Tick(kFrame);
    }
  }
  // Every text on screen, joined.
  std::string Shown() const {
    std::string all;
    for (engine::Component* component : world->AllComponents())
      if (const auto* text = dynamic_cast<const engine::Text*>(component))
        if (text->object().ActiveInHierarchy()) all += text->GetText() + "\n";
    return all;
  }
  engine::Object* Home() const { return world->FindObject("Btn_Home"); }

  // Declared first and so destroyed last: the world is gone before the asset root goes back and
  // the folder is deleted.
  Damaged_Assets assets;
  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  engine::UiSystem* ui = nullptr;
};

TEST_F(Stage_ErrorTest, ADamagedTableIsShownWithItsRowAndLeadsToTheLobby) {
  const struct {
    const char* table;
    const char* text;  // "" removes the table
    // Part of the expected message. Rows count from 1 without the header: "left" is on the third
    // line of its file and is reported as row 2.
    const char* shown;
  } cases[] = {
      {"Tile_Data_3", "", "Part_1/Stage3/Tile_Data_3: the table is missing"},
      {"Road_Data_3",
       "Index,PositionX,PositionY,PositionZ,RotationX,RotationY,RotationZ,ScaleX,ScaleY,ScaleZ\n"
       "0,0,0,0,0,0,0,1,1,1\n0,left,0,0,0,0,0,1,1,1\n",
       "Road_Data_3, row 2: \"PositionX\" is not a number"},
      {"Object_Data_3",
       "Index,PositionX,PositionY,PositionZ,RotationX,RotationY,RotationZ,ScaleX,ScaleY,ScaleZ\n"
       "7,0,0,0,0,0,0,1,1,1\n",
       "Object_Data_3, row 1: no scenery template 7"},
      {"MonsterPath_3_2", "Index,PositionX,PositionY,PositionZ\n0,6.5,1.9,0\n1,0,-3.6,0\n",
       "MonsterPath_3_2: a route needs at least 3 waypoints"},
      {"Tile_Data_3_Broken", "Zone,Index\n1,9\n",
       "Tile_Data_3_Broken, row 1: zone 1 has no tile 9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    const fs::path file = assets.Table(c.table);
    // The suffix goes after ".csv", giving Tile_Data_3.csv.kept, so the intact copy no longer has
    // the table's file name.
    const fs::path kept = file.string() + ".kept";
    fs::rename(file, kept);
    if (*c.text) assets.Write(c.table, c.text);
    Enter();
    EXPECT_EQ(Ingame_Manager::inst.Get(), nullptr);
    const std::string shown = Shown();
    EXPECT_NE(shown.find(c.shown), std::string::npos) << shown;
    // Looked up through the translator, so the check holds in whichever language is set.
    EXPECT_NE(shown.find(LanguageManager::Instance()->translate("Stage_Data_Error")),
              std::string::npos);
    engine::Object* home = Home();
    ASSERT_NE(home, nullptr);
    const glm::vec2 at(home->Position());
    ui->Press(at);
    // A tick between press and release puts them in different frames, as with a real click.
    world->Tick(kFrame);
    ui->Release(at);
    Run(10.0f);
    EXPECT_EQ(world->ActiveScene(), kLobbyScene);
    world.reset();
    // When the case removed the table there is nothing here to delete; fs::remove then returns
    // false and does not throw.
    fs::remove(file);
    fs::rename(kept, file);
  }
}

}  // namespace
