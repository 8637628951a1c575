// The authoring scene's layout: the camera over the field, a bar of file, history and tap-mode
// buttons along the top, and along the bottom the palette of the land's pieces, the tools for
// the selected piece and the status line that says what happened or what is wrong.
#include <fmt/format.h>

#include <cctype>

#include "battle/board/tools/Map_Editor.h"
#include "battle/board/tools/Tool_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using Kind = Piece_Ref::Kind;

constexpr float kCanvasWidth = 1080.0f;
constexpr float kButtonHeight = 96.0f;
constexpr float kGap = 8.0f;
constexpr float kRowStep = kButtonHeight + kGap;
// Two button rows with a gap above, between and below them: 8 + 96 + 8 + 96 + 8 = 216.
constexpr float kTopBarHeight = 2.0f * kRowStep + kGap;
constexpr float kStatusHeight = 76.0f;
// Three button rows and the status text, each with a gap above, and one last gap at the bottom: 3
// * 104 + 76 + 2 * 8 = 404. Another row needs one more kRowStep here, and the status text, placed
// from row 2, has to move down with it.
constexpr float kBottomBarHeight = 3.0f * kRowStep + kStatusHeight + 2.0f * kGap;
constexpr int kEditorCanvasOrder = 0;

// One entry of a button row: `name` goes on the button's object, `label` is the text shown on it,
// and `press` is handed the editor when it runs, so the entries need not capture it.
struct Bar_Button {
  const char* name;
  std::string label;
  std::function<void(Map_Editor&)> press;
};

// A bar along the top (`top`) or bottom edge of the screen. Its panel runs a little past the
// edge, so that no rounded corner shows there.
engine::Object& Bar(engine::Object& canvas, const char* name, bool top, float height) {
  constexpr float kOverhang = 24.0f;
  engine::Object& bar = canvas.world().CreateObject(name, &canvas);
  auto& rect = bar.AddComponent<engine::RectTransform>();
  // Anchor and pivot sit on the same screen edge, so the bar lies just inside that edge and a
  // larger height grows toward the middle of the screen.
  rect.Anchor({0.5f, top ? 1.0f : 0.0f})
      .Pivot({0.5f, top ? 1.0f : 0.0f})
      .Size({kCanvasWidth, height});
  // Shifting the panel by half the overhang keeps its inner edge on the bar's own. For the top
  // bar, 216 tall, the panel is 240 tall and centred 12 higher, so it runs from -108 to 132 around
  // the bar's middle.
  kit::Panel(bar, {0.0f, (top ? 0.5f : -0.5f) * kOverhang},
             {kCanvasWidth + 2.0f * kOverhang, height + kOverhang});
  return bar;
}

// The middle of row `row` (from 0 at the top) of a bar `height` tall, from the bar's middle.
float RowY(float height, int row) {
  // In the top bar (216) row 0 sits at 108 - 8 - 48 = 52 and row 1 at -52. In the bottom bar (404)
  // the rows sit at 146, 42 and -62.
  return height * 0.5f - kGap - kButtonHeight * 0.5f - static_cast<float>(row) * kRowStep;
}

// One row of evenly spread buttons at height `y` from the bar's middle.
std::vector<kit::ButtonParts> Row(engine::Object& bar, float y, std::vector<Bar_Button> buttons,
                                  Map_Editor& editor) {
  std::vector<kit::ButtonParts> made;
  // The gaps number one more than the buttons, as both ends have one. Five buttons are (1080 - 48)
  // / 5 = 206.4 wide, with middles from x = -428.8 to 428.8. The width divides by the count, so a
  // row needs at least one button.
  const float width = (kCanvasWidth - kGap * static_cast<float>(buttons.size() + 1)) /
                      static_cast<float>(buttons.size());
  for (size_t i = 0; i < buttons.size(); ++i) {
    const float x =
        -kCanvasWidth * 0.5f + kGap + width * 0.5f + static_cast<float>(i) * (width + kGap);
    kit::ButtonParts parts = kit::MakeButton(bar, kit::ButtonStyle::kSecondary, {x, y},
                                             {width, kButtonHeight}, buttons[i].label);
    parts.object.SetName(buttons[i].name);
    // `press` is copied because `buttons` is gone once this function returns. The editor is held
    // by reference and has to outlive the buttons.
    parts.button.on_click = [&editor, press = buttons[i].press] { press(editor); };
    made.push_back(parts);
  }
  return made;
}

// A palette label from a prop's art name: its last word, so that it fits its button
// ("charred_tree" gives "Tree").
std::string Titled(std::string name) {
  // Without an underscore rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept. A
  // name ending in an underscore gives an empty label, hence the test below.
  name = name.substr(name.rfind('_') + 1);
  // toupper is undefined for negative values other than EOF, which a plain char can hold, so the
  // character goes through unsigned char first.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace

// The editor component comes first because every button and the status callback hold a reference
// to it. The rows are then built with their parts kept, and on_changed, set last, uses those parts
// to bring the toolbar in line with the editor.
void BuildMapEditor(engine::World& world) {
  engine::Object& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>().SetBackground(theme::kDuskDeep);

  engine::Object& root = world.CreateObject("Map_Editor");
  root.AddComponent<Tool_Manager>();
  Map_Editor& editor = root.AddComponent<Map_Editor>();
  // This is a copy, so changing Next later does not touch an editor that is already built.
  editor.Options = Map_Editor::Next;

  engine::Object& canvas = world.CreateObject("Editor_Canvas");
  engine::Canvas::Add(canvas, kEditorCanvasOrder);
  engine::Object& labels = kit::Stretched(canvas, "Fault_Labels");
  editor.Fault_Labels = &labels;

  engine::Object& top = Bar(canvas, "Editor_Top", true, kTopBarHeight);
  // The order matters: on_changed below finds Undo, Redo, Snap and Play as entries 1 to 4. "Snap
  // on" matches the editor's starting value, so the label is right before the first callback.
  auto file = Row(top, RowY(kTopBarHeight, 0),
                  {{"Save", "Save", [](Map_Editor& e) { e.Save(); }},
                   {"Undo", "Undo", [](Map_Editor& e) { e.Undo(); }},
                   {"Redo", "Redo", [](Map_Editor& e) { e.Redo(); }},
                   {"Snap", "Snap on", [](Map_Editor& e) { e.SetSnap(!e.Snap()); }},
                   {"Play", "Play", [](Map_Editor& e) { e.PlayFirstWaves(); }}},
                  editor);
  auto modes = Row(top, RowY(kTopBarHeight, 1),
                   {{"Waypoints", "Waypoints",
                     [](Map_Editor& e) {
                       // Pressing the lit mode button goes back to selecting. The mode is a single
                       // value, so turning on waypoints also ends tile breaking, and the other way
                       // round.
                       e.SetMode(e.Mode() == Map_Editor::Tap_Mode::kAddWaypoint
                                     ? Map_Editor::Tap_Mode::kSelect
                                     : Map_Editor::Tap_Mode::kAddWaypoint);
                     }},
                    {"Break", "Break tiles",
                     [](Map_Editor& e) {
                       e.SetMode(e.Mode() == Map_Editor::Tap_Mode::kBreakTile
                                     ? Map_Editor::Tap_Mode::kSelect
                                     : Map_Editor::Tap_Mode::kBreakTile);
                     }},
                    {"Add_Route", "New route", [](Map_Editor& e) { e.AddRoute(); }},
                    {"Add_Zone", "New zone", [](Map_Editor& e) { e.AddZone(); }}},
                   editor);

  engine::Object& bottom = Bar(canvas, "Editor_Bottom", false, kBottomBarHeight);
  // The land's road and props, by the names of their art, and the delete key.
  std::vector<Bar_Button> palette = {
      {"Add_Road", "Road", [](Map_Editor& e) { e.AddScenery(Kind::kRoad, 0); }}};
  const std::vector<std::string> props = editor.PropNames();
  constexpr const char* kPropButtons[] = {"Add_Prop_0", "Add_Prop_1", "Add_Prop_2"};
  // Button i passes i as the template index, so PropNames has to keep the order of the land's prop
  // templates. A land with more than three props shows only the first three.
  for (size_t i = 0; i < props.size() && i < std::size(kPropButtons); ++i)
    palette.push_back({kPropButtons[i], Titled(props[i]),
                       [i](Map_Editor& e) { e.AddScenery(Kind::kObject, static_cast<int>(i)); }});
  // Delete has to stay last: the row holds two to five buttons depending on the props, and
  // on_changed finds this one with back().
  palette.push_back({"Delete", "Delete", [](Map_Editor& e) { e.DeleteSelected(); }});
  auto adds = Row(bottom, RowY(kBottomBarHeight, 0), std::move(palette), editor);
  auto shapes = Row(bottom, RowY(kBottomBarHeight, 1),
                    {{"Turn", "Turn", [](Map_Editor& e) { e.TurnSelected(); }},
                     {"Bigger", "Bigger",
                      [](Map_Editor& e) {
                        // Bigger and Smaller use inverse factors, so one press of each restores
                        // the size up to float rounding. Longer and Shorter do the same on the
                        // first axis only, as 1.25 * 0.8 = 1.
                        e.ScaleSelected({1.1f, 1.1f});
                      }},
                     {"Smaller", "Smaller",
                      [](Map_Editor& e) {
                        e.ScaleSelected({1.0f / 1.1f, 1.0f / 1.1f});
                      }},
                     {"Longer", "Longer",
                      [](Map_Editor& e) {
                        e.ScaleSelected({1.25f, 1.0f});
                      }},
                     {"Shorter", "Shorter",
                      [](Map_Editor& e) {
                        e.ScaleSelected({0.8f, 1.0f});
                      }}},
                    editor);
  // The arguments are steps rather than totals: the first changes the tile count, the second the
  // tiles per row, and 0 leaves that one as it is.
  auto zones = Row(bottom, RowY(kBottomBarHeight, 2),
                   {{"Tiles_Plus", "Tiles +", [](Map_Editor& e) { e.ResizeSelectedZone(1, 0); }},
                    {"Tiles_Minus", "Tiles -", [](Map_Editor& e) { e.ResizeSelectedZone(-1, 0); }},
                    {"Row_Plus", "Row +", [](Map_Editor& e) { e.ResizeSelectedZone(0, 1); }},
                    {"Row_Minus", "Row -", [](Map_Editor& e) { e.ResizeSelectedZone(0, -1); }}},
                   editor);

  kit::LabelOptions status_options;
  status_options.size = theme::kCaption;
  status_options.color = theme::kTextDark;
  status_options.outline = false;
  status_options.wrap = true;
  // The text's middle lies at -62 - 48 - 8 - 38 = -156, so it fills -194 to -118 and leaves one
  // gap above the bar's lower edge at -202.
  engine::Text& status = kit::Label(
      bottom,
      {0.0f, RowY(kBottomBarHeight, 2) - kButtonHeight * 0.5f - kGap - kStatusHeight * 0.5f},
      {kCanvasWidth - 40.0f, kStatusHeight}, "", status_options);
  status.object().SetName("Status");

  // The rows are captured by value because the local vectors end with this function. Their entries
  // refer to the live buttons, so writing through the copies changes what is on screen. `status`
  // and `editor` are references and must live as long as the callback.
  editor.on_changed = [&editor, &status, file, modes, adds, shapes, zones] {
    status.SetPlainText(editor.Status());
    const auto lit = [](const kit::ButtonParts& b, bool on) {
      b.image.SetColor(on ? theme::kGood : engine::Color(1.0f));
    };
    file[1].button.interactable = editor.CanUndo();
    file[2].button.interactable = editor.CanRedo();
    if (file[3].label) file[3].label->SetPlainText(editor.Snap() ? "Snap on" : "Snap off");
    lit(file[3], editor.Snap());
    // Play can be pressed only when the program that opened the scene supplied a way to play.
    file[4].button.interactable = static_cast<bool>(editor.Options.Play);
    lit(modes[0], editor.Mode() == Map_Editor::Tap_Mode::kAddWaypoint);
    lit(modes[1], editor.Mode() == Map_Editor::Tap_Mode::kBreakTile);
    const Kind selected = editor.Selected().kind;
    // Any selected piece can be deleted, but the shape tools need a road or prop and the tile
    // tools a zone. With nothing selected all of them are off.
    adds.back().button.interactable = selected != Kind::kNone;
    for (const kit::ButtonParts& b : shapes)
      b.button.interactable = selected == Kind::kRoad || selected == Kind::kObject;
    for (const kit::ButtonParts& b : zones) b.button.interactable = selected == Kind::kZone;
  };
}
