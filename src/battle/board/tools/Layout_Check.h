#pragma once
// What a layout must satisfy before the authoring tool writes its tables: a board the battle can
// build and a player can use. Each fault names the piece at fault and where it stands, so the
// authoring scene can mark it beside the piece, and the command line can print it.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "battle/board/tools/Stage_Layout.h"

struct Layout_Fault {
  enum class Piece { kStage, kZone, kRoute, kBack, kRoad, kObject };
  Piece Kind = Piece::kStage;
  int Index = 0;       // the zone, route (from 0) or scenery row
  int Item = -1;       // the tile of a zone or the waypoint of a route; -1 for the whole piece
  glm::vec2 At{0.0f};  // world position of the fault
  std::string Message;
};

// How many templates each scenery layer of the stage's land has.
struct Layout_Templates {
  int Back = 1;
  int Road = 1;
  int Object = 3;
};

// The screen, in world units about its centre, and the board rules the checks use.
namespace layout_rules {
inline constexpr float kScreenHalfWidth = 5.4f;
inline constexpr float kScreenHalfHeight = 9.6f;
inline constexpr float kTileStep = 1.3f;  // tile centres apart
inline constexpr float kTileHalf = 0.65f;
inline constexpr float kRoadHalf = 0.55f;
// A route enters from beyond the screen's edge, so its first waypoint may lie this far out.
inline constexpr float kEntryMargin = 1.5f;
inline constexpr int kMinRoutes = 2;
inline constexpr int kMinLeagueRoutes = 1;
inline constexpr int kMaxRoutes = 3;
inline constexpr int kMinWaypoints = 3;
inline constexpr int kStoryParts = 5;
inline constexpr int kStagesPerPart = 15;
inline constexpr int kLeagueMaps = 3;
}  // namespace layout_rules

// World position of tile `tile` of `zone`.
glm::vec2 TileCentre(const Zone_Row& zone, int tile);

// Every fault of the layout, zones first, then routes, then scenery; empty when it may be saved.
std::vector<Layout_Fault> CheckLayout(const Stage_Layout& layout,
                                      const Layout_Templates& templates);

// "zone 2, tile 5: ..." for the command line.
std::string DescribeFault(const Layout_Fault& fault);
