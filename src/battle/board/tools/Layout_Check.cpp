/*
 * Reads a stage layout from its numbers down to its scenery and collects what breaks the rules as
 * a list of faults, without stopping at the first and without changing the layout. CheckLayout
 * runs a Checker once; its passes all append to one list, so faults come out in the order of the
 * passes, and an empty list means that none was found. Pieces whose numbers cannot be worked with
 * are reported and left out of the finer zone tests. DescribeFault then puts the piece's number
 * before the message.
 */
#include "battle/board/tools/Layout_Check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace {

using namespace layout_rules;
using Piece = Layout_Fault::Piece;

// A hair of slack, so that a tile laid exactly at the limit passes in spite of float rounding.
constexpr float kSlack = 0.01f;

// Projects p on the line and clamps to the ends. For p (3, 1) and a segment from (0, 0) to (2, 0),
// t is 6 / 4, cut to 1, and the distance is about 1.41, to the end point. Two equal points would
// divide by zero, so t stays 0 and the distance is to a.
float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + t * ab));
}

// Needed ahead of the geometry, because comparisons with NaN are false: a NaN tile would never be
// found on a road or over another zone.
bool Finite(glm::vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A positive margin lets a point lie beyond the edge; a negative one keeps it that far inside.
bool OnScreen(glm::vec2 p, float margin) {
  return std::abs(p.x) <= kScreenHalfWidth + margin && std::abs(p.y) <= kScreenHalfHeight + margin;
}

// Keeps references to the layout and the templates, so both must outlive it. It serves for one
// Run, which moves the list of faults out.
class Checker {
 public:
  Checker(const Stage_Layout& layout, const Layout_Templates& templates)
      : layout_(layout), templates_(templates) {}

  std::vector<Layout_Fault> Run() {
    Stage();
    Zones();
    Routes();
    Scenery(Piece::kBack, "backdrop", layout_.Back, templates_.Back);
    Scenery(Piece::kRoad, "road", layout_.Road, templates_.Road);
    Scenery(Piece::kObject, "prop", layout_.Object, templates_.Object);
    return std::move(faults_);
  }

 private:
  // An item of -1 means the piece as a whole, not one tile or waypoint of it.
  void Add(Piece kind, int index, int item, glm::vec2 at, std::string message) {
    Layout_Fault& fault = faults_.emplace_back();
    fault.Kind = kind;
    fault.Index = index;
    fault.Item = item;
    fault.At = at;
    fault.Message = std::move(message);
  }

  void Stage() {
    const int part = layout_.Part;
    const int stage = layout_.Stage;
    const bool story = part >= 1 && part <= kStoryParts;
    const bool league = part >= Stage_Tables::kFirstLeaguePart &&
                        part < Stage_Tables::kFirstLeaguePart + kLeagueMaps;
    // Stage faults have no place of their own, so they are pinned one unit below the top edge. The
    // fault on the number of routes goes a unit lower, clear of this one.
    const glm::vec2 top{0.0f, kScreenHalfHeight - 1.0f};
    if (!story && !league) {
      Add(Piece::kStage, 0, -1, top,
          fmt::format("there is no part {}: story parts are 1 to {}, league maps {} to {}", part,
                      kStoryParts, Stage_Tables::kFirstLeaguePart,
                      Stage_Tables::kFirstLeaguePart + kLeagueMaps - 1));
      // With an unknown part the stage number means nothing, so it is not checked.
      return;
    }
    // The lesson's board is stage 0 of the first land.
    const bool lesson = stage == kLessonStage && part == 1;
    if (!lesson && (stage < 1 || stage > kStagesPerPart))
      Add(Piece::kStage, 0, -1, top,
          fmt::format("there is no stage {}: stages are 1 to {}", stage, kStagesPerPart));
  }

  void Zones() {
    const auto& zones = layout_.Zones;
    for (size_t z = 0; z < zones.size(); ++z) {
      const Zone_Row& zone = zones[z];
      const int index = static_cast<int>(z);
      if (!Finite(zone.Position)) {
        Add(Piece::kZone, index, -1, {}, "its start is not a number");
        continue;
      }
      // Without a tile or a row width there is no grid to walk, so the tile tests are skipped.
      if (zone.MaxCount < 1 || zone.HorizonalCount < 1) {
        Add(Piece::kZone, index, -1, zone.Position,
            "a zone needs at least one tile and one tile per row");
        continue;
      }
      // A tile gets one fault at most: off the screen, then on a road, then over another zone.
      for (int t = 0; t < zone.MaxCount; ++t) {
        const glm::vec2 at = TileCentre(zone, t);
        // The margin is negative because the point is the tile's centre: it must stay half a tile
        // inside the edge for the whole tile to show.
        if (!OnScreen(at, -kTileHalf + kSlack)) {
          Add(Piece::kZone, index, t, at, "the tile lies outside the screen");
          continue;
        }
        // Messages count routes from 1, while the returned index, like the numbers of zones,
        // counts from 0.
        if (const int road = RouteUnder(at); road >= 0) {
          Add(Piece::kZone, index, t, at, fmt::format("the tile lies on route {}", road + 1));
          continue;
        }
        if (const int other = ZoneUnder(index, at); other >= 0)
          Add(Piece::kZone, index, t, at, fmt::format("the tile lies over zone {}", other));
      }
    }
    for (const Broken_Row& b : layout_.Broken) {
      // This must be settled first, since the tile test below reads zones[b.Zone]. The fault keeps
      // the bad number as its Index, so a reader must check it before looking up a zone.
      const bool zone_ok = b.Zone >= 0 && b.Zone < static_cast<int>(zones.size());
      if (!zone_ok)
        Add(Piece::kZone, b.Zone, b.Index, {},
            fmt::format("a broken tile names zone {}, which is not on the board", b.Zone));
      else if (b.Index < 0 || b.Index >= zones[b.Zone].MaxCount)
        Add(Piece::kZone, b.Zone, b.Index, zones[b.Zone].Position,
            fmt::format("a broken tile names tile {}, which the zone does not have", b.Index));
    }
  }

  // The route whose road runs under a tile at `at`, or -1.
  int RouteUnder(glm::vec2 at) const {
    for (size_t r = 0; r < layout_.Routes.size(); ++r) {
      const auto& route = layout_.Routes[r];
      // Written as i + 1 < size because size() - 1 would wrap round on an empty route. A route of
      // one waypoint has no segment and covers no tile.
      for (size_t i = 0; i + 1 < route.size(); ++i)
        if (DistanceToSegment(at, glm::vec2(route[i].Position), glm::vec2(route[i + 1].Position)) <
            kTileHalf + kRoadHalf - kSlack)
          return static_cast<int>(r);
    }
    return -1;
  }

  // An earlier zone with a tile overlapping a tile at `at`, or -1. Only earlier zones, so a
  // pair of overlapping zones is reported once, at the later one.
  int ZoneUnder(int zone, glm::vec2 at) const {
    for (int z = 0; z < zone; ++z) {
      const Zone_Row& other = layout_.Zones[z];
      // Such a zone has been reported already and has no usable tiles to compare with.
      if (other.MaxCount < 1 || other.HorizonalCount < 1 || !Finite(other.Position)) continue;
      for (int t = 0; t < other.MaxCount; ++t) {
        // Two tiles overlap only when they are closer than a step on both axes. Neighbours exactly
        // one step apart pass, with the slack taking up rounding.
        const glm::vec2 d = glm::abs(TileCentre(other, t) - at);
        if (d.x < kTileStep - kSlack && d.y < kTileStep - kSlack) return z;
      }
    }
    return -1;
  }

  void Routes() {
    const auto& routes = layout_.Routes;
    const int count = static_cast<int>(routes.size());
    // A league map's monsters walk one ring round and round.
    const bool league = layout_.Part >= Stage_Tables::kFirstLeaguePart;
    const int least = league ? kMinLeagueRoutes : kMinRoutes;
    if (count < least || count > kMaxRoutes)
      Add(Piece::kStage, 0, -1, {0.0f, kScreenHalfHeight - 2.0f},
          fmt::format("the stage has {} route{}; it needs {} to {}", count, count == 1 ? "" : "s",
                      least, kMaxRoutes));
    for (int r = 0; r < count; ++r) {
      const auto& route = routes[r];
      // Gives faults on the route as a whole a place to point at; an empty route falls back to the
      // screen's centre.
      const glm::vec2 first = route.empty() ? glm::vec2(0.0f) : glm::vec2(route.front().Position);
      if (static_cast<int>(route.size()) < kMinWaypoints)
        Add(Piece::kRoute, r, -1, first,
            fmt::format("route {} has {} waypoints; it needs at least {}", r + 1, route.size(),
                        kMinWaypoints));
      for (size_t i = 0; i < route.size(); ++i) {
        const glm::vec3 p = route[i].Position;
        const int item = static_cast<int>(i);
        // Only the first waypoint may lie off the screen, by up to kEntryMargin, since monsters
        // come in there; the others must be within its edges.
        if (!Finite(p))
          Add(Piece::kRoute, r, item, first, "the waypoint is not a number");
        else if (!OnScreen(glm::vec2(p), i == 0 ? kEntryMargin : 0.0f))
          Add(Piece::kRoute, r, item, glm::vec2(p),
              i == 0 ? "the route enters too far from the screen" : "the route leaves the screen");
      }
    }
  }

  void Scenery(Piece kind, const char* what, const std::vector<Scenery_Row>& rows, int templates) {
    for (size_t i = 0; i < rows.size(); ++i) {
      const Scenery_Row& row = rows[i];
      const int index = static_cast<int>(i);
      // A position that is not a number is replaced by the centre, so that the fault can still be
      // placed.
      const glm::vec2 at(Finite(row.Position) ? glm::vec2(row.Position) : glm::vec2(0.0f));
      // `templates` is a count, so valid indices end one below it, and with a count of 0 each row
      // is a fault. A row can earn this fault and the next one together.
      if (row.Index < 0 || row.Index >= templates)
        Add(kind, index, -1, at,
            fmt::format("there is no {} template {}: this land has {}", what, row.Index,
                        templates));
      if (!Finite(row.Position) || !Finite(row.Rotation) || !Finite(row.Scale))
        Add(kind, index, -1, at, "a placement is not a number");
    }
  }

  const Stage_Layout& layout_;
  const Layout_Templates& templates_;
  std::vector<Layout_Fault> faults_;
};

}  // namespace

// The zone's position is the centre of tile 0, and tiles fill rows to the right, then downwards.
// With three to a row, tile 7 is in column 1 of row 2: one step right and two down. The floor of 1
// guards callers that have not checked the row width against dividing by zero.
glm::vec2 TileCentre(const Zone_Row& zone, int tile) {
  const int h = std::max(1, zone.HorizonalCount);
  return {zone.Position.x + kTileStep * static_cast<float>(tile % h),
          zone.Position.y - kTileStep * static_cast<float>(tile / h)};
}

std::vector<Layout_Fault> CheckLayout(const Stage_Layout& layout,
                                      const Layout_Templates& templates) {
  return Checker(layout, templates).Run();
}

std::string DescribeFault(const Layout_Fault& fault) {
  switch (fault.Kind) {
    case Piece::kStage:
      return fault.Message;
    case Piece::kZone:
      return fault.Item >= 0
                 ? fmt::format("zone {}, tile {}: {}", fault.Index, fault.Item, fault.Message)
                 : fmt::format("zone {}: {}", fault.Index, fault.Message);
    // A fault on a whole route already names it in its message, so nothing is put in front. Index
    // 0 with item 3 reads as route 1, waypoint 3, as waypoints count from 0.
    case Piece::kRoute:
      return fault.Item >= 0 ? fmt::format("route {}, waypoint {}: {}", fault.Index + 1, fault.Item,
                                           fault.Message)
                             : fault.Message;
    case Piece::kBack:
      return fmt::format("backdrop {}: {}", fault.Index, fault.Message);
    case Piece::kRoad:
      return fmt::format("road {}: {}", fault.Index, fault.Message);
    case Piece::kObject:
      return fmt::format("prop {}: {}", fault.Index, fault.Message);
  }
  // Reached only with a kind that none of the cases lists.
  return fault.Message;
}
