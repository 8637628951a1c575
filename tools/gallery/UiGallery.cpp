// The widget kit on one screen, to look at while working on the UI: every kit widget, texts in
// the four languages, a scroll list and a grid, a text field mid-composition, and optionally the
// popup. Run it in a window, or write a PNG:
//   morvandel-ui-gallery --screenshot kit.png [--popup] [--width 1080 --height 2340]

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/app/GameLoop.h"
#include "engine/app/Window.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureStore.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/kit/Widgets.h"
#include "gallery/Showcase.h"

namespace {

using namespace engine;

// The face is set after kit::Label returns, so it replaces whatever face the label was made with.
Text& Line(Object& parent, glm::vec2 at, glm::vec2 size, const char* text, FontFace face,
           kit::LabelOptions options = {}) {
  Text& t = kit::Label(parent, at, size, text, options);
  t.Style().face = face;
  return t;
}

// Needs an installed TextureStore, since the radial timer dereferences TextureStore::Instance();
// RunShowcase installs one before it calls the stage.
void BuildGallery(World& world, bool popup) {
  Object& canvas = world.CreateObject("Canvas");
  Canvas::Add(canvas);
  kit::Stretched(canvas, "Backdrop").AddComponent<Image>().SetColor(theme::kDusk);

  kit::LabelOptions headline;
  headline.size = theme::kHeadline;
  kit::Label(canvas, {0, 840}, {1000, 110}, "Morvandel UI kit", headline);

  // Texts: four languages, a colour span, a player's name shown plain, and fitting.
  Image& panel = kit::Panel(canvas, {0, 560}, {1000, 420});
  Object& p = panel.object();
  // The base style for text on light panels. Later labels copy it and change the copy, so centring
  // a row or muting the hint leaves the other texts as they are.
  kit::LabelOptions dark;
  dark.color = theme::kTextDark;
  dark.outline = false;
  dark.align = TextAlign::kStart;
  Line(p, {0, 150}, {900, 56}, "Summon a Kessrin and merge two alike", FontFace::kKorean, dark);
  Line(p, {0, 90}, {900, 56}, "케스린을 소환하고 같은 둘을 합치세요", FontFace::kKorean, dark);
  Line(p, {0, 30}, {900, 56}, "ケスリンを召喚して同じ二体を合成しよう", FontFace::kJapanese, dark);
  Line(p, {0, -30}, {900, 56}, "召喚凱斯林並合成兩個相同的單位", FontFace::kTraditionalChinese,
       dark);
  // The colour tag sits in the format string, so it wraps just the gold amount. The formatted
  // string lives until the whole call ends, which keeps c_str() valid while Line runs.
  Line(p, {0, -90}, {900, 56},
       Format("<color=#E0702A>{0:N0}</color> gold, {1:F1} s left", 1234567, 12.25).c_str(),
       FontFace::kKorean, dark);
  // Made empty first, because text given to Line may carry working colour tags, as the line above
  // does. SetPlainText then shows the tags as ordinary characters, so a name can't colour itself.
  Text& name = Line(p, {0, -150}, {900, 56}, "", FontFace::kKorean, dark);
  name.SetPlainText("Player <color=#FF0000>Kim</color>");

  // Buttons.
  kit::MakeButton(canvas, kit::ButtonStyle::kPrimary, {-250, 250}, {420, 140}, "Start battle");
  kit::MakeButton(canvas, kit::ButtonStyle::kSecondary, {250, 250}, {420, 140},
                  "A much longer label that has to shrink");
  kit::MakeButton(canvas, kit::ButtonStyle::kClose, {-380, 80});
  auto icon = kit::MakeButton(canvas, kit::ButtonStyle::kIcon, {-230, 80});
  auto disabled =
      kit::MakeButton(canvas, kit::ButtonStyle::kPrimary, {200, 80}, {380, 120}, "Locked");
  disabled.button.interactable = false;

  // Progress, a radial timer and switches.
  kit::ProgressBar(canvas, {-180, -60}, {600, 56}, 0.65f);
  Object& timer = world.CreateObject("Timer", &canvas);
  timer.AddComponent<RectTransform>().At({250, -60}).Size({110, 110});
  Image& sweep = timer.AddComponent<Image>();
  sweep.SetSprite(TextureStore::Instance()->Get("ui/button_icon"));
  sweep.SetFill(Image::Fill::kRadial);
  // Neither empty nor full, so the edge of the sweep is visible.
  sweep.SetFillAmount(0.7f);
  kit::Switch(canvas, {400, -60}, true);
  (void)icon;

  // A scroll list of rows and a grid of grade frames.
  Object& viewport = world.CreateObject("List", &canvas);
  viewport.AddComponent<RectTransform>().At({-260, -360}).Size({480, 440});
  viewport.AddComponent<Image>().SetColor(theme::kDuskDeep);
  Object& content = world.CreateObject("Content", &viewport);
  auto& content_rect = content.AddComponent<RectTransform>();
  // Both anchors lie on the viewport's top edge and span its width, so a size of 0 across means as
  // wide as the viewport. With the pivot at the top too, the content grows downwards as rows are
  // added.
  content_rect.anchor_min = {0, 1};
  content_rect.anchor_max = {1, 1};
  content_rect.pivot = {0.5f, 1};
  content_rect.size = {0, 0};
  auto& rows = content.AddComponent<RowLayout>();
  rows.spacing = 16;
  rows.padding = {16, 16, 16, 16};
  rows.stretch_cross = true;
  // The height comes from the rows: 8 of 110, 7 gaps of 16 and 32 of padding make 1024. The
  // viewport shows 440, so there is something to scroll.
  rows.fit_content = true;
  for (int i = 1; i <= 8; ++i) {
    // The width of 0 is filled in by stretch_cross: 480 less 32 of padding gives 448, enough for
    // the 380 wide label.
    Image& row = kit::Panel(content, {}, {0, 110});
    kit::LabelOptions o = dark;
    o.align = TextAlign::kCenter;
    kit::Label(row.object(), {0, 4}, {380, 60}, Format("Mission {0:00}", i), o);
  }
  ScrollView::Add(viewport, content_rect);

  Object& grid = world.CreateObject("Grid", &canvas);
  grid.AddComponent<RectTransform>().At({260, -360}).Size({440, 440});
  auto& cells = grid.AddComponent<GridLayout>();
  // Three columns take 3 * 130 + 2 * 20 = 430 of the 440 width and a fourth would not fit, so nine
  // cells form a 3 by 3 square.
  cells.cell_size = {130, 130};
  cells.spacing = {20, 20};
  for (int i = 0; i < 9; ++i) {
    Image& cell = kit::Panel(grid, {}, {130, 130});
    // The remainder keeps the index within 0 to 3; cells 0, 4 and 8 share a frame colour.
    cell.SetColor(theme::kGradeFrames[i % 4]);
  }

  // A text field with a Hangul syllable still being composed.
  Image& field = kit::Panel(canvas, {0, -680}, {760, 120});
  kit::LabelOptions typed = dark;
  Text& text = kit::Label(field.object(), {0, 0}, {680, 80}, "", typed);
  kit::LabelOptions hint = dark;
  hint.color = theme::kTextMuted;
  Text& placeholder = kit::Label(field.object(), {0, 0}, {680, 80}, "Enter a nickname", hint);
  // The typed text and the hint have the same place and size, so the hint stands exactly where
  // typing will appear.
  auto& input = TextInput::Add(field.object(), text, &placeholder, theme::kTextDark);
  input.SetText("모르반");
  input.Focus();
  // Plays the part of an input method: the field already holds its text and has the focus when the
  // unfinished syllable arrives.
  input.OnTextEntry({true, "델", 1});

  kit::MakeToast(canvas).Show("Not enough <color=#FFD45A>gold</color>", Toast::Position::kBottom);

  if (popup) {
    Object& top = world.CreateObject("PopupCanvas");
    // The higher order puts this canvas over the kit's own, which is added without one.
    Canvas::Add(top, 10);
    auto parts = kit::MakePopup(top, {900, 900}, "Stage 1-5");
    kit::LabelOptions body = dark;
    body.align = TextAlign::kCenter;
    body.wrap = true;
    kit::Label(parts.frame, {0, 60}, {740, 400},
               "Defend the road for <color=#E0702A>30</color> waves. Merge Kessrins to grow "
               "stronger.",
               body);
    kit::MakeButton(parts.frame, kit::ButtonStyle::kPrimary, {0, -300}, {440, 140}, "Play");
    // Opened last, when the text and button are already in the frame.
    parts.popup.Open();
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string screenshot;
  bool popup = false;
  int frames = 0;
  CLI::App cli{"The UI kit on one screen."};
  cli.add_option("--screenshot", screenshot, "Save a frame as this PNG");
  cli.add_option("--frames", frames, "Quit after this many frames");
  cli.add_flag("--popup", popup, "Open the popup over the kit");
  CLI11_PARSE(cli, argc, argv);
  // With frames at 0 the loop would wait for an off-screen window to be closed and the picture,
  // saved after the last frame, would not come. An explicit count such as --frames 5 is kept.
  if (!screenshot.empty() && frames == 0) frames = 40;

  return RunShowcase({screenshot, frames},
                     [popup](engine::World& world) { BuildGallery(world, popup); });
}
