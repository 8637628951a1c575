/*
 * Drives layout, scrolling, text entry and popups through the engine's own world and checks the
 * positions, texts and active states that result. Each test gets a fresh fixture, so canvas, world
 * and clock are not shared between tests. The pure layout tests call UpdateLayout directly and let
 * no time pass; the others press, drag or type and then run frames of 1/60 s, since input and
 * animation are checked after frames. Coordinates start at the canvas centre with y up, which is
 * why the expected values are worked out from half sizes.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/kit/Widgets.h"

namespace engine {
namespace {

using WidgetTest = UiFixture;

TEST_F(WidgetTest, AnchorsPivotAndTallWindows) {
  ui.SetScreenSize({1080, 2340});  // a tall phone: more canvas height, same width
  Object& top_bar = Box({0, 0}, {0, 120}, nullptr, false);
  auto& bar = *top_bar.GetComponent<RectTransform>();
  // Anchors at x 0 and 1 stretch the bar with its parent, so its own width of 0 adds nothing to
  // the canvas's 1080. Both y anchors are 1, so the 120 stays a plain height.
  bar.anchor_min = {0, 1};
  bar.anchor_max = {1, 1};
  bar.pivot = {0.5f, 1};
  Object& corner = Box({-20, 20}, {100, 50}, &top_bar, false);
  corner.GetComponent<RectTransform>()->Anchor({1, 0}).Pivot({1, 0});
  ui.UpdateLayout();
  EXPECT_EQ(ui.TopCanvas()->Size(), glm::vec2(1080, 2340));
  EXPECT_EQ(bar.LocalRect().size, glm::vec2(1080, 120));
  // Half of 2340 puts the canvas top at 1170, and the bar's pivot lies on its top edge. Its bottom
  // is then at 1170 - 120 = 1050, the height from which the corner box is measured.
  EXPECT_EQ(top_bar.Position(), glm::vec3(0, 1170, 0));
  // The corner box's bottom-right is 20 in from the bar's bottom-right.
  EXPECT_EQ(corner.Position(), glm::vec3(520, 1070, 0));
  // A window point maps to the same canvas point both ways.
  const glm::vec2 w = ui.CanvasToWindow({520, 1070});
  EXPECT_EQ(ui.TopCanvas()->WindowToCanvas(w), glm::vec2(520, 1070));
}

TEST_F(WidgetTest, RowsAndGridsPlaceChildrenAndFitTheirContent) {
  Object& column = Box({0, 0}, {400, 10}, nullptr, false);
  auto& rows = column.AddComponent<RowLayout>();
  rows.spacing = 10;
  rows.padding = {5, 5, 5, 5};
  rows.fit_content = true;
  Object& a = Box({}, {100, 50}, &column, false);
  Object& hidden = Box({}, {100, 999}, &column, false);
  // An inactive child must take neither height nor a spacing gap: counting it would add 999 + 10
  // to the column.
  hidden.SetActive(false);
  Object& b = Box({}, {200, 30}, &column, false);
  ui.UpdateLayout();
  EXPECT_EQ(column.GetComponent<RectTransform>()->size.y, 5 + 50 + 10 + 30 + 5);
  // From the top, centred across.
  EXPECT_EQ(a.Position(), glm::vec3(0, 50 - 5 - 25, 0));
  // The fitted column is 100 tall around its centre, so its top is at 50; padding, the first row,
  // one gap and half of this row lead down to -30.
  EXPECT_EQ(b.Position(), glm::vec3(0, 50 - 5 - 50 - 10 - 15, 0));

  Object& grid_object = Box({0, 0}, {700, 10}, nullptr, false);
  auto& grid = grid_object.AddComponent<GridLayout>();
  grid.cell_size = {200, 100};
  grid.spacing = {20, 10};
  grid.fit_content = true;
  for (int i = 0; i < 7; ++i) Box({}, {1, 1}, &grid_object, false);
  ui.UpdateLayout();
  // Three columns need 3 * 200 + 2 * 20 = 640 of the 700 available; a fourth would need 860.
  EXPECT_EQ(grid.ColumnCount(), 3);
  EXPECT_EQ(grid_object.GetComponent<RectTransform>()->size.y, 3 * 100 + 2 * 10);
  const auto& cells = grid_object.Children();
  // Seven cells make three rows, 320 tall, so the top edge is at 160 and the first row's centre at
  // 110. The last row holds a single cell, which stays in the left column instead of being
  // centred.
  EXPECT_EQ(cells[0]->Position(), glm::vec3(-220, 110, 0));
  EXPECT_EQ(cells[4]->Position(), glm::vec3(0, 0, 0));
  EXPECT_EQ(cells[6]->Position(), glm::vec3(-220, -110, 0));
}

// A viewport 800 tall over content 3000 tall, which leaves 2200 to scroll. The content hangs from
// the viewport's top, so anchored_position.y is the distance scrolled: 0 at the top, 2200 at the
// bottom, negative when pulled past the top.
class ScrollTest : public UiFixture {
 protected:
  ScrollTest() {
    Object& viewport = Box({0, 0}, {600, 800});
    Object& content = world.CreateObject("content", &viewport);
    rect = &content.AddComponent<RectTransform>();
    rect->anchor_min = {0, 1};
    rect->anchor_max = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->size = {0, 3000};
    view = &ScrollView::Add(viewport, *rect);
    Frame();
  }
  void Settle(int frames = 240) {
    for (int i = 0; i < frames; ++i) Frame();
  }
  RectTransform* rect;
  ScrollView* view;
};

TEST_F(ScrollTest, FlickCoastsThenStops) {
  Drag({0, -300}, {0, 100}, 4);  // a fast flick upwards
  // Drag has already run the release frame, so any further movement comes from coasting and not
  // from the finger.
  const float released_at = rect->anchored_position.y;
  EXPECT_GT(view->Velocity().y, 500.0f);
  Frame();
  Frame();
  EXPECT_GT(rect->anchored_position.y, released_at);  // keeps moving after the release
  Settle();
  // Exactly zero, not merely small: the coasting has to end outright, or the list would creep on
  // through the ten frames below.
  EXPECT_EQ(view->Velocity().y, 0.0f);
  const float rest = rect->anchored_position.y;
  Settle(10);
  EXPECT_EQ(rect->anchored_position.y, rest);
  EXPECT_LE(rest, 2200.0f);  // within the list
}

TEST_F(ScrollTest, PulledPastTheTopItStretchesLessAndSpringsBack) {
  Drag({0, 0}, {0, -400}, 8, false);  // pulling down at the top
  const float pulled = rect->anchored_position.y;
  EXPECT_LT(pulled, 0.0f);
  EXPECT_GT(pulled, -400.0f);  // rubber: less than the finger moved
  // The drag above left the finger down so that the stretch could be read; the spring back is only
  // checked after this release.
  ui.Release({0, -400});
  Settle(60);
  EXPECT_NEAR(rect->anchored_position.y, 0.0f, 0.5f);
}

TEST_F(ScrollTest, WheelScrollsWithinTheEnds) {
  ui.Wheel({0, 0}, -3);  // towards the player: further down the list
  Frame();
  EXPECT_EQ(rect->anchored_position.y, 3 * view->wheel_step);
  // Far more than the way back to the top; the wheel stops at the end at once, without the stretch
  // that a drag gives.
  ui.Wheel({0, 0}, 100);
  Frame();
  EXPECT_EQ(rect->anchored_position.y, 0.0f);
  // Normalized y runs from 0 at the bottom to 1 at the top, and the position changes without a
  // frame in between.
  view->SetNormalizedPosition({0, 0});
  EXPECT_EQ(rect->anchored_position.y, 2200.0f);
  EXPECT_EQ(view->NormalizedPosition().y, 0.0f);
}

TEST_F(WidgetTest, TextFieldTakesTypedAndComposedText) {
  Image& field = kit::Panel(canvas, {0, 0}, {600, 100});
  Text& text = kit::Label(field.object(), {}, {560, 80}, "");
  auto& input = TextInput::Add(field.object(), text, nullptr, {0, 0, 0, 1});
  // Counted in characters, not bytes: "Ab한<" is full at four although the Hangul syllable alone
  // takes three bytes in UTF-8.
  input.character_limit = 4;
  std::string ended;
  input.on_end_edit = [&](const std::string& s) { ended = s; };
  Input& keys = *world.GetSystem<Input>();

  Tap({0, 0});
  ASSERT_TRUE(input.Focused());
  keys.PushText("Ab");
  keys.PushComposition("하", 1);  // a syllable still being built
  Frame();
  EXPECT_EQ(input.GetText(), "Ab");
  EXPECT_EQ(text.GetText(), "Ab하");
  EXPECT_TRUE(text.object().Find("composition")->ActiveSelf());
  // The backspace must not reach the field, or it would delete the "b" already entered. The
  // syllable committed next replaces the composition.
  keys.PushKey(Key::kBackspace);  // the input method's own key while composing
  keys.PushText("한");
  keys.PushText("<color=#FF0000>");  // over the limit; and never parsed
  Frame();
  EXPECT_EQ(input.GetText(), "Ab한<");
  EXPECT_FALSE(text.Markup());
  // Moves the caret between "한" and "<", so the backspace removes the syllable and not the last
  // character.
  keys.PushKey(Key::kLeft);
  keys.PushKey(Key::kBackspace);
  Frame();
  EXPECT_EQ(input.GetText(), "Ab<");
  Tap({0, 500});  // a press elsewhere ends the edit
  EXPECT_FALSE(input.Focused());
  EXPECT_EQ(ended, "Ab<");
}

TEST_F(WidgetTest, ClosingPopupTakesNoPresses) {
  int behind = 0, inside = 0;
  Box({0, 0}, {1080, 1920}).AddComponent<Button>().on_click = [&] { ++behind; };
  Object& top = world.CreateObject("top");
  // Order 5 draws this canvas over the fixture's own, where the button filling the screen waits
  // for presses that get through.
  Canvas::Add(top, 5);
  auto popup = kit::MakePopup(top, {800, 800}, "Title");
  auto play = kit::MakeButton(popup.frame, kit::ButtonStyle::kPrimary, {0, 0}, {300, 120}, "Go");
  play.button.on_click = [&] { ++inside; };
  bool closed = false;
  popup.popup.on_closed = [&] { closed = true; };

  popup.popup.Open();
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(popup.frame.LocalScale().x, 1.0f);
  Tap({0, 0});
  Tap({0, 700});  // the dim swallows presses outside the frame
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(behind, 0);

  popup.popup.Close();
  // No frame runs between Close and this press, so the popup has to let presses through from the
  // moment it closes, not once its animation is over.
  Tap({0, 0});  // while it scales out
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(behind, 1);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(popup.popup.object().ActiveSelf());
}

TEST_F(WidgetTest, APopupOverAnotherLeavesOnlyItsOwnCloseButtonAndTitle) {
  Object& top = world.CreateObject("top");
  Canvas::Add(top, 5);
  auto lower = kit::MakePopup(top, {980, 900}, "Track");
  auto upper = kit::MakePopup(top, {860, 800}, "Reward");
  lower.popup.Open();
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_TRUE(lower.close.object.ActiveSelf());

  upper.popup.Open();
  Frame();
  EXPECT_FALSE(lower.close.object.ActiveSelf());
  EXPECT_FALSE(lower.title.object().ActiveSelf());
  EXPECT_TRUE(upper.close.object.ActiveSelf());
  EXPECT_TRUE(upper.title.object().ActiveSelf());

  // They come back as soon as the popup on top starts to close.
  upper.popup.Close();
  // One frame is too short for the upper popup to finish closing, so the lower one's controls
  // return during the animation.
  Frame();
  EXPECT_TRUE(lower.close.object.ActiveSelf());
  EXPECT_TRUE(lower.title.object().ActiveSelf());
  for (int i = 0; i < 30; ++i) Frame();

  // A button its own popup hid stays hidden once the popup on top has gone.
  lower.close.object.SetActive(false);
  upper.popup.Open();
  Frame();
  upper.popup.Close();
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FALSE(lower.close.object.ActiveSelf());

  // A popup that closed while covered has its button again when it opens next.
  lower.close.object.SetActive(true);
  upper.popup.Open();
  Frame();
  // The lower popup closes first, while its button is still hidden by the upper one; the other
  // order would give the button back before the close and miss this case.
  lower.popup.Close();
  upper.popup.Close();
  for (int i = 0; i < 30; ++i) Frame();
  lower.popup.Open();
  // Checked without a frame after Open, so the button has to be active already when the popup
  // opens.
  EXPECT_TRUE(lower.close.object.ActiveSelf());
}

TEST_F(WidgetTest, LabelsNeverShrinkBelowTheMinimumSize) {
  Text& label = kit::Label(canvas, {}, {300, 60}, "", {});
  for (const char* text : {"Start", "A rather long button label in English", "전설 카드 상자",
                           "伝説のカード箱を開ける"}) {
    label.SetText(text);
    const TextLayoutResult& r = label.Layout();
    EXPECT_GE(r.size, theme::kMinText) << text;
    EXPECT_LE(r.size, theme::kBody) << text;
    // Text too long even at the smallest size may report that it does not fit, so the width is
    // held to the box only when it does.
    if (r.fits) {
      EXPECT_LE(r.extent.x, 300.0f) << text;
    }
  }
}

}  // namespace
}  // namespace engine
