#pragma once
// The edits a designer makes to a stage layout in the authoring scene, as plain functions on
// the layout: move, add, delete, turn and scale pieces, grow zones, break tiles, draw routes.
// The scene calls them and keeps each result on its undo stack.
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "battle/board/tools/Stage_Layout.h"

// A piece of the layout: a zone (`item` a tile, or -1), a waypoint of route `index`, or a row
// of a scenery layer.
struct Piece_Ref {
  enum class Kind : uint8_t { kNone, kZone, kWaypoint, kBack, kRoad, kObject };
  Kind kind = Kind::kNone;
  int index = 0;
  int item = -1;
  bool operator==(const Piece_Ref&) const = default;
};

// The grid that pieces snap to (steps per world unit) and the turn step in degrees.
inline constexpr float kSnapPerUnit = 20.0f;
inline constexpr float kTurnStep = 15.0f;

// `value` on the grid when `snap` is set.
float Snapped(float value, bool snap);

// Whether `piece` names something in the layout.
bool Exists(const Stage_Layout& layout, Piece_Ref piece);
// Where the piece stands (a zone by its tile 0), in world units.
glm::vec2 PiecePosition(const Stage_Layout& layout, Piece_Ref piece);
// Moves the piece to `to`; false when there is no such piece.
bool MovePiece(Stage_Layout& layout, Piece_Ref piece, glm::vec2 to, bool snap);

// A waypoint at `at` on route `route`, after waypoint `after` (-1: at the route's end).
std::optional<Piece_Ref> AddWaypoint(Stage_Layout& layout, int route, int after, glm::vec2 at,
                                     bool snap);
// A new, empty route at the end; its number from 0.
int AddRoute(Stage_Layout& layout);
// A zone of two rows of two tiles with tile 0 at `at`.
Piece_Ref AddZone(Stage_Layout& layout, glm::vec2 at, bool snap);
// A scenery piece of template `template_index` on layer `layer` at `at`.
std::optional<Piece_Ref> AddScenery(Stage_Layout& layout, Piece_Ref::Kind layer, int template_index,
                                    glm::vec2 at, bool snap);

// Deletes the piece. Later zones move up a number and their broken tiles with them; a route
// left without waypoints goes.
bool DeletePiece(Stage_Layout& layout, Piece_Ref piece);
// Breaks or mends tile `tile` of zone `zone`; a zone's broken tiles stay together, in zone order.
bool ToggleBroken(Stage_Layout& layout, int zone, int tile);
// Grows or shrinks a zone by `tiles` tiles and `per_row` tiles a row, each kept at 1 or more
// and the row no longer than the zone; broken tiles past the new end are mended.
bool ResizeZone(Stage_Layout& layout, int zone, int tiles, int per_row);
// Turns a scenery piece by `degrees` about the screen's normal.
bool TurnPiece(Stage_Layout& layout, Piece_Ref piece, float degrees, bool snap);
// Multiplies a scenery piece's scale by `factor` on x and y, each kept at 0.1 or more.
bool ScalePiece(Stage_Layout& layout, Piece_Ref piece, glm::vec2 factor, bool snap);

// The tile of `zone` under world point `at`, or -1.
int TileUnder(const Zone_Row& zone, glm::vec2 at);

// Undo and redo over whole layouts: one stack for every kind of edit.
class Layout_History {
 public:
  static constexpr size_t kDepth = 200;

  // Before an edit: the layout as it was. Clears what could be redone.
  void Push(Stage_Layout before);
  // The layout to go back to, given the one shown now; empty when there is nothing to undo.
  std::optional<Stage_Layout> Undo(Stage_Layout now);
  std::optional<Stage_Layout> Redo(Stage_Layout now);
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }

 private:
  std::vector<Stage_Layout> undo_;
  std::vector<Stage_Layout> redo_;
};
