#pragma once
// The authoring scene's editor: one stage's layout, shown with the battle's own art through the
// authoring tools (Tool_Manager and the writers it saves through), edited by pointer with one
// undo stack, checked after every edit with each fault marked beside its piece, saved only
// when it has none, and played from what was saved.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/board/tools/Layout_Check.h"
#include "battle/board/tools/Layout_Edits.h"
#include "battle/board/tools/Stage_Layout.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class LineRenderer;
class Text;
}  // namespace engine

struct Map_Editor_Options {
  int Part = 1;
  int Stage = 1;
  std::filesystem::path From;        // a folder of the stage's tables; empty: the game's assets
  std::filesystem::path Tables_Out;  // where a save writes the tables
  std::filesystem::path Layout_Out;  // the layout file a save writes beside them
  // Plays the stage from the tables a save wrote; empty: the scene has no play button.
  std::function<void(const std::filesystem::path& tables)> Play;
};

class Map_Editor final : public engine::Component {
 public:
  // What a pointer tap on the field does.
  enum class Tap_Mode : uint8_t { kSelect, kAddWaypoint, kBreakTile };

  // What the next authoring scene opens; the program that loads the scene sets it.
  static Map_Editor_Options Next;

  Map_Editor_Options Options;
  engine::Handle<engine::Object> Fault_Labels;  // a canvas object over the whole screen
  // Called after every change the toolbar shows (selection, mode, snap, status).
  std::function<void()> on_changed;

  void OnStart() override;
  // Reads the stage's tables; false with the reason in Status().
  bool Open();

  const Stage_Layout& Layout() const { return layout_; }
  const std::vector<Layout_Fault>& Faults() const { return faults_; }
  const std::string& Status() const { return status_; }
  Piece_Ref Selected() const { return selected_; }
  Tap_Mode Mode() const { return mode_; }
  bool Snap() const { return snap_; }
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // The land's templates per scenery layer.
  Layout_Templates Templates() const;
  // Short names of the land's prop templates, for the palette ("tree", "bush", ...).
  std::vector<std::string> PropNames() const;

  // Replaces the layout, keeping the old one on the undo stack, and shows the new one.
  void Edit(Stage_Layout next, std::string what);
  bool Undo();
  bool Redo();
  void SetSnap(bool snap);
  void SetMode(Tap_Mode mode);
  void Select(Piece_Ref piece);

  // The pointer on a piece (Editor_Piece).
  void Tapped(Piece_Ref piece, glm::vec2 world);
  void Dragging(Piece_Ref piece, glm::vec2 to);
  void Dropped(Piece_Ref piece, glm::vec2 to);

  // The toolbar's edits.
  void AddZone();
  void AddRoute();
  void AddScenery(Piece_Ref::Kind layer, int template_index);
  void DeleteSelected();
  void TurnSelected();
  void ScaleSelected(glm::vec2 factor);
  void ResizeSelectedZone(int tiles, int per_row);

  // Checks, then writes every table through Tool_Manager.SaveMapData and the layout file;
  // false, with nothing written, while the layout has a fault.
  bool Save();
  // Saves, then plays the first waves on what was saved.
  bool PlayFirstWaves();

 private:
  void Show();
  void BuildField();
  void ShowFaults(const Stage_Layout& layout);
  void ShowRoutes(const Stage_Layout& layout);
  void ShowSelection();
  void Changed();
  glm::vec2 NewPieceSpot() const;

  Stage_Layout layout_;
  Layout_History history_;
  std::vector<Layout_Fault> faults_;
  std::string status_;
  Piece_Ref selected_;
  Tap_Mode mode_ = Tap_Mode::kSelect;
  bool snap_ = true;
  int route_ = 0;  // the route new waypoints go on
  engine::Handle<engine::Object> field_;
  engine::Handle<engine::Object> marks_;
  std::vector<engine::Handle<engine::LineRenderer>> lines_;
};

// The scenery templates of the land a stage lies in (the lesson's is the first land).
Layout_Templates StageTemplates(int part, int stage);

// The stage a designer names: "P-S" (a story stage), "tutorial" (the lesson's board) or
// "league M" (league map M, 1 to 3, at the stage its folder holds). False with `error` set.
bool ParseEditedStage(const std::vector<std::string>& words, int& part, int& stage,
                      std::string& error);

// Builds the authoring scene for Map_Editor::Next: camera, field, toolbar and status line.
void BuildMapEditor(engine::World& world);
