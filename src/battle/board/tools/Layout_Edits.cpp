/*
 * Reads and changes a Stage_Layout held in plain vectors, where a piece is named by its kind and
 * its position in the vector. Each edit checks that reference first and leaves the layout alone
 * when it names nothing. Zones and waypoints carry an Index equal to their position, so adding or
 * deleting one renumbers the rest, and broken tiles, which name their zone by number, are kept in
 * step. Layout_History stores whole layouts: Push records the state before an edit, and Undo and
 * Redo swap the current layout for a stored one.
 */
#include "battle/board/tools/Layout_Edits.h"

#include <algorithm>
#include <cmath>

#include "battle/board/tools/Layout_Check.h"

namespace {

using Kind = Piece_Ref::Kind;

// Keeps a scale from reaching zero, from which no later factor could bring it back.
constexpr float kSmallestScale = 0.1f;
constexpr int kNewZoneTiles = 4;
constexpr int kNewZoneRow = 2;

// The pointer leads into `layout` itself, so edits through it change the layout. Null for a zone,
// a waypoint or kNone, which is how callers learn that a piece is not scenery.
std::vector<Scenery_Row>* Layer(Stage_Layout& layout, Kind kind) {
  switch (kind) {
    case Kind::kBack:
      return &layout.Back;
    case Kind::kRoad:
      return &layout.Road;
    case Kind::kObject:
      return &layout.Object;
    default:
      return nullptr;
  }
}

Scenery_Row* SceneryOf(Stage_Layout& layout, Piece_Ref piece) {
  std::vector<Scenery_Row>* rows = Layer(layout, piece.kind);
  if (!rows || piece.index < 0 || piece.index >= static_cast<int>(rows->size())) return nullptr;
  return &(*rows)[piece.index];
}

bool ValidZone(const Stage_Layout& layout, int zone) {
  return zone >= 0 && zone < static_cast<int>(layout.Zones.size());
}

bool ValidRoute(const Stage_Layout& layout, int route) {
  return route >= 0 && route < static_cast<int>(layout.Routes.size());
}

// Snaps x and y only; z passes through unchanged.
glm::vec3 Placed(glm::vec2 at, float z, bool snap) {
  return {Snapped(at.x, snap), Snapped(at.y, snap), z};
}

}  // namespace

// With 20 steps per unit, 3.62 becomes 72.4 steps, rounds to 72 and comes back as 3.6.
float Snapped(float value, bool snap) {
  if (!snap) return value;
  // Whole grid steps divided back, so that 3.6 comes out as the float that prints as 3.6.
  return std::round(value * kSnapPerUnit) / kSnapPerUnit;
}

bool Exists(const Stage_Layout& layout, Piece_Ref piece) {
  switch (piece.kind) {
    case Kind::kNone:
      return false;
    case Kind::kZone:
      return ValidZone(layout, piece.index);
    case Kind::kWaypoint:
      return ValidRoute(layout, piece.index) && piece.item >= 0 &&
             piece.item < static_cast<int>(layout.Routes[piece.index].size());
    default:
      // The const_cast only lets the lookup be shared with the editing functions; nothing is
      // written through it here.
      return SceneryOf(const_cast<Stage_Layout&>(layout), piece) != nullptr;
  }
}

glm::vec2 PiecePosition(const Stage_Layout& layout, Piece_Ref piece) {
  // The origin stands in for a missing piece, so a caller that must tell the two apart asks Exists
  // first.
  if (!Exists(layout, piece)) return glm::vec2(0.0f);
  switch (piece.kind) {
    case Kind::kZone:
      return glm::vec2(layout.Zones[piece.index].Position);
    case Kind::kWaypoint:
      return glm::vec2(layout.Routes[piece.index][piece.item].Position);
    default:
      return glm::vec2(SceneryOf(const_cast<Stage_Layout&>(layout), piece)->Position);
  }
}

bool MovePiece(Stage_Layout& layout, Piece_Ref piece, glm::vec2 to, bool snap) {
  // This check is also what allows SceneryOf to be dereferenced below without a null test.
  if (!Exists(layout, piece)) return false;
  glm::vec3* at = nullptr;
  if (piece.kind == Kind::kZone)
    at = &layout.Zones[piece.index].Position;
  else if (piece.kind == Kind::kWaypoint)
    at = &layout.Routes[piece.index][piece.item].Position;
  else
    at = &SceneryOf(layout, piece)->Position;
  *at = Placed(to, at->z, snap);
  return true;
}

std::optional<Piece_Ref> AddWaypoint(Stage_Layout& layout, int route, int after, glm::vec2 at,
                                     bool snap) {
  if (!ValidRoute(layout, route)) return std::nullopt;
  auto& points = layout.Routes[route];
  const int size = static_cast<int>(points.size());
  // In a route of four, `after` 1 gives slot 2 and the old waypoints 2 and 3 become 3 and 4. An
  // `after` of -1, or one past the end, gives slot 4, the end.
  const int slot = after < 0 || after >= size ? size : after + 1;
  points.insert(points.begin() + slot, Waypoint_Row{slot, Placed(at, 0.0f, snap)});
  // Index must match the position in the route, so every row is numbered again after the
  // insertion.
  for (int i = 0; i < static_cast<int>(points.size()); ++i) points[i].Index = i;
  return Piece_Ref{Kind::kWaypoint, route, slot};
}

int AddRoute(Stage_Layout& layout) {
  layout.Routes.emplace_back();
  return static_cast<int>(layout.Routes.size()) - 1;
}

Piece_Ref AddZone(Stage_Layout& layout, glm::vec2 at, bool snap) {
  const int index = static_cast<int>(layout.Zones.size());
  layout.Zones.push_back({index, kNewZoneTiles, kNewZoneRow, Placed(at, 0.0f, snap)});
  return {Kind::kZone, index, -1};
}

std::optional<Piece_Ref> AddScenery(Stage_Layout& layout, Kind layer, int template_index,
                                    glm::vec2 at, bool snap) {
  std::vector<Scenery_Row>* rows = Layer(layout, layer);
  // Only a negative template number is refused; how many templates the land has is not known here.
  if (!rows || template_index < 0) return std::nullopt;
  Scenery_Row row;
  // A scenery row's Index is its template number, not its position in the layer, so two rows may
  // share one.
  row.Index = template_index;
  row.Position = Placed(at, 0.0f, snap);
  rows->push_back(row);
  return Piece_Ref{layer, static_cast<int>(rows->size()) - 1, -1};
}

bool DeletePiece(Stage_Layout& layout, Piece_Ref piece) {
  if (!Exists(layout, piece)) return false;
  if (piece.kind == Kind::kZone) {
    layout.Zones.erase(layout.Zones.begin() + piece.index);
    for (size_t i = 0; i < layout.Zones.size(); ++i) layout.Zones[i].Index = static_cast<int>(i);
    // The deleted zone's own broken tiles go before the later ones are renumbered. In the other
    // order, deleting zone 1 would turn zone 2's rows into zone 1's and then erase them too.
    std::erase_if(layout.Broken, [&](const Broken_Row& b) { return b.Zone == piece.index; });
    for (Broken_Row& b : layout.Broken)
      if (b.Zone > piece.index) --b.Zone;
    return true;
  }
  if (piece.kind == Kind::kWaypoint) {
    auto& points = layout.Routes[piece.index];
    points.erase(points.begin() + piece.item);
    for (size_t i = 0; i < points.size(); ++i) points[i].Index = static_cast<int>(i);
    // Routes after the emptied one move down a number, so route numbers held elsewhere may need
    // adjusting.
    if (points.empty()) layout.Routes.erase(layout.Routes.begin() + piece.index);
    return true;
  }
  std::vector<Scenery_Row>& rows = *Layer(layout, piece.kind);
  // No renumbering here: the Index of the rows that stay names their template and does not depend
  // on their place.
  rows.erase(rows.begin() + piece.index);
  return true;
}

bool ToggleBroken(Stage_Layout& layout, int zone, int tile) {
  if (!ValidZone(layout, zone) || tile < 0 || tile >= layout.Zones[zone].MaxCount) return false;
  const auto found = std::find(layout.Broken.begin(), layout.Broken.end(), Broken_Row{zone, tile});
  if (found != layout.Broken.end()) {
    layout.Broken.erase(found);
    return true;
  }
  // The tools write a zone's broken tiles together, zone by zone; keep the rows that way so
  // the layout reads back as it was saved.
  const auto later = std::find_if(layout.Broken.begin(), layout.Broken.end(),
                                  [zone](const Broken_Row& b) { return b.Zone > zone; });
  // With broken rows for zones 0, 0 and 2, a tile of zone 1 goes in before the row of zone 2.
  // Within one zone the tiles stand in the order they were broken.
  layout.Broken.insert(later, {zone, tile});
  return true;
}

bool ResizeZone(Stage_Layout& layout, int zone, int tiles, int per_row) {
  if (!ValidZone(layout, zone)) return false;
  Zone_Row& z = layout.Zones[zone];
  // MaxCount is settled first because it is the upper bound of the clamp below, which needs that
  // bound to be at least 1. Taking 3 tiles from a zone of 4 with 2 a row leaves 1 tile, 1 a row.
  z.MaxCount = std::max(1, z.MaxCount + tiles);
  z.HorizonalCount = std::clamp(z.HorizonalCount + per_row, 1, z.MaxCount);
  std::erase_if(layout.Broken,
                [&](const Broken_Row& b) { return b.Zone == zone && b.Index >= z.MaxCount; });
  return true;
}

bool TurnPiece(Stage_Layout& layout, Piece_Ref piece, float degrees, bool snap) {
  Scenery_Row* row = SceneryOf(layout, piece);
  if (!row) return false;
  // fmod keeps the sign, so 10 turned by -30 gives -20, which the next step makes 340; snapping
  // then gives 345.
  float turned = std::fmod(row->Rotation.z + degrees, 360.0f);
  if (turned < 0.0f) turned += 360.0f;
  row->Rotation.z = snap ? std::round(turned / kTurnStep) * kTurnStep : turned;
  return true;
}

bool ScalePiece(Stage_Layout& layout, Piece_Ref piece, glm::vec2 factor, bool snap) {
  Scenery_Row* row = SceneryOf(layout, piece);
  if (!row) return false;
  // The floor is applied after snapping, since snapping can go below it: 0.12 halved is 0.06,
  // snaps to 0.05 and is raised to 0.1.
  row->Scale.x = std::max(kSmallestScale, Snapped(row->Scale.x * factor.x, snap));
  row->Scale.y = std::max(kSmallestScale, Snapped(row->Scale.y * factor.y, snap));
  return true;
}

int TileUnder(const Zone_Row& zone, glm::vec2 at) {
  using layout_rules::kTileStep;
  if (zone.MaxCount < 1 || zone.HorizonalCount < 1) return -1;
  // Rounding to the nearest centre gives each tile half a step on every side. Rows run downwards,
  // so y is subtracted the other way round.
  const float column = std::round((at.x - zone.Position.x) / kTileStep);
  const float row = std::round((zone.Position.y - at.y) / kTileStep);
  if (column < 0.0f || row < 0.0f || column >= static_cast<float>(zone.HorizonalCount)) return -1;
  const int tile = static_cast<int>(row) * zone.HorizonalCount + static_cast<int>(column);
  // The last row may be short. With 3 a row and tile 0 at the origin, the point 1.4, -1.2 is
  // column 1, row 1, so tile 4, which a zone of 4 tiles does not have.
  return tile < zone.MaxCount ? tile : -1;
}

void Layout_History::Push(Stage_Layout before) {
  undo_.push_back(std::move(before));
  // Past kDepth the oldest layout is dropped, so the latest edits stay undoable.
  if (undo_.size() > kDepth) undo_.erase(undo_.begin());
  redo_.clear();
}

std::optional<Stage_Layout> Layout_History::Undo(Stage_Layout now) {
  // With nothing stored, neither stack changes and `now` is not recorded.
  if (undo_.empty()) return std::nullopt;
  Stage_Layout back = std::move(undo_.back());
  undo_.pop_back();
  redo_.push_back(std::move(now));
  return back;
}

std::optional<Stage_Layout> Layout_History::Redo(Stage_Layout now) {
  if (redo_.empty()) return std::nullopt;
  Stage_Layout forward = std::move(redo_.back());
  redo_.pop_back();
  // The current layout goes back on the undo stack without clearing redo_, so several steps can be
  // redone in a row.
  undo_.push_back(std::move(now));
  return forward;
}
