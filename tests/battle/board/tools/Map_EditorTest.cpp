// The authoring scene on the shipped stages and on edits: every stage opens and saves through
// the tools to exactly the shipped bytes, a fault keeps a save from writing anything, and an
// edited layout saves to tables the game reads back as that layout.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "battle/Battle_Scene_Parts.h"
#include "battle/board/Stage_Source.h"
#include "battle/board/Tile.h"
#include "battle/board/tools/Map_Editor.h"
#include "battle/board/tools/Tool_Manager.h"
#include "battle/board/tools/Tool_Tile.h"
#include "battle/board/tools/Tool_TileZone.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

namespace fs = std::filesystem;
using Kind = Piece_Ref::Kind;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class Map_EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each case runs in a process of its own, side by side with the others: the folder is named
    // for the process and the case, so two cases started in the same moment never share one.
    out_ = fs::temp_directory_path() /
           fmt::format("map-editor-test-{}-{}", ::getpid(),
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(out_);
  }
  void TearDown() override {
    Stage_Tables::ReadStageFrom({}, {});
    fs::remove_all(out_);
  }

  // An authoring scene open on the stage, saving into a folder of its own.
  Map_Editor& Open(int part, int stage) {
    engine::Object& root = world.CreateObject("Map_Editor");
    root.AddComponent<Tool_Manager>();
    Map_Editor& editor = root.AddComponent<Map_Editor>();
    const Stage_Layout where = EmptyLayout(part, stage);
    editor.Options = {.Part = part,
                      .Stage = stage,
                      .From = {},
                      .Tables_Out = out_ / LayoutFolder(where),
                      .Layout_Out = out_ / "layout.json",
                      .Play = {}};
    EXPECT_TRUE(editor.Open()) << editor.Status();
    return editor;
  }

  engine::ManualClock clock;
  engine::World world{clock, 1};
  fs::path out_;
};

TEST_F(Map_EditorTest, EveryShippedStageResavesByteForByte) {
  std::vector<std::pair<int, int>> stages;
  for (int part = 1; part <= 5; ++part)
    for (int stage = 1; stage <= 15; ++stage) stages.emplace_back(part, stage);
  for (const char* map : {"1", "2", "3"}) {
    int part = 0;
    int stage = 0;
    std::string error;
    ASSERT_TRUE(ParseEditedStage({"league", map}, part, stage, error)) << error;
    stages.emplace_back(part, stage);
  }
  stages.emplace_back(1, kLessonStage);
  for (const auto& [part, stage] : stages) {
    SCOPED_TRACE(fmt::format("{}-{}", part, stage));
    Map_Editor& editor = Open(part, stage);
    ASSERT_TRUE(editor.Save()) << editor.Status();
    const std::string folder = LayoutFolder(editor.Layout());
    const fs::path shipped = engine::Assets::Path("stages/" + folder);
    int files = 0;
    for (const auto& file : fs::directory_iterator(shipped)) {
      ++files;
      EXPECT_EQ(ReadAll(out_ / folder / file.path().filename()), ReadAll(file.path()))
          << file.path().filename();
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(out_ / folder), fs::directory_iterator()),
              files);
    world.Destroy(editor.object());
    world.Tick(1.0 / 60);
  }
}

TEST_F(Map_EditorTest, AZoneMovedOntoARoadIsMarkedAndNotSaved) {
  Map_Editor& editor = Open(1, 1);
  ASSERT_TRUE(editor.Faults().empty());
  // Stage 1-1's lower zone sits between two roads; one tile row up is the upper road.
  const Piece_Ref zone{Kind::kZone, 2, -1};
  const glm::vec2 home = PiecePosition(editor.Layout(), zone);
  editor.Dropped(zone, home + glm::vec2(0.0f, 1.3f));
  ASSERT_FALSE(editor.Faults().empty());
  EXPECT_EQ(editor.Faults().front().Kind, Layout_Fault::Piece::kZone);
  EXPECT_EQ(editor.Faults().front().Index, 2);
  EXPECT_NE(editor.Faults().front().Message.find("lies on route"), std::string::npos);
  EXPECT_FALSE(editor.Save());
  EXPECT_NE(editor.Status().find("Not saved"), std::string::npos) << editor.Status();
  EXPECT_FALSE(fs::exists(out_));

  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(PiecePosition(editor.Layout(), zone), home);
  EXPECT_TRUE(editor.Faults().empty());
  ASSERT_TRUE(editor.Redo());
  EXPECT_FALSE(editor.Faults().empty());
  editor.Dropped(zone, home);
  EXPECT_TRUE(editor.Faults().empty());
}

TEST_F(Map_EditorTest, AnEditedStageSavesAsTheGameReadsIt) {
  Map_Editor& editor = Open(1, 1);
  // A waypoint after route 3's entry, tapped onto the field off the grid: it snaps.
  editor.Select({Kind::kWaypoint, 2, 0});
  editor.SetMode(Map_Editor::Tap_Mode::kAddWaypoint);
  editor.Tapped({Kind::kBack, 0, -1}, {0.01f, 5.42f});
  editor.SetMode(Map_Editor::Tap_Mode::kSelect);
  ASSERT_EQ(editor.Layout().Routes[2].size(), 7u);
  EXPECT_EQ(editor.Layout().Routes[2][1].Position, glm::vec3(0.0f, 5.4f, 0.0f));
  // A prop of the land's second kind, and one more broken tile.
  editor.AddScenery(Kind::kObject, 1);
  editor.Dropped(editor.Selected(), {3.3f, -6.0f});
  editor.SetMode(Map_Editor::Tap_Mode::kBreakTile);
  const Zone_Row& zone = editor.Layout().Zones[0];
  editor.Tapped({Kind::kZone, 0, -1}, {zone.Position.x + 1.3f, zone.Position.y});
  ASSERT_TRUE(editor.Save()) << editor.Status();
  // A second save writes the same files again, not a second copy of any row.
  const std::string zones = ReadAll(out_ / "Part_1/Stage1/Tile_Data_1.csv");
  ASSERT_TRUE(editor.Save()) << editor.Status();
  EXPECT_EQ(ReadAll(out_ / "Part_1/Stage1/Tile_Data_1.csv"), zones);

  Stage_Tables::ReadStageFrom("Part_1/Stage1/", out_ / "Part_1/Stage1/");
  Stage_Layout saved;
  std::string error;
  ASSERT_TRUE(ReadStageLayoutFromTables("Part_1/Stage1/", 1, 1, saved, error)) << error;
  EXPECT_EQ(saved, editor.Layout());
  EXPECT_EQ(saved.Object.back().Index, 1);
  EXPECT_EQ(saved.Object.back().Position, glm::vec3(3.3f, -6.0f, 0.0f));
  EXPECT_EQ(saved.Broken, (std::vector<Broken_Row>{{0, 1}, {2, 7}}));
  // The layout file beside the tables describes the same stage.
  Stage_Layout from_file;
  ASSERT_TRUE(ReadStageLayout(ReadAll(out_ / "layout.json"), from_file, error)) << error;
  EXPECT_EQ(WriteStageTables(from_file), WriteStageTables(saved));
}

TEST_F(Map_EditorTest, AZonePreviewIsTheBattlesZone) {
  engine::Object& object = world.CreateObject("Zone");
  object.SetPosition({-2.0f, 1.0f, 0.0f});
  Tool_TileZone& zone = object.AddComponent<Tool_TileZone>();
  zone.Max_Count = 8;
  zone.Horizontal_Count = 4;
  zone.Broken_List = {5};
  zone.Pre_Tile = ZoneTemplate(LandOf(1));
  zone.Preview();
  ASSERT_EQ(zone.Tile_List.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const Tile* tile = zone.TileAt(i)->object().GetComponent<Tile>();
    ASSERT_TRUE(tile);
    EXPECT_EQ(zone.TileAt(i)->Index, i);
    EXPECT_NEAR(tile->object().Position().x, -2.0f + 1.3f * static_cast<float>(i % 4), 1e-5f);
    EXPECT_NEAR(tile->object().Position().y, 1.0f - 1.3f * static_cast<float>(i / 4), 1e-5f);
    const bool corner = i == 0 || i == 3 || i == 4 || i == 7;
    EXPECT_EQ(std::count(tile->Edeg_Check.begin(), tile->Edeg_Check.end(), true) > 0, corner);
    EXPECT_EQ(tile->Broken, i == 5);
    EXPECT_EQ(zone.TileAt(i)->Broken, i == 5);
  }
}

TEST_F(Map_EditorTest, ATableOutsideTheOverriddenFolderIsNotReadFromIt) {
  // The designer's folder stands for one stage folder only, and only for plain table names.
  std::string error;
  fs::create_directories(out_);
  std::ofstream(out_ / "Tile_Data_2.csv") << "not a table";
  Stage_Tables::ReadStageFrom("Part_1/Stage1/", out_);
  EXPECT_EQ(Stage_Tables::StageText("Part_1/Stage1/Tile_Data_2"), "not a table");
  EXPECT_NE(Stage_Tables::StageText("Part_1/Stage2/Tile_Data_2"), "not a table");
  EXPECT_FALSE(Stage_Tables::StageText("Part_1/Stage1/../Stage2/Tile_Data_2").has_value());
}

}  // namespace

namespace {

TEST(StageRouteTable, WritesEachWaypointsOwnNumber) {
  const std::vector<Waypoint_Row> points = {{3, {1.5f, -0.65f, 2.0f}}, {7, {-5.4f, 9.6f, 0.0f}}};
  EXPECT_EQ(RouteTableText(points),
            "Index,PositionX,PositionY,PositionZ\n3,1.5,-0.65,2\n7,-5.4,9.6,0\n\n");
}

}  // namespace
