/*
 * Lets a designer change one stage by keeping a single Stage_Layout and building the scene's
 * objects from it. An edit copies the layout, changes the copy and hands it to Edit, which records
 * the old one for undo, takes the new one and rebuilds everything through Show. Objects carry an
 * Editor_Piece that names their place in the layout, so they match it only until the next rebuild.
 * A drag previews routes and faults on a copy, and the layout changes only on the drop. Save
 * refuses a layout with faults; otherwise it has Tool_Manager, wired up by BuildField, write the
 * tables, and can write the layout as JSON as well.
 */
#include "battle/board/tools/Map_Editor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "battle/Battle_Scene_Parts.h"
#include "battle/board/Stage_Source.h"
#include "battle/board/Tile.h"
#include "battle/board/Tile_Broken.h"
#include "battle/board/tools/Editor_Piece.h"
#include "battle/board/tools/Tool_Manager.h"
#include "battle/board/tools/Tool_Obj.h"
#include "battle/board/tools/Tool_Tile.h"
#include "battle/board/tools/Tool_TileZone.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"

namespace {

using Kind = Piece_Ref::Kind;
using engine::SortingLayer;

// Which piece takes a press where pieces overlap: waypoints over zones over props over roads
// over the ground.
constexpr int kPriorityBack = 0;
constexpr int kPriorityRoad = 10;
constexpr int kPriorityProp = 20;
constexpr int kPriorityZone = 30;
constexpr int kPriorityWaypoint = 40;

// In world units; this is the circle that takes the press, whatever the size of the dot drawn.
constexpr float kWaypointRadius = 0.32f;
constexpr float kRouteWidth = 0.12f;
// Within the foreground layer, waypoints draw over route lines and fault rings over both.
constexpr int kOrderRoute = 10;
constexpr int kOrderWaypoint = 11;
constexpr int kOrderFault = 20;
constexpr glm::vec2 kFaultLabelSize{700.0f, 100.0f};
constexpr float kFaultLabelFont = 28.0f;
constexpr float kFaultLabelRise = 110.0f;   // canvas pixels from the mark to the label
// In canvas pixels from the centre, so 600 is 6 world units up.
constexpr float kFaultFlipHeight = 600.0f;  // above this the label goes under its mark
constexpr float kCanvasWidthPixels = 1080.0f;
constexpr float kCanvasPixelsPerUnit = 100.0f;

// Route colours, so three routes that share a road can still be told apart.
constexpr engine::Color kRouteColours[] = {
    engine::theme::Hex(0xFF9A3C), engine::theme::Hex(0x6FD3FF), engine::theme::Hex(0xE77BFF)};

// Colours repeat from the fourth route on, so a layout with too many routes can still be drawn and
// marked as faulty.
engine::Color RouteColour(int route) {
  return kRouteColours[static_cast<size_t>(route) % std::size(kRouteColours)];
}

// The lesson stage takes the land of part 1, whatever `part` says.
const Land_Look& LandOfStage(int part, int stage) {
  return LandOf(stage == kLessonStage ? 1 : part);
}

// Falls back to one unit square when there is no sprite or it has no area, so the piece still has
// something to press.
glm::vec2 ArtSize(engine::Object& art) {
  const auto* sprite = art.GetComponentInChildren<engine::SpriteRenderer>(true);
  const glm::vec2 size = sprite ? sprite->Size() : glm::vec2(0.0f);
  return size.x > 0.0f && size.y > 0.0f ? size : glm::vec2(1.0f);
}

// Offset from the art's origin to its middle, for sprites whose pivot is elsewhere. A 2 by 3
// sprite with its pivot at 0.5, 0 has its middle at 0, 1.5.
glm::vec2 ArtCentre(engine::Object& art) {
  const auto* sprite = art.GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!sprite) return glm::vec2(0.0f);
  return (glm::vec2(0.5f) - sprite->GetSprite().pivot) * ArtSize(art);
}

// Ties a scene object to its place in the layout. `piece` is a position, not an identity, so after
// an insertion or a deletion the objects must be built anew.
Editor_Piece& Grip(engine::Object& object, Map_Editor& editor, Piece_Ref piece) {
  auto& handle = object.AddComponent<Editor_Piece>();
  handle.Piece = piece;
  handle.Editor = &editor;
  return handle;
}

// Builds one scenery layer under `field` and returns its tool component, which the caller hands to
// Tool_Manager. Objects are created in row order, and `i` is both the suffix of their name and the
// index in their Piece_Ref.
template <class Tool>
Tool& SceneryLayer(engine::Object& field, Map_Editor& editor, const char* name, Kind kind,
                   const std::vector<Scenery_Row>& rows,
                   const std::vector<Object_Template>& templates, std::string table, int priority) {
  engine::World& world = field.world();
  engine::Object& holder = world.CreateObject(name, &field);
  Tool& tool = holder.AddComponent<Tool>();
  tool.Name = std::move(table);
  const char* piece_name = kind == Kind::kBack ? "Back" : kind == Kind::kRoad ? "Road" : "Prop";
  for (size_t i = 0; i < rows.size(); ++i) {
    const Scenery_Row& row = rows[i];
    engine::Object& piece = world.CreateObject(fmt::format("{}_{}", piece_name, i), &holder);
    piece.SetLocalPosition(row.Position);
    piece.SetRotation(row.Rotation.z);
    piece.SetLocalScale(row.Scale);
    // This is the row's template number, unlike the row position given to Grip below.
    piece.AddComponent<Tool_Obj>().Index = row.Index;
    // The art hangs under the piece, so that whatever the art does to itself (the ground
    // stretching over a tall window) leaves the placement the designer set alone.
    if (row.Index >= 0 && row.Index < static_cast<int>(templates.size())) {
      engine::Object& art = world.Instantiate(templates[row.Index]);
      art.SetParent(&piece, false);
      art.SetLocalPosition(glm::vec3(0.0f));
      engine::PointerTarget::Box(piece, ArtSize(art), ArtCentre(art)).SetPriority(priority);
    } else {
      // A row whose template does not exist has no art but can still be selected and deleted.
      engine::PointerTarget::Box(piece, glm::vec2(1.0f)).SetPriority(priority);
    }
    // The ground cannot be dragged, and Tapped treats a press on it as a press on nothing.
    Grip(piece, editor, {kind, static_cast<int>(i), -1}).Draggable = kind != Kind::kBack;
  }
  return tool;
}

// What the status line says of a selected piece.
std::string Described(const Stage_Layout& layout, Piece_Ref piece) {
  // Also covers an empty selection, since kNone never exists, and makes the indexing below valid.
  if (!Exists(layout, piece)) return "Tap a piece to select it";
  const glm::vec2 at = PiecePosition(layout, piece);
  if (piece.kind == Kind::kZone) {
    const Zone_Row& z = layout.Zones[piece.index];
    return fmt::format("Zone {}: {} tiles, {} a row, tile 0 at {}, {}", piece.index, z.MaxCount,
                       z.HorizonalCount, at.x, at.y);
  }
  if (piece.kind == Kind::kWaypoint)
    return fmt::format("Route {}, waypoint {} at {}, {}; new waypoints go after it",
                       piece.index + 1, piece.item, at.x, at.y);
  const std::vector<Scenery_Row>& rows = piece.kind == Kind::kRoad     ? layout.Road
                                         : piece.kind == Kind::kObject ? layout.Object
                                                                       : layout.Back;
  const Scenery_Row& row = rows[piece.index];
  return fmt::format("{} {} at {}, {}, turned {}, scaled {} by {}",
                     piece.kind == Kind::kRoad ? "Road" : "Prop", piece.index, at.x, at.y,
                     row.Rotation.z, row.Scale.x, row.Scale.y);
}

}  // namespace

Map_Editor_Options Map_Editor::Next;

// Accepts three forms: a story stage such as 1-1, the word tutorial, or league with a map number.
// On failure `error` is set, but `part` and `stage` may already have been overwritten, so use them
// only when this returns true.
bool ParseEditedStage(const std::vector<std::string>& words, int& part, int& stage,
                      std::string& error) {
  using namespace layout_rules;
  if (words.size() == 1 && words[0] == "tutorial") {
    part = 1;
    stage = kLessonStage;
    return true;
  }
  if (words.size() == 2 && words[0] == "league") {
    const int map = std::atoi(words[1].c_str());
    // atoi stops at the first character that is not a digit, so the number is turned back into
    // text and compared; this refuses 1x and 01.
    if (map < 1 || map > kLeagueMaps || words[1] != std::to_string(map)) {
      error = fmt::format("there are league maps 1 to {}", kLeagueMaps);
      return false;
    }
    part = Stage_Tables::kFirstLeaguePart + map - 1;
    // A league map is the one stage its part folder holds.
    std::error_code code;
    // A folder that cannot be opened sets `code` and gives an empty range, which ends in the error
    // after the loop.
    const auto folder = engine::Assets::Path("stages/" + Stage_Tables::PartFolder(part));
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
      const std::string name = entry.path().filename().string();
      if (entry.is_directory() && name.starts_with("Stage")) {
        // Skips the five letters of Stage, so Stage12 gives 12.
        stage = std::atoi(name.c_str() + 5);
        return true;
      }
    }
    error = fmt::format("league map {} has no stage folder", map);
    return false;
  }
  char dash = 0;
  char rest = 0;
  // The fourth conversion is there to catch trailing text: 1-1 fills three values and passes,
  // while 1-1x fills four and is refused.
  if (words.size() == 1 &&
      std::sscanf(words[0].c_str(), "%d%c%d%c", &part, &dash, &stage, &rest) == 3 && dash == '-') {
    if (part >= 1 && part <= kStoryParts && stage >= 1 && stage <= kStagesPerPart) return true;
    error = fmt::format("there is no stage {}: parts are 1 to {}, stages 1 to {}", words[0],
                        kStoryParts, kStagesPerPart);
    return false;
  }
  error = "name the stage as P-S (for example 1-1), tutorial or league M";
  return false;
}

void Map_Editor::OnStart() {
  // A successful Open ends in Show, which already calls Changed; after a failed one the error in
  // status_ still has to be announced.
  if (!Open()) Changed();
}

// Reads into a local layout, so a failed read leaves the current layout, its history and the
// selection as they were.
bool Map_Editor::Open() {
  Stage_Layout layout = EmptyLayout(Options.Part, Options.Stage);
  const std::string folder = LayoutFolder(layout);
  if (!Options.From.empty()) Stage_Tables::ReadStageFrom(folder, Options.From);
  std::string error;
  const bool read = ReadStageLayoutFromTables(folder, Options.Part, Options.Stage, layout, error);
  // Undone before the result is looked at, so that the early return below cannot leave the other
  // source folder set.
  if (!Options.From.empty()) Stage_Tables::ReadStageFrom({}, {});
  if (!read) {
    status_ = "Cannot open the stage: " + error;
    return false;
  }
  layout_ = std::move(layout);
  // Earlier undo steps belong to the layout just replaced, so stepping back into them would mix
  // the two.
  history_ = {};
  selected_ = {};
  status_ = fmt::format("Opened {}", folder);
  Show();
  return true;
}

// The counts follow the same land that BuildField draws from, so the check and the picture agree
// on the back and road templates.
Layout_Templates StageTemplates(int part, int stage) {
  const Land_Look& land = LandOfStage(part, stage);
  return {.Back = static_cast<int>(BackTemplates(land).size()),
          .Road = static_cast<int>(RoadTemplates(land).size()),
          .Object = static_cast<int>(land.props.size())};
}

Layout_Templates Map_Editor::Templates() const {
  return StageTemplates(Options.Part, Options.Stage);
}

std::vector<std::string> Map_Editor::PropNames() const {
  std::vector<std::string> names;
  // Keeps what follows the last slash. Without a slash, rfind gives npos and adding 1 wraps to 0,
  // so the whole name is kept.
  for (const std::string& art : LandOfStage(Options.Part, Options.Stage).props)
    names.push_back(art.substr(art.rfind('/') + 1));
  return names;
}

// The one way a new edit gets into layout_. An edit that changes nothing, such as shrinking a
// piece already at the smallest scale, is dropped here and costs no undo step.
void Map_Editor::Edit(Stage_Layout next, std::string what) {
  if (next == layout_) return;
  history_.Push(layout_);
  layout_ = std::move(next);
  // Tested against the new layout, so callers that add a piece may set selected_ to it before
  // calling.
  if (!Exists(layout_, selected_)) selected_ = {};
  status_ = std::move(what);
  Show();
}

bool Map_Editor::Undo() {
  // History gets a copy of the current layout for redo; layout_ is replaced only when there is
  // something to go back to.
  auto back = history_.Undo(layout_);
  if (!back) return false;
  layout_ = std::move(*back);
  // Undoing an addition removes the piece that was selected by it.
  if (!Exists(layout_, selected_)) selected_ = {};
  status_ = "Undone";
  Show();
  return true;
}

bool Map_Editor::Redo() {
  auto forward = history_.Redo(layout_);
  if (!forward) return false;
  layout_ = std::move(*forward);
  // Redoing a deletion can likewise take away the selected piece.
  if (!Exists(layout_, selected_)) selected_ = {};
  status_ = "Redone";
  Show();
  return true;
}

// Affects later edits only; pieces already off the grid stay there until they are changed.
void Map_Editor::SetSnap(bool snap) {
  snap_ = snap;
  status_ = snap ? "Pieces snap to the grid" : "Pieces move freely";
  Changed();
}

void Map_Editor::SetMode(Tap_Mode mode) {
  mode_ = mode;
  if (mode == Tap_Mode::kAddWaypoint) {
    if (selected_.kind == Kind::kWaypoint) route_ = selected_.index;
    // Waypoints need a route to go on, so the first one is made here, as an undo step of its own.
    if (layout_.Routes.empty()) {
      Stage_Layout next = layout_;
      ::AddRoute(next);
      Edit(std::move(next), "");
    }
    // Deleting or undoing can leave route_ past the last route. The step above made sure there is
    // at least one, so the upper bound is never below 0.
    route_ = std::clamp(route_, 0, static_cast<int>(layout_.Routes.size()) - 1);
    status_ = fmt::format("Tap the field to add waypoints to route {}", route_ + 1);
  } else if (mode == Tap_Mode::kBreakTile) {
    status_ = "Tap a tile to break or mend it";
  } else {
    status_ = "Tap a piece to select it";
  }
  Changed();
}

// Changes no layout data, so the field is not rebuilt; only the highlights are updated.
void Map_Editor::Select(Piece_Ref piece) {
  selected_ = Exists(layout_, piece) ? piece : Piece_Ref{};
  if (selected_.kind == Kind::kWaypoint) route_ = selected_.index;
  ShowSelection();
  Changed();
}

void Map_Editor::Tapped(Piece_Ref piece, glm::vec2 world) {
  // In this mode every tap adds a waypoint, even one that lands on another piece.
  if (mode_ == Tap_Mode::kAddWaypoint) {
    Stage_Layout next = layout_;
    // With waypoint 2 of the current route selected, the new one becomes 3; a selection elsewhere
    // gives -1, which appends.
    const int after =
        selected_.kind == Kind::kWaypoint && selected_.index == route_ ? selected_.item : -1;
    if (auto added = ::AddWaypoint(next, route_, after, world, snap_)) {
      Edit(std::move(next), fmt::format("Waypoint {} added to route {}", added->item, route_ + 1));
      // Selecting the new waypoint makes the next tap continue from it. This has to follow Edit,
      // because Select checks against layout_.
      Select(*added);
    }
    return;
  }
  if (mode_ == Tap_Mode::kBreakTile && piece.kind == Kind::kZone) {
    // The zone's press box is a full rectangle, so a tap beside a short last row reaches the zone
    // but gives -1 and does nothing.
    const int tile = TileUnder(layout_.Zones[piece.index], world);
    Stage_Layout next = layout_;
    if (tile >= 0 && ToggleBroken(next, piece.index, tile))
      Edit(std::move(next), fmt::format("Zone {}, tile {} broken or mended", piece.index, tile));
    return;
  }
  // Also reached in break mode when the tap is not on a zone. The ground counts as empty space, so
  // tapping it clears the selection.
  Select(piece.kind == Kind::kBack ? Piece_Ref{} : piece);
  status_ = Described(layout_, selected_);
  // Select has already called Changed, but with the old status text, so it is announced again.
  Changed();
}

// Works on a copy and leaves layout_ alone, so a whole drag makes one undo step, taken in Dropped.
void Map_Editor::Dragging(Piece_Ref piece, glm::vec2 to) {
  Stage_Layout next = layout_;
  if (!MovePiece(next, piece, to, snap_)) return;
  // The faults and routes follow the finger; the pieces are rebuilt when it lets go.
  ShowFaults(next);
  ShowRoutes(next);
}

void Map_Editor::Dropped(Piece_Ref piece, glm::vec2 to) {
  Stage_Layout next = layout_;
  if (!MovePiece(next, piece, to, snap_)) return;
  // Set before the rebuild, so that Show highlights the piece that was dropped.
  selected_ = piece;
  if (next == layout_) {
    Show();  // back where it was: the dragged piece goes back to its place
    return;
  }
  // Read back from the layout because snapping may have shifted it from `to`, and before `next` is
  // moved from.
  const glm::vec2 at = PiecePosition(next, piece);
  Edit(std::move(next), fmt::format("Moved to {:.2f}, {:.2f}", at.x, at.y));
}

glm::vec2 Map_Editor::NewPieceSpot() const {
  // The middle of the field, a little above the keep.
  return {0.0f, 2.0f};
}

void Map_Editor::AddZone() {
  Stage_Layout next = layout_;
  const Piece_Ref zone = ::AddZone(next, NewPieceSpot(), snap_);
  // Set ahead of Edit, which keeps it because the zone exists in the new layout, and whose rebuild
  // then lights it.
  selected_ = zone;
  Edit(std::move(next), fmt::format("Zone {} added", zone.index));
}

void Map_Editor::AddRoute() {
  Stage_Layout next = layout_;
  route_ = ::AddRoute(next);
  Edit(std::move(next), fmt::format("Route {} added", route_ + 1));
  SetMode(Tap_Mode::kAddWaypoint);
}

void Map_Editor::AddScenery(Piece_Ref::Kind layer, int template_index) {
  Stage_Layout next = layout_;
  // Yields nothing when `layer` is not a scenery layer or the template number is negative; no undo
  // step is made then.
  if (auto added = ::AddScenery(next, layer, template_index, NewPieceSpot(), snap_)) {
    selected_ = *added;
    Edit(std::move(next), "Piece placed; drag it where it belongs");
  }
}

void Map_Editor::DeleteSelected() {
  Stage_Layout next = layout_;
  if (DeletePiece(next, selected_)) {
    // Positions close up after a deletion: with prop 2 gone, the old prop 3 is now 2 and would
    // appear selected.
    selected_ = {};
    Edit(std::move(next), "Deleted");
  }
}

void Map_Editor::TurnSelected() {
  Stage_Layout next = layout_;
  // TurnPiece refuses anything but scenery, so zones, waypoints and an empty selection are
  // ignored.
  if (TurnPiece(next, selected_, kTurnStep, snap_)) Edit(std::move(next), "Turned");
}

void Map_Editor::ScaleSelected(glm::vec2 factor) {
  Stage_Layout next = layout_;
  // `factor` multiplies the present scale, so repeated calls build on each other.
  if (ScalePiece(next, selected_, factor, snap_)) Edit(std::move(next), "Scaled");
}

void Map_Editor::ResizeSelectedZone(int tiles, int per_row) {
  // ResizeZone takes a bare zone number, so without this test a selected waypoint of route 1 would
  // resize zone 1.
  if (selected_.kind != Kind::kZone) return;
  Stage_Layout next = layout_;
  if (!ResizeZone(next, selected_.index, tiles, per_row)) return;
  const Zone_Row& z = next.Zones[selected_.index];
  // Built before the call to Edit because `z` refers into `next`, which is moved away there.
  const std::string what =
      fmt::format("Zone {}: {} tiles, {} a row", selected_.index, z.MaxCount, z.HorizonalCount);
  Edit(std::move(next), what);
}

// Checks the layout afresh and writes nothing while it has a fault. The JSON copy is written only
// after the tables succeeded and only if a path was given, so a failure there is reported although
// the tables are already on disk.
bool Map_Editor::Save() {
  faults_ = CheckLayout(layout_, Templates());
  if (!faults_.empty()) {
    status_ = fmt::format("Not saved: {} fault{}, first {}", faults_.size(),
                          faults_.size() == 1 ? "" : "s", DescribeFault(faults_.front()));
    ShowFaults(layout_);
    Changed();
    return false;
  }
  Tool_Manager* tools = object().GetComponent<Tool_Manager>();
  // Stands as the message if there is no Tool_Manager.
  std::string error = "the authoring scene has no Tool_Manager";
  bool saved = tools && tools->SaveMapData(Options.Tables_Out, error);
  if (saved && !Options.Layout_Out.empty()) {
    std::error_code code;
    // The error code is not looked at; if the folder is missing, opening the file fails and the
    // stream reports it below.
    std::filesystem::create_directories(Options.Layout_Out.parent_path(), code);
    std::ofstream out(Options.Layout_Out, std::ios::binary | std::ios::trunc);
    out << WriteStageLayoutJson(layout_);
    // Closing flushes the last bytes, so the stream is tested afterwards to count a failed final
    // write too.
    out.close();
    saved = static_cast<bool>(out);
    if (!saved) error = Options.Layout_Out.string() + ": could not be written";
  }
  status_ = saved ? "Saved into " + Options.Tables_Out.string() : "Not saved: " + error;
  Changed();
  return saved;
}

bool Map_Editor::PlayFirstWaves() {
  if (!Options.Play) return false;
  // Play is given the tables' folder rather than the layout, so the tables must first hold what is
  // on screen.
  if (!Save()) return false;
  Options.Play(Options.Tables_Out);
  return true;
}

// The order matters: BuildField fills lines_ before ShowRoutes gives them points, and
// ShowSelection needs the new tiles and waypoints to light. ShowFaults makes its own check and
// does not store it, hence the separate one for faults_.
void Map_Editor::Show() {
  BuildField();
  ShowRoutes(layout_);
  faults_ = CheckLayout(layout_, Templates());
  ShowFaults(layout_);
  ShowSelection();
  Changed();
}

// Throws the old field away and builds a new one from layout_, so no object has to be patched
// after an edit. Along the way it points Tool_Manager at the new tool components.
void Map_Editor::BuildField() {
  engine::World& w = world();
  if (field_) w.Destroy(*field_);
  engine::Object& field = w.CreateObject("Stage_Field", &object());
  field_ = &field;
  Tool_Manager* tool_manager = object().GetComponent<Tool_Manager>();
  if (!tool_manager) return;
  Tool_Manager& tools = *tool_manager;
  const Land_Look& land = LandOfStage(Options.Part, Options.Stage);
  const int s = layout_.Stage;

  // Back to front, as the battle lays its field: ground, roads, board, props, routes.
  tools.Back_Ctr =
      &SceneryLayer<Tool_Back>(field, *this, "Tool_Back", Kind::kBack, layout_.Back,
                               BackTemplates(land), Stage_Tables::BackTable(s), kPriorityBack);
  tools.Load_Ctr =
      &SceneryLayer<Tool_Load>(field, *this, "Tool_Load", Kind::kRoad, layout_.Road,
                               RoadTemplates(land), Stage_Tables::RoadTable(s), kPriorityRoad);

  engine::Object& board = w.CreateObject("Tool_TileCtr", &field);
  Tool_TileCtr& zones = board.AddComponent<Tool_TileCtr>();
  // Tables are named by stage number here and for the other layers.
  zones.Name = Stage_Tables::TileTable(s);
  for (size_t z = 0; z < layout_.Zones.size(); ++z) {
    const Zone_Row& row = layout_.Zones[z];
    engine::Object& zone_object = w.CreateObject(fmt::format("Zone_{}", z), &board);
    zone_object.SetLocalPosition({row.Position.x, row.Position.y, 0.0f});
    Tool_TileZone& zone = zone_object.AddComponent<Tool_TileZone>();
    zone.Zone_Index = static_cast<int>(z);
    zone.Max_Count = row.MaxCount;
    zone.Horizontal_Count = row.HorizonalCount;
    zone.StartPos = row.Position;
    // The layout lists broken tiles for all zones together, while the tool wants each zone's own,
    // so they are sorted out here.
    for (const Broken_Row& b : layout_.Broken)
      if (b.Zone == static_cast<int>(z)) zone.Broken_List.push_back(b.Index);
    zone.Pre_Tile = ZoneTemplate(land);
    // Comes after the zone's fields are filled in and before the tiles are fetched with TileAt.
    zone.Preview();
    // A broken tile is tapped in a battle to repair it; here a tap belongs to the zone.
    for (int t = 0; t < row.MaxCount; ++t)
      if (Tool_Tile* tile = zone.TileAt(t))
        if (Tile* drawn = tile->object().GetComponent<Tile>(); drawn && drawn->BorkenTile) {
          if (auto* target = drawn->BorkenTile->GetComponent<engine::PointerTarget>())
            w.Destroy(*target);
          if (auto* repair = drawn->BorkenTile->GetComponent<Tile_Broken>()) w.Destroy(*repair);
        }
    const int h = std::max(1, row.HorizonalCount);
    // Rounds up so that a part-filled last row counts: 5 tiles at 2 a row make 3 rows.
    const int rows = (std::max(1, row.MaxCount) + h - 1) / h;
    const float step = layout_rules::kTileStep;
    // The zone's origin is the centre of tile 0, so the box is shifted right and down to cover the
    // rest. With 2 a row and 3 rows it is 2.6 by 3.9, centred at 0.65, -1.3.
    engine::PointerTarget::Box(
        zone_object, {step * static_cast<float>(h), step * static_cast<float>(rows)},
        {step * 0.5f * static_cast<float>(h - 1), -step * 0.5f * static_cast<float>(rows - 1)})
        .SetPriority(kPriorityZone);
    Grip(zone_object, *this, {Kind::kZone, static_cast<int>(z), -1});
  }
  tools.Tile_Ctr = &zones;

  tools.Object_Ctr = &SceneryLayer<Tool_StaticObj>(field, *this, "Tool_StaticObj", Kind::kObject,
                                                   layout_.Object, PropTemplates(land),
                                                   Stage_Tables::ObjectTable(s), kPriorityProp);

  engine::Object& routes = w.CreateObject("Tool_PathCount", &field);
  Tool_PathCount& count = routes.AddComponent<Tool_PathCount>();
  count.Name = Stage_Tables::PathCountTable(s);
  // The old lines belonged to the field destroyed above. They are added back in route order, since
  // ShowRoutes matches them to routes by position.
  lines_.clear();
  for (size_t r = 0; r < layout_.Routes.size(); ++r) {
    const int route = static_cast<int>(r);
    engine::Object& holder = w.CreateObject(fmt::format("Route_{}", r + 1), &routes);
    Tool_MonsterPath& path = holder.AddComponent<Tool_MonsterPath>();
    // Route tables count from 1, the layout's routes from 0.
    path.Name = Stage_Tables::RouteTable(s, route + 1);
    auto& line = holder.AddComponent<engine::LineRenderer>();
    line.SetWidth(kRouteWidth);
    line.SetColor(RouteColour(route));
    line.SetSortingLayer(SortingLayer::kForeground);
    line.SetOrder(kOrderRoute);
    lines_.emplace_back(&line);
    for (size_t i = 0; i < layout_.Routes[r].size(); ++i) {
      engine::Object& point = w.CreateObject(fmt::format("Waypoint_{}_{}", r + 1, i), &holder);
      point.SetLocalPosition(layout_.Routes[r][i].Position);
      // For a waypoint this is its place along the route, not a template number.
      point.AddComponent<Tool_Obj>().Index = static_cast<int>(i);
      auto& dot =
          point.AddComponent<engine::SpriteRenderer>(engine::TextureStore::Art("editor/waypoint"));
      dot.SetColor(RouteColour(route));
      dot.SetSortingLayer(SortingLayer::kForeground);
      dot.SetOrder(kOrderWaypoint);
      engine::PointerTarget::Circle(point, kWaypointRadius).SetPriority(kPriorityWaypoint);
      Grip(point, *this, {Kind::kWaypoint, route, static_cast<int>(i)});
    }
    count.MonsterPath.emplace_back(&path);
    // Tool_Manager holds one current path besides the full list; it follows the route now being
    // edited.
    if (route == route_) tools.MonsterPath = &path;
  }
  tools.PathCount = &count;
}

// Takes the layout as a parameter so a drag can show a copy that has not been accepted. It moves
// existing lines only; a new route gets its line in BuildField.
void Map_Editor::ShowRoutes(const Stage_Layout& layout) {
  for (size_t r = 0; r < lines_.size() && r < layout.Routes.size(); ++r) {
    if (!lines_[r]) continue;
    // Monsters walk straight from waypoint to waypoint, so the line is what they walk.
    std::vector<glm::vec2> points;
    for (const Waypoint_Row& w : layout.Routes[r]) points.emplace_back(w.Position);
    lines_[r]->SetPoints(std::move(points));
  }
}

// Checks the layout it is given and redraws every mark from scratch, so it can run at each drag
// step without touching faults_.
void Map_Editor::ShowFaults(const Stage_Layout& layout) {
  engine::World& w = world();
  if (marks_) w.Destroy(*marks_);
  engine::Object& marks = w.CreateObject("Fault_Marks", &object());
  marks_ = &marks;
  // Labels live under a separate holder and are not removed with the marks. Without that holder
  // the rings are still drawn.
  if (Fault_Labels)
    for (engine::Object* old : Fault_Labels->Children()) w.Destroy(*old);
  const auto faults = CheckLayout(layout, Templates());
  // A ring on every tile or waypoint at fault, and one label per piece, so that a zone on a
  // road says so once rather than once a tile.
  for (size_t i = 0; i < faults.size(); ++i) {
    const Layout_Fault& fault = faults[i];
    engine::Object& mark = w.CreateObject("Fault_Mark", &marks);
    mark.SetPosition({fault.At.x, fault.At.y, 0.0f});
    auto& ring =
        mark.AddComponent<engine::SpriteRenderer>(engine::TextureStore::Art("editor/fault"));
    ring.SetSortingLayer(SortingLayer::kForeground);
    ring.SetOrder(kOrderFault);
    const auto same_piece = [&fault](const Layout_Fault& other) {
      return other.Kind == fault.Kind && other.Index == fault.Index;
    };
    // The label goes to the first fault of a piece; a later fault of the same piece finds an
    // earlier match and keeps only its ring. Three faults on one zone give three rings and one
    // label ending in (and 2 more).
    if (!Fault_Labels ||
        std::any_of(faults.begin(), faults.begin() + static_cast<std::ptrdiff_t>(i), same_piece))
      continue;
    const auto more = std::count_if(faults.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                    faults.end(), same_piece);
    std::string text = DescribeFault(fault);
    if (more > 0) text += fmt::format(" (and {} more)", more);
    // Above the mark, kept inside the screen; below it when the mark is near the top.
    const float half_width = kCanvasWidthPixels * 0.5f - kFaultLabelSize.x * 0.5f - 10.0f;
    glm::vec2 at = fault.At * kCanvasPixelsPerUnit;
    // A mark at y 2 is at 200 pixels and its label at 310; one at y 7 is at 700, over the limit,
    // so its label goes to 590.
    at.y += (at.y > kFaultFlipHeight ? -1.0f : 1.0f) * kFaultLabelRise;
    at.x = std::clamp(at.x, -half_width, half_width);
    engine::Object& box = w.CreateObject("Fault", Fault_Labels.Get());
    box.AddComponent<engine::RectTransform>().At(at).Size(kFaultLabelSize);
    box.AddComponent<engine::Image>().SetColor(engine::theme::kToast);
    engine::kit::LabelOptions options;
    options.size = kFaultLabelFont;
    options.color = engine::theme::kTextLight;
    options.outline = false;
    options.wrap = true;
    // The text area is 24 pixels smaller each way, leaving a 12 pixel border inside the box.
    engine::Text& label =
        engine::kit::Label(box, {0.0f, 0.0f}, kFaultLabelSize - 24.0f, "", options);
    label.SetPlainText(text);
  }
}

void Map_Editor::ShowSelection() {
  // Nothing has been built yet if the stage could not be opened.
  if (!field_) return;
  // The selected zone lights every tile's frame and the selected waypoint grows; other pieces
  // are named on the status line, since changing their look would hide what they look like.
  if (auto* board = field_->Find("Tool_TileCtr"))
    for (engine::Object* zone_object : board->Children())
      if (auto* zone = zone_object->GetComponent<Tool_TileZone>()) {
        const bool lit = selected_.kind == Kind::kZone && selected_.index == zone->Zone_Index;
        // Every tile is set on or off, so the zone selected before goes dark without being
        // remembered.
        for (int t = 0; t < zone->Max_Count; ++t)
          if (Tool_Tile* tile = zone->TileAt(t))
            lit ? tile->Select_Frame_On() : tile->Select_Frame_Off();
      }
  if (auto* routes = field_->Find("Tool_PathCount"))
    for (engine::Object* route : routes->Children())
      for (engine::Object* point : route->Children())
        if (auto* handle = point->GetComponent<Editor_Piece>()) {
          // Compares kind, route and waypoint together, so the same waypoint number on another
          // route stays small.
          const bool lit = handle->Piece == selected_;
          // A waypoint's size is not taken from the layout, so it is free to show the selection; a
          // scenery piece's scale is the designer's data.
          point->SetLocalScale(glm::vec3(lit ? 1.4f : 1.0f));
        }
}

void Map_Editor::Changed() {
  // The callback is optional, so the editor also runs with nobody listening.
  if (on_changed) on_changed();
}
