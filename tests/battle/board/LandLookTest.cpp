/*
 * Checks the looks of the lands and the road drawn on them. The shipped table is tested against
 * the art folder, while the parser is fed small tables built from one sample land, whole or with a
 * single fault put in. The parser returns no table on a fault and explains it in the error string,
 * so the tests look at both. The road test runs a real world for one frame per length and measures
 * the pieces that appear.
 */
#include "battle/board/Land_Look.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "battle/board/Road_Strip.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

// A picture may be drawn as SVG or PNG; the names in the table carry no extension.
bool PictureExists(const std::string& name) {
  return std::filesystem::exists(engine::Assets::Path("art/" + name + ".svg")) ||
         std::filesystem::exists(engine::Assets::Path("art/" + name + ".png"));
}

// Lists each picture a land names, so a new picture field must be added here or its file goes
// unchecked.
std::vector<std::string> Pictures(const Land_Look& land) {
  const Board_Art& b = land.board;
  return {land.ground, land.road, land.props[0], land.props[1], land.props[2], b.tile,
          b.frame_h,   b.frame_v, b.corner,      b.bottom,      b.broken};
}

// A table with the land `land` in each of its places.
std::string Table(const std::string& land) {
  // The parser wants exactly five story lands and three league lands; the comma goes before every
  // land but the first.
  std::string story, league;
  for (int i = 0; i < 5; ++i) story += (i ? "," : "") + land;
  for (int i = 0; i < 3; ++i) league += (i ? "," : "") + land;
  return "{\"Lands\": [" + story + "], \"League\": [" + league + "]}";
}

// Some values repeat, such as "c" for a prop and for the corner, so a test that changes one must
// search for its key as well. The two colours cover both forms, with and without alpha.
const std::string kLand =
    R"({"ground": "g", "road": "r", "props": ["a", "b", "c"], "tile": "t", "frame_h": "h",
        "frame_v": "v", "corner": "c", "bottom": "b", "broken": "k", "base": "#ffffff", "dark": "#ff000080"})";

}  // namespace

// The shipped lands: five story lands each with a board of its own, and every picture they
// name is in the art folder.
TEST(LandLookTest, ShippedLandsNameTheirOwnArt) {
  const Land_Table& lands = Lands();
  ASSERT_EQ(lands.story.size(), Land_Table::kStoryLands);
  ASSERT_EQ(lands.league.size(), Land_Table::kLeagueLands);
  // Sets drop duplicates, so a size equal to the number of lands proves that no two story lands
  // share that picture. League lands are not held to this.
  std::set<std::string> tiles, roads, frames, bottoms, rubble;
  for (const Land_Look& land : lands.story) {
    tiles.insert(land.board.tile);
    rubble.insert(land.board.broken);
    roads.insert(land.road);
    frames.insert(land.board.frame_h);
    bottoms.insert(land.board.bottom);
  }
  EXPECT_EQ(tiles.size(), Land_Table::kStoryLands);
  EXPECT_EQ(roads.size(), Land_Table::kStoryLands);
  EXPECT_EQ(frames.size(), Land_Table::kStoryLands);
  EXPECT_EQ(bottoms.size(), Land_Table::kStoryLands);
  EXPECT_EQ(rubble.size(), Land_Table::kStoryLands);
  for (const auto* list : {&lands.story, &lands.league})
    for (const Land_Look& land : *list)
      for (const std::string& picture : Pictures(land))
        EXPECT_TRUE(PictureExists(picture)) << picture;
}

TEST(LandLookTest, ReadsNamesAndTints) {
  std::string error;
  const auto table = ParseLandTable(Table(kLand), error);
  ASSERT_TRUE(table) << error;
  // The last of the five places, which shows that the list is read to its end.
  const Land_Look& land = table->story[4];
  EXPECT_EQ(land.board.frame_v, "v");
  EXPECT_EQ(land.props[2], "c");
  EXPECT_EQ(land.zone_base, engine::Color(1.0f));
  EXPECT_NEAR(land.zone_dark.r, 1.0f, 1e-6f);
  EXPECT_NEAR(land.zone_dark.g, 0.0f, 1e-6f);
  // The last two digits are the alpha: hex 80 is 128, so about 0.502. The colour without them
  // reads as opaque white.
  EXPECT_NEAR(land.zone_dark.a, 128.0f / 255.0f, 1e-6f);
}

TEST(LandLookTest, FaultyTablesAreRefusedWithTheirFault) {
  // Replaces the first match in the sample land. The text must occur there, since replace throws
  // when find comes back empty-handed. Every place gets the same fault, and the error names the
  // first, counted from 1.
  const auto changed = [](const std::string& from, const std::string& to) {
    std::string land = kLand;
    land.replace(land.find(from), from.size(), to);
    return Table(land);
  };
  struct Case {
    std::string text, fault;
  } cases[] = {
      {"[1, 2]", "not a JSON object"},
      {"{\"Lands\": []}", "\"Lands\" needs a list of 5"},
      {"{\"Lands\": [" + kLand + "]}", "\"Lands\" needs a list of 5"},
      {R"({"Lands": [1, 2, 3, 4, 5]})", "Lands 1: expected an object"},
      {changed(R"("tile": "t")", R"("tile": "")"), "Lands 1: \"tile\" needs the name"},
      {changed(R"(["a", "b", "c"])", R"(["a", "b"])"), "\"props\" needs three"},
      {changed(R"(["a", "b", "c"])", R"(["a", 2, "c"])"), "prop 2 needs"},
      {changed("#ff000080", "#ff00"), "\"dark\" needs a colour"},
      {changed("#ffffff", "#gg0000"), "\"base\" needs a colour"},
      {changed(R"("corner": "c", )", ""), "\"corner\" needs"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseLandTable(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error << " / " << c.fault;
  }
  // The league's list is checked as well.
  std::string error;
  // Cuts from the comma before "League" to the end. That takes the closing brace too, so it is put
  // back to keep the JSON valid and leave the absent list as the only fault.
  std::string no_league = Table(kLand);
  no_league.resize(no_league.find(", \"League\""));
  no_league += "}";
  EXPECT_FALSE(ParseLandTable(no_league, error));
  EXPECT_NE(error.find("\"League\" needs a list of 3"), std::string::npos) << error;
}

// A road the table stretches is laid as copies end to end, covering the same length.
TEST(LandLookTest, RoadIsLaidAsCopiesOverItsLength) {
  struct Case {
    float length;
    // The count is the length without its sign, rounded to the nearest whole number and at least
    // 1: 4.4 gives 4, 5.5 gives 6, 0.6 gives 1 and -3 gives 3.
    int count;
  } cases[] = {{4.4f, 4}, {0.6f, 1}, {1.0f, 1}, {5.5f, 6}, {-3.0f, 3}};
  engine::ManualClock clock;
  engine::World world{clock, 1};
  for (const Case& c : cases) {
    engine::Object& road = world.CreateObject("Road");
    road.SetLocalScale({c.length, 1.25f, 1.0f});
    road.AddComponent<Road_Strip>().Art = "battle/land/road";
    world.Tick(1.0 / 60);
    // The stretch moves from the road to its pieces; left on both, it would apply twice. The width
    // stays on the road.
    EXPECT_EQ(road.LocalScale(), glm::vec3(1.0f, 1.25f, 1.0f)) << c.length;
    const auto& pieces = road.Children();
    ASSERT_EQ(static_cast<int>(pieces.size()), c.count) << c.length;
    // For 4.4 each piece is 1.1 long, with the first centre at -2.2 + 0.55 = -1.65 and the last at
    // 1.65. For -3 the pieces are -1 long, so they stay mirrored and run from 1 to -1.
    const float piece = c.length / static_cast<float>(c.count);
    EXPECT_NEAR(pieces.front()->LocalPosition().x, -0.5f * c.length + 0.5f * piece, 1e-5f);
    EXPECT_NEAR(pieces.back()->LocalPosition().x, 0.5f * c.length - 0.5f * piece, 1e-5f);
    for (const auto& p : pieces) EXPECT_FLOAT_EQ(p->LocalScale().x, piece) << c.length;
  }
  // Neither value could be converted to an int as it is: no number counts as one piece, and a huge
  // length stops at 1000.
  EXPECT_EQ(Road_Strip::PieceCount(std::nanf("")), 1);
  EXPECT_EQ(Road_Strip::PieceCount(1e30f), 1000);
}
