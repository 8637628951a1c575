/*
 * Checks the path from a stage layout held in memory, through its text tables, to the routes,
 * scenery and board built in a world. The fixture writes the tables and points the hub's rules at
 * their folder; components created after that have built from them by the end of the first tick,
 * and their faults arrive in a shared list of strings. The order is therefore fixed: tables and
 * rules, then components with their templates, then a tick, then the assertions. Some cases stop
 * at the text itself, and the last builds stage 1-1 from its shipped tables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "battle/Battle_Fixture.h"
#include "battle/board/Map_MonsterPath.h"
#include "battle/board/Map_PathCount.h"
#include "battle/board/Map_Scenery.h"
#include "battle/board/Path_Info.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/tools/Stage_Layout.h"
#include "core/TextTable.h"
#include "engine/core/Object.h"

namespace {

class StageMapTest : public Battle_Fixture {
 protected:
  // Writes the layout's tables into Part_1/Stage12/ and starts a hub on that stage.
  void Install(const Stage_Layout& layout) {
    for (const auto& [name, text] : WriteStageTables(layout)) WriteTable(kFolder + name, text);
    hub = &MakeHub();
    hub->rules.Stage_Folder = kFolder;
    hub->rules.Stage_Number = layout.Stage;
  }
  static Stage_Layout Layout() {
    Stage_Layout l;
    l.Stage = 12;
    // Fields run number, tile count, tiles per row, first tile's position. Zone 1 has six tiles in
    // rows of three, so its broken tile 4 is the middle one of the second row.
    l.Zones = {{0, 8, 4, {-2.6f, 3.0f, 0.0f}}, {1, 6, 3, {1.5f, -0.25f, 0.0f}}};
    l.Broken = {{1, 4}};
    l.Back = {{0, {2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
              {1, {0.1f, -3.3333333f, 0.0f}, {0.0f, 0.0f, 45.0f}, {-1.0f, 1.25f, 1.0f}}};
    // After the first leg each segment keeps one coordinate constant, which is what lets the
    // random point checks be exact.
    l.Routes = {{{0, {4, 9, 0}}, {1, {2, 6, 0}}, {2, {2, 0.5f, 0}}, {3, {-3, 0.5f, 0}}},
                {{0, {-4, 9, 0}}, {1, {-4, 6, 0}}, {2, {1, 6, 0}}}};
    return l;
  }
  static inline const std::string kFolder = "Part_1/Stage12/";
  Test_Hub* hub = nullptr;
};

TEST_F(StageMapTest, WrittenTablesReadBackAsTheSameRows) {
  const Stage_Layout layout = Layout();
  const auto files = WriteStageTables(layout);
  // Checked before the lookups below, because at() throws on a missing name. Route tables are
  // numbered from 1.
  for (const char* name :
       {"Tile_Data_12", "Tile_Data_12_Broken", "Back_Data_12", "Road_Data_12", "Object_Data_12",
        "PathCount_12", "MonsterPath_12_1", "MonsterPath_12_2"})
    ASSERT_TRUE(files.count(name)) << name;
  EXPECT_EQ(files.at("PathCount_12"), "Count\n2\n\n");
  // The layout has no road pieces, yet the table is still written: a header without rows.
  EXPECT_EQ(files.at("Road_Data_12"),
            "Index,PositionX,PositionY,PositionZ,RotationX,RotationY,RotationZ,ScaleX,ScaleY,"
            "ScaleZ\n\n");

  const auto zones = Stage_Tables::ZoneRows(core::ParseTextTable(files.at("Tile_Data_12")), "z");
  ASSERT_TRUE(zones.Ok()) << zones.Error;
  ASSERT_EQ(zones.Rows.size(), 2u);
  EXPECT_EQ(zones.Rows[1].MaxCount, 6);
  EXPECT_EQ(zones.Rows[1].Position, layout.Zones[1].Position);
  // Broken rows are read against the zone rows, so the zones have to be parsed first.
  const auto broken = Stage_Tables::BrokenRows(
      core::ParseTextTable(files.at("Tile_Data_12_Broken")), "b", zones.Rows);
  ASSERT_EQ(broken.Rows.size(), 1u);
  EXPECT_EQ(broken.Rows[0].Zone, 1);
  const auto back = Stage_Tables::SceneryRows(core::ParseTextTable(files.at("Back_Data_12")), "s");
  ASSERT_EQ(back.Rows.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(back.Rows[i].Index, layout.Back[i].Index);
    EXPECT_EQ(back.Rows[i].Position, layout.Back[i].Position);  // bit for bit, 1/3 included
    EXPECT_EQ(back.Rows[i].Rotation, layout.Back[i].Rotation);
    EXPECT_EQ(back.Rows[i].Scale, layout.Back[i].Scale);
  }
}

TEST_F(StageMapTest, RoutesAndSceneryAreBuiltFromTheTables) {
  Install(Layout());
  auto& routes = world.CreateObject("Routes").AddComponent<Map_PathCount>();
  auto& icon_object = world.CreateObject("Icon", &routes.object());
  auto& icon = icon_object.AddComponent<Path_Info>();
  // The sign hangs under the icon and Turn under the sign, so both inherit the icon's mirrored
  // scale.
  engine::Object& sign = world.CreateObject("Sign", &icon_object);
  icon.Sign = &sign;
  icon.Turn = &world.CreateObject("Turn", &sign);
  routes.Path_Info = {&icon};
  auto& back = world.CreateObject("Back").AddComponent<Map_Back>();
  const auto piece = [](engine::World& w) -> engine::Object& { return w.CreateObject("Piece"); };
  back.Pre_Back = {piece, piece};
  world.Tick(1.0 / 60);
  // The streamed front() runs only when the assertion fails, so it is not called on an empty list.
  ASSERT_TRUE(errors.empty()) << errors.front();

  ASSERT_EQ(routes.PathCount, 2);
  EXPECT_EQ(Map_PathCount::inst.Get(), &routes);
  Map_MonsterPath& route1 = *routes.MonsterPath_List[0];
  ASSERT_EQ(route1.MonsterPath_List.size(), 4u);
  EXPECT_EQ(route1.MonsterPath_List[2]->Position(), glm::vec3(2, 0.5f, 0));
  // Route 1 leaves its entry leftwards: its icon is mirrored and sits on waypoint 1.
  EXPECT_FALSE(route1.Path_Dir());
  routes.Path_Info_On(0, true);
  EXPECT_TRUE(icon_object.ActiveSelf());
  EXPECT_EQ(icon_object.LocalScale(), glm::vec3(-1, 1, 1));
  EXPECT_EQ(icon_object.LocalPosition(), glm::vec3(2, 6, 0));
  // Its arrow points the way the monsters walk in, the mirror undone.
  const glm::vec2 leg = glm::normalize(
      glm::vec2(route1.MonsterPath_List[1]->Position() - route1.MonsterPath_List[0]->Position()));
  // The leg is (2, 6) - (4, 9) = (-2, -3), about (-0.55, -0.83) once normalized. The turn is
  // measured inside the mirrored icon, so the arrow's real direction is (-cos, sin): a turn of
  // about -56 degrees, cosine 0.55 and sine -0.83, matches.
  const float turn = glm::radians(icon.Turn->LocalRotation());
  EXPECT_NEAR(-std::cos(turn), leg.x, 1e-4f);
  EXPECT_NEAR(std::sin(turn), leg.y, 1e-4f);
  EXPECT_EQ(sign.LocalPosition(), glm::vec3(0.0f));  // well inside the screen: not moved
  // An entry at the screen's very edge has its sign moved in, whole.
  icon_object.SetLocalPosition({5.4f, 6.0f, 0.0f});
  icon.Keep_Inside(0.0f, 5.4f);
  // With 0.6 allowed to the right of its centre, the sign must end at x = 4.8 or less; the next
  // bound stops it being pushed in as far as 4.0.
  EXPECT_LE(sign.Position().x + 0.6f, 5.4f);
  EXPECT_GT(sign.Position().x, 4.0f);
  EXPECT_TRUE(routes.MonsterPath_List[1]->Path_Dir());
  EXPECT_TRUE(icon.HasMethod("Active_Off"));

  // Random points never use the first segment; on route 1 they lie in segments 1-2 or 2-3.
  for (int i = 0; i < 200; ++i) {
    // The == on floats holds only if a point between two waypoints keeps their shared coordinate
    // unchanged. A point from the first leg, such as its middle (3, 7.5), fails both halves.
    const glm::vec3 p = route1.Get_RanPos(world.random());
    EXPECT_TRUE((p.x == 2 && p.y >= 0.5f && p.y <= 6) || (p.y == 0.5f && p.x >= -3 && p.x <= 2))
        << p.x << "," << p.y;
    const glm::vec3 q = routes.MonsterPath_List[1]->Get_RanPos(world.random());
    EXPECT_EQ(q.y, 6.0f);  // a three-waypoint route always picks segment 1-2
  }

  ASSERT_EQ(back.object().Children().size(), 2u);
  engine::Object& second = *back.object().Children()[1];
  EXPECT_EQ(second.LocalPosition(), glm::vec3(0.1f, -3.3333333f, 0.0f));
  EXPECT_FLOAT_EQ(second.Rotation(), 45.0f);
  EXPECT_EQ(second.LocalScale(), glm::vec3(-1.0f, 1.25f, 1.0f));
}

TEST_F(StageMapTest, BadRouteAndSceneryTablesAreErrors) {
  Stage_Layout layout = Layout();
  layout.Back[1].Index = 5;  // beyond the two templates
  Install(layout);
  // Must follow Install, which writes a good table under this name, and come before the tick.
  WriteTable(kFolder + "MonsterPath_12_2", "Index,PositionX,PositionY,PositionZ\n0,1,two,0\n");
  auto& routes = world.CreateObject("Routes").AddComponent<Map_PathCount>();
  auto& back = world.CreateObject("Back").AddComponent<Map_Back>();
  const auto piece = [](engine::World& w) -> engine::Object& { return w.CreateObject("Piece"); };
  back.Pre_Back = {piece, piece};
  world.Tick(1.0 / 60);
  ASSERT_EQ(errors.size(), 2u);
  // Rows count from 1 without the header, so row 2 in the next message is Back[1].
  EXPECT_EQ(errors[0], "Part_1/Stage12/MonsterPath_12_2, row 1: \"PositionY\" is not a number");
  EXPECT_EQ(errors[1], "Part_1/Stage12/Back_Data_12, row 2: no scenery template 5");
  // Back[0] names a valid template but is not placed either: one bad row keeps the whole table
  // from being built.
  EXPECT_TRUE(back.object().Children().empty());
  (void)routes;
}

TEST_F(StageMapTest, LayoutFileGivesTheTables) {
  Stage_Layout layout;
  std::string error;
  ASSERT_TRUE(ReadStageLayout(R"({"part": 2, "stage": 7,
      "zones": [{"tiles": 6, "per_row": 3, "start": [-1.3, 2, 0], "broken": [2, 5]}],
      "object": [{"template": 3, "position": [1, 2, 0]}],
      "routes": [[[0, 9, 0], [0, 5, 0], [3, 5, 0]]]})",
                              layout, error))
      << error;
  EXPECT_EQ(layout.Part, 2);
  EXPECT_EQ(layout.Zones[0].Position.x, -1.3f);
  ASSERT_EQ(layout.Broken.size(), 2u);
  EXPECT_EQ(layout.Broken[1].Index, 5);
  EXPECT_EQ(layout.Object[0].Scale, glm::vec3(1.0f));
  // The layout file gives waypoints no numbers; their place in the list becomes Index, from 0,
  // while the table's name counts routes from 1.
  EXPECT_EQ(WriteStageTables(layout).at("MonsterPath_7_1"),
            "Index,PositionX,PositionY,PositionZ\n0,0,9,0\n1,0,5,0\n2,3,5,0\n\n");
  EXPECT_FALSE(ReadStageLayout(R"({"stage": 1})", layout, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace

namespace {

// The shipped tables of stage 1-1 build a board and three routes without a fault.
TEST(StageOneOne, ShippedTablesBuildBoardAndRoutes) {
  engine::ManualClock clock;
  engine::World world(clock, 3);
  std::vector<std::string> errors;
  world.SetErrorHandler([&errors](const std::string& e) { errors.push_back(e); });
  auto& hub = world.CreateObject("Ingame").AddComponent<Test_Hub>();
  hub.rules.Stage_Folder = Stage_Tables::StageFolder(1, 1);
  hub.rules.Stage_Number = 1;
  auto& board = world.CreateObject("Board").AddComponent<Tile_Ctr>();
  auto& routes = world.CreateObject("Routes").AddComponent<Map_PathCount>();
  world.Tick(1.0 / 60);
  ASSERT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(board.TileZone_List.size(), 3u);
  EXPECT_EQ(board.GetTotalTile(), 19);  // 20 tiles, one broken
  ASSERT_EQ(routes.PathCount, 3);
  // Random points skip the first segment, so a route of two waypoints would leave none to pick
  // from.
  for (auto& route : routes.MonsterPath_List) EXPECT_GE(route->MonsterPath_List.size(), 3u);
}

}  // namespace
