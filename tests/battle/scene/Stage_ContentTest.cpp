// The shipped stages, all 75: every table in a stage folder is exactly what the map tool writes
// from the stage's layout, the battle can build every stage, each board is playable (2 or 3
// routes that end at the keep, tiles on screen, off the roads and in reach of one), the wave
// tables fit the stage data and the stage's mode, and the lobby names the bosses the battle sends.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <nlohmann/json.hpp>

#include "app/scenes/SceneList.h"
#include "battle/Battle_Scene_Data.h"
#include "battle/board/Stage_Tables.h"
#include "battle/board/tools/Stage_Layout.h"
#include "battle/bosses/Boss_Catalog.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "lobby/map/MonsterData_Manager.h"
#include "lobby/map/StageInfo_Pop.h"

namespace {

constexpr int kParts = 5;
constexpr int kStagesPerPart = 15;
constexpr float kTileStep = 1.3f;
constexpr float kTileHalf = 0.65f;
constexpr float kRoadHalf = 0.55f;
constexpr float kShortestReach = 2.5f + 0.26f;  // the shortest unit range plus a monster's body
const glm::vec2 kKeep{0.0f, -3.6f};
// Where tiles may stand: inside the canvas, under the HUD strip and its quest panel, and above
// the summon button.
constexpr float kFieldHalfWidth = 5.4f;
constexpr float kFieldTop = 5.4f;
constexpr float kFieldBottom = -4.2f;
// The canvas in world units, centred on 0: monsters enter at its edge, never beyond it.
constexpr float kCanvasHalfWidth = 5.4f;
constexpr float kCanvasHalfHeight = 9.6f;

struct Stage_Id {
  int part;
  int stage;
};

std::vector<Stage_Id> ShippedStages() {
  std::vector<Stage_Id> ids;
  for (int p = 1; p <= kParts; ++p)
    for (int s = 1; s <= kStagesPerPart; ++s) ids.push_back({p, s});
  return ids;
}

Stage_Layout LayoutOf(Stage_Id id) {
  const auto text = engine::Assets::ReadFile(
      fmt::format("stages/layouts/Part_{}_Stage{}.json", id.part, id.stage));
  Stage_Layout layout;
  std::string error;
  EXPECT_TRUE(text && ReadStageLayout(*text, layout, error)) << error;
  return layout;
}

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float t = glm::dot(ab, ab) > 0.0f
                      ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f)
                      : 0.0f;
  return glm::length(p - (a + t * ab));
}

TEST(Stage_ContentTest, EveryStageTableIsTheToolsOutputAndBuilds) {
  for (const Stage_Id id : ShippedStages()) {
    SCOPED_TRACE(fmt::format("{}-{}", id.part, id.stage));
    const Stage_Layout layout = LayoutOf(id);
    ASSERT_EQ(layout.Part, id.part);
    ASSERT_EQ(layout.Stage, id.stage);
    const std::string folder = Stage_Tables::StageFolder(id.part, id.stage);
    const auto written = WriteStageTables(layout);
    for (const auto& [name, text] : written)
      EXPECT_EQ(engine::Assets::ReadFile("stages/" + folder + name + ".csv"), text) << name;
    // Nor is anything left over from an older layout, such as a route it no longer has.
    for (const auto& file :
         std::filesystem::directory_iterator(engine::Assets::Path("stages/" + folder)))
      EXPECT_TRUE(written.count(file.path().stem().string())) << file.path();
    EXPECT_EQ(
        Stage_Tables::CheckStage(folder, id.stage,
                                 {.Back_Templates = 1, .Road_Templates = 1, .Object_Templates = 3}),
        "");
  }
}

TEST(Stage_ContentTest, EveryBoardIsPlayable) {
  for (const Stage_Id id : ShippedStages()) {
    SCOPED_TRACE(fmt::format("{}-{}", id.part, id.stage));
    const Stage_Layout layout = LayoutOf(id);
    ASSERT_GE(layout.Routes.size(), 2u);
    ASSERT_LE(layout.Routes.size(), 3u);
    std::vector<std::pair<glm::vec2, glm::vec2>> segments;
    for (const auto& route : layout.Routes) {
      ASSERT_GE(route.size(), 3u);
      EXPECT_EQ(glm::vec2(route.back().Position), kKeep);
      for (const Waypoint_Row& point : route) {
        EXPECT_LE(std::abs(point.Position.x), kCanvasHalfWidth) << "waypoint " << point.Index;
        EXPECT_LE(std::abs(point.Position.y), kCanvasHalfHeight) << "waypoint " << point.Index;
      }
      for (size_t i = 0; i + 1 < route.size(); ++i) {
        const glm::vec2 a(route[i].Position), b(route[i + 1].Position);
        // Roads run straight across the board, so they read as roads.
        EXPECT_TRUE(a.x == b.x || a.y == b.y) << "waypoint " << i;
        segments.emplace_back(a, b);
      }
    }
    int tiles = 0;
    for (const Zone_Row& zone : layout.Zones)
      for (int i = 0; i < zone.MaxCount; ++i, ++tiles) {
        const glm::vec2 at{zone.Position.x + kTileStep * (i % zone.HorizonalCount),
                           zone.Position.y - kTileStep * (i / zone.HorizonalCount)};
        SCOPED_TRACE(fmt::format("zone {} tile {}", zone.Index, i));
        EXPECT_LE(std::abs(at.x) + kTileHalf, kFieldHalfWidth);
        EXPECT_LE(at.y + kTileHalf, kFieldTop);
        EXPECT_GE(at.y - kTileHalf, kFieldBottom);
        float nearest = 1e9f;
        for (const auto& [a, b] : segments)
          nearest = std::min(nearest, DistanceToSegment(at, a, b));
        EXPECT_GE(nearest, kTileHalf + kRoadHalf - 0.01f) << "the tile lies on a road";
        EXPECT_LE(nearest, kShortestReach) << "no road in reach";
      }
    EXPECT_GE(tiles, 16);
  }
}

// No two stages open the same way: each first route is walked on one stage only.
TEST(Stage_ContentTest, EveryStageHasAFirstRouteOfItsOwn) {
  std::map<std::vector<std::pair<float, float>>, std::string> first_routes;
  for (const Stage_Id id : ShippedStages()) {
    const Stage_Layout layout = LayoutOf(id);
    std::vector<std::pair<float, float>> route;
    for (const Waypoint_Row& point : layout.Routes.at(0))
      route.emplace_back(point.Position.x, point.Position.y);
    const std::string name = fmt::format("{}-{}", id.part, id.stage);
    const auto [at, added] = first_routes.emplace(route, name);
    EXPECT_TRUE(added) << name << " walks the first route of " << at->second;
  }
  EXPECT_EQ(first_routes.size(), size_t(kParts * kStagesPerPart));
}

// The stage information popup shows each stage's own map: a picture for every stage, no two
// the same (a copied file, or a stage drawn from another's tables, would be).
TEST(Stage_ContentTest, EveryStageHasAMapPictureOfItsOwn) {
  std::map<std::string, std::string> pictures;
  for (const Stage_Id id : ShippedStages()) {
    const std::string name = fmt::format("{}-{}", id.part, id.stage);
    const auto picture =
        engine::Assets::ReadFile("art/" + StageInfo_Pop::StagePicture(id.part, id.stage) + ".png");
    ASSERT_TRUE(picture) << name << " has no picture";
    const auto [at, added] = pictures.emplace(*picture, name);
    EXPECT_TRUE(added) << name << " shows the picture of " << at->second;
  }
}

TEST(Stage_ContentTest, WaveTablesFitTheStagesAndTheirModes) {
  const auto stage_data = nlohmann::json::parse(
      engine::Assets::ReadFile("tables/Stage_Data.json").value_or("{}"), nullptr, false);
  for (int part = 1; part <= 5; ++part) {
    SCOPED_TRACE(part);
    std::string error;
    const auto waves = ReadPartWaves(part, error);
    ASSERT_TRUE(waves) << error;
    const auto& counts = stage_data["Parts"][part - 1]["WaveCount"];
    ASSERT_EQ(waves->Waves.Stage_List.size(), size_t(kStagesPerPart));
    EXPECT_EQ(waves->StartSoul.size(), size_t(kStagesPerPart));
    EXPECT_EQ(waves->WaveAddSoul.size(), size_t(kStagesPerPart));
    for (int s = 1; s <= kStagesPerPart; ++s) {
      SCOPED_TRACE(s);
      const Stage_Path& stage = *waves->Waves.Stage(s);
      const GAMEMODE mode = StageMode(s);
      // Special 2 is won by its fifth quest and plays random waves until then; special 5 is the
      // time attack and spawns without end; every other stage ends after its last wave.
      EXPECT_EQ(stage.Infinite, mode == GAMEMODE::Mode_Special_2);
      EXPECT_EQ(stage.Unlimite, mode == GAMEMODE::Mode_Special_5);
      // Such a stage has no last wave for the counter, the continue rule or the win to use.
      if (stage.Infinite || stage.Unlimite) {
        EXPECT_EQ(counts[s - 1].get<int>(), -1);
      }
      if (!stage.Infinite && !stage.Unlimite) {
        EXPECT_GE(stage.Wave_List.size(), counts[s - 1].get<size_t>());
        // A stage won by its waves ends with its boss.
        int last_bosses = 0;
        for (const Monster_Path& route : stage.Wave_List.back().Path_List)
          last_bosses += route.Use ? route.Boss_Cnt : 0;
        EXPECT_GE(last_bosses, 1) << "the last wave sends no boss";
      }
      const size_t routes = LayoutOf({part, s}).Routes.size();
      for (const Wave_Path& wave : stage.Wave_List)
        for (size_t r = routes; r < Wave_Path::kRoutes; ++r)
          EXPECT_FALSE(wave.Path_List[r].Use) << "a wave sends monsters down a missing route";
    }
  }
}

// An endless stage ignores its wave records: the spawner runs every route routine there, so a
// map with fewer routes leaves the monsters of the missing ones standing at the spawn point.
TEST(Stage_ContentTest, EndlessStagesHaveEveryRouteTheSpawnerRuns) {
  for (int part = 1; part <= kParts; ++part) {
    std::string error;
    const auto waves = ReadPartWaves(part, error);
    ASSERT_TRUE(waves) << error;
    for (int s = 1; s <= kStagesPerPart; ++s) {
      const Stage_Path* stage = waves->Waves.Stage(s);
      ASSERT_TRUE(stage) << part << "-" << s;
      if (stage->Unlimite) {
        EXPECT_EQ(LayoutOf({part, s}).Routes.size(), size_t(Wave_Path::kRoutes))
            << part << "-" << s;
      }
    }
  }
}

// The lobby's boss column numbers a boss by its texts ("Boss_Ex_" and the number) and the battle
// by the template its waves spawn (DVIdx + 1): both must name the same bosses for every stage,
// and every boss a stage sends has its name, skill and description in the four languages.
TEST(Stage_ContentTest, TheLobbyNamesTheBossesTheBattleSends) {
  const auto sheet = nlohmann::json::parse(
      engine::Assets::ReadFile("text/Data/LanguageSheet.json").value_or("{}"), nullptr, false);
  std::map<std::string, nlohmann::json> texts;
  for (const auto& row : sheet.value("dataArray", nlohmann::json::array()))
    texts[row.value("key", "")] = row;
  const auto expect_texts = [&](int number) {
    for (const char* prefix : {"Boss_Name_", "Boss_Skill_", "Boss_Ex_"}) {
      const std::string key = prefix + std::to_string(number);
      ASSERT_TRUE(texts.contains(key)) << key;
      for (const char* language : {"eng", "kor", "jp", "tc"})
        EXPECT_FALSE(texts[key].value(language, "").empty()) << key << " " << language;
    }
  };
  engine::ManualClock clock;
  engine::World world{clock, 1};
  MonsterData_Manager& lobby =
      world.CreateObject("Monster Data").AddComponent<MonsterData_Manager>();
  for (int part = 1; part <= kParts; ++part) {
    std::string error;
    const auto waves = ReadPartWaves(part, error);
    ASSERT_TRUE(waves) << error;
    const auto templates = PartBosses(part);
    for (int s = 1; s <= kStagesPerPart; ++s) {
      SCOPED_TRACE(fmt::format("{}-{}", part, s));
      std::vector<int> sent;
      for (const Wave_Path& wave : waves->Waves.Stage(s)->Wave_List)
        for (const Monster_Path& route : wave.Path_List)
          for (int boss : route.Use ? route.Boss_Index : std::vector<int>{}) {
            const int text_number = templates.at(boss) + 1;
            if (std::find(sent.begin(), sent.end(), text_number) == sent.end())
              sent.push_back(text_number);
          }
      std::vector<int> listed;
      for (const BossInfo_Data& boss : lobby.LoadStageBossInfo(part, s))
        listed.push_back(boss.bossIndex);
      EXPECT_EQ(listed, sent);
      for (int number : sent) expect_texts(number);
    }
  }
}

}  // namespace
