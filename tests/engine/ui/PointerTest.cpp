#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/PointerTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFixture.h"

namespace engine {
namespace {

// A list's content, 3000 canvas pixels tall, hung from the top of `viewport`.
RectTransform& TallContent(Object& viewport) {
  auto& rect = viewport.world().CreateObject("content", &viewport).AddComponent<RectTransform>();
  rect.anchor_min = {0, 1};
  rect.anchor_max = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.size = {0, 3000};
  return rect;
}

// Records every pointer event it gets.
class Recorder final : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerClickHandler,
                       public DragHandler {
 public:
  explicit Recorder(std::vector<std::string>& log, std::string name, bool drags = false)
      : log_(log), name_(std::move(name)), drags_(drags) {}
  void OnPointerDown(const PointerEvent&) override { log_.push_back(name_ + ":down"); }
  void OnPointerUp(const PointerEvent&) override { log_.push_back(name_ + ":up"); }
  void OnPointerClick(const PointerEvent&) override { log_.push_back(name_ + ":click"); }
  bool AcceptsDrag(const PointerEvent&) override { return drags_; }
  void OnBeginDrag(const PointerEvent&) override { log_.push_back(name_ + ":begin"); }
  void OnDrag(const PointerEvent&) override {
    if (log_.empty() || log_.back() != name_ + ":drag") log_.push_back(name_ + ":drag");
  }
  void OnEndDrag(const PointerEvent&) override { log_.push_back(name_ + ":end"); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  bool drags_;
};

using PointerTest = UiFixture;
using Log = std::vector<std::string>;

TEST_F(PointerTest, ButtonClicksOnlyWhenReleasedOverIt) {
  int clicks = 0;
  auto& button = Box({0, 0}, {200, 100}).AddComponent<Button>();
  button.on_click = [&] { ++clicks; };
  Tap({50, 20});
  EXPECT_EQ(clicks, 1);
  Tap({150, 20});  // beside it
  EXPECT_EQ(clicks, 1);
  // Pressed on it, released outside: no click (a move under the threshold, then the release).
  ui.Press({0, 0});
  Frame();
  ui.Release({0, 300});
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AButtonInsideAPanelScaledToNothingTakesNoPress) {
  int clicks = 0;
  Object& panel = Box({300, 300}, {400, 400}, nullptr, false);
  auto& button = Box({0, 0}, {200, 100}, &panel).AddComponent<Button>();
  button.on_click = [&] { ++clicks; };
  panel.SetLocalScale(glm::vec3(0.0f));
  Tap({0, 0});
  Tap({300, 300});
  EXPECT_EQ(clicks, 0);
  panel.SetLocalScale(glm::vec3(1.0f));
  Tap({300, 300});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ButtonSquashesWhileHeldAndSpringsBack) {
  Object& o = Box({0, 0}, {200, 100});
  o.AddComponent<Button>();
  Frame();
  ui.Press({0, 0});
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_LT(o.LocalScale().y, 0.95f);
  ui.Release({0, 0});
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_FLOAT_EQ(o.LocalScale().y, 1.0f);
}

TEST_F(PointerTest, DisabledButtonOrLockedGroupTakesNoClick) {
  int clicks = 0;
  Object& panel = Box({0, 0}, {600, 600}, nullptr, false);
  auto& group = panel.AddComponent<CanvasGroup>();
  auto& button = Box({0, 0}, {200, 100}, &panel).AddComponent<Button>();
  button.on_click = [&] { ++clicks; };
  button.interactable = false;
  Tap({0, 0});
  button.interactable = true;
  group.interactable = false;
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  group.interactable = true;
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ClickSoundHookPlaysOnEveryClick) {
  int sounds = 0;
  Button::SetClickSoundHook([&] { ++sounds; });
  Box({0, 0}, {200, 100}).AddComponent<Button>();
  auto& quiet = Box({0, 300}, {200, 100}).AddComponent<Button>();
  quiet.click_sound = false;
  Tap({0, 0});
  Tap({0, 300});
  Button::SetClickSoundHook(nullptr);
  EXPECT_EQ(sounds, 1);
}

TEST_F(PointerTest, CoverSwallowsPressesAndClosingGroupLetsThemThrough) {
  int clicks = 0;
  Box({0, 0}, {200, 100}).AddComponent<Button>().on_click = [&] { ++clicks; };
  // A full-screen dimmer drawn later, with no handler of its own.
  Object& cover = Box({0, 0}, {1080, 1920});
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  auto& group = cover.AddComponent<CanvasGroup>();
  group.blocks_raycasts = false;  // as a popup does while it closes
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, DragPastThresholdCancelsThePress) {
  Log log;
  Object& list = Box({0, 0}, {600, 600});
  list.AddComponent<Recorder>(log, "list", true);
  Box({0, 0}, {200, 100}, &list).AddComponent<Recorder>(log, "button");
  // A wobble under the threshold is still a click.
  Drag({0, 0}, {0, UiSystem::kDragThreshold - 2}, 3);
  EXPECT_EQ(log, (Log{"button:down", "button:up", "button:click"}));
  log.clear();
  Drag({0, 0}, {0, 200});
  EXPECT_EQ(log, (Log{"button:down", "button:up", "list:begin", "list:drag", "list:end"}));
}

TEST_F(PointerTest, PressStaysWithPressedObjectWhenAnotherIsCreatedOnTop) {
  Log log;
  Box({0, 0}, {200, 100}).AddComponent<Recorder>(log, "a");
  ui.Press({0, 0});
  Frame();
  Box({0, 0}, {200, 100}).AddComponent<Recorder>(log, "b");
  ui.Release({0, 0});
  Frame();
  EXPECT_EQ(log, (Log{"a:down", "a:up"}));  // b now covers the release: no click on a
}

TEST_F(PointerTest, NestedListLeavesSidewaysDragsToTheStrip) {
  Log log;
  Object& strip = Box({0, 0}, {1080, 1920}, nullptr, false);
  strip.AddComponent<Recorder>(log, "strip", true);
  Object& viewport = Box({0, 0}, {800, 800}, &strip);
  auto& content_rect = TallContent(viewport);
  auto& list = ScrollView::Add(viewport, content_rect);
  Frame();

  Drag({0, 0}, {300, 40});  // mostly sideways: the strip's
  EXPECT_EQ(log, (Log{"strip:down", "strip:begin", "strip:drag", "strip:up", "strip:end"}));
  EXPECT_EQ(content_rect.anchored_position.y, 0.0f);

  log.clear();
  Drag({0, 0}, {40, 300}, 6, false);  // mostly upwards: the list's, and the strip's press ends
  EXPECT_EQ(log, (Log{"strip:down", "strip:up"}));
  EXPECT_TRUE(list.Dragging());
  EXPECT_NEAR(content_rect.anchored_position.y, 300.0f, 1.0f);
  ui.Release({40, 300});
  Frame();
}

// A list's rows rarely fill it: a drag that starts in the gap between two rows, over nothing a
// finger can press, scrolls the list all the same.
TEST_F(PointerTest, DragFromAGapBetweenRowsScrollsTheList) {
  Object& viewport = Box({0, 0}, {800, 800}, nullptr, false);
  auto& content_rect = TallContent(viewport);
  for (float y : {-100.0f, -400.0f}) {  // two rows from the top: canvas y 300 and 0
    auto& row = *Box({0, y}, {600, 150}, &content_rect.object()).GetComponent<RectTransform>();
    row.anchor_min = row.anchor_max = {0.5f, 1.0f};
  }
  auto& list = ScrollView::Add(viewport, content_rect);
  Frame();

  Drag({0, 150}, {0, 450}, 6, false);  // from the gap between them
  EXPECT_TRUE(list.Dragging());
  EXPECT_NEAR(content_rect.anchored_position.y, 300.0f, 1.0f);
  ui.Release({0, 450});
  Frame();
}

// An effect in one popup of a canvas that orders every drawable draws at the canvas's order, so
// in tree order: under a popup that comes after it. Elsewhere an effect keeps its own order.
class Effect final : public Drawable {
 public:
  Effect() { SetSortingLayer(SortingLayer::kUi); }
  void Draw(DrawContext&) override {}
};

TEST_F(PointerTest, EffectsOfACanvasThatOrdersThemDrawInTreeOrder) {
  Object& popups = world.CreateObject("popups");
  Canvas::Add(popups, 10).SetOrdersEveryDrawable(true);
  Object& sparkle = world.CreateObject("sparkle", &Box({0, 0}, {400, 400}, &popups));
  auto& effect = sparkle.AddComponent<Effect>();
  effect.SetOrder(11);  // once a hand order over the popups' canvas
  auto& later_popup = *Box({0, 0}, {600, 600}, &popups).GetComponent<Image>();
  auto& own = world.CreateObject("own", &canvas).AddComponent<Effect>();
  own.SetOrder(5);
  Frame();
  EXPECT_EQ(effect.Order(), 10);
  EXPECT_EQ(later_popup.Order(), 10);  // the same order: the later popup draws over it
  EXPECT_EQ(own.Order(), 5);
}

TEST_F(PointerTest, WorldTargetsGetPressesThatNoControlTakes) {
  Log log;
  ui.SetScreenToWorld([this](glm::vec2 window) {
    // One world unit is 100 canvas pixels, centred like the canvas.
    const glm::vec2 c = ui.TopCanvas()->WindowToCanvas(window);
    return c / 100.0f;
  });
  Object& unit = world.CreateObject("unit");
  unit.SetPosition({2.0f, 0.0f, 0.0f});
  PointerTarget::Circle(unit, 0.5f);
  unit.AddComponent<Recorder>(log, "unit", true);
  Box({-200, 0}, {200, 200}).AddComponent<Button>();
  Frame();

  Tap({200, 0});
  Tap({-200, 0});  // the control above the world takes this one
  Tap({400, 0});   // nothing there
  EXPECT_EQ(log, (Log{"unit:down", "unit:up", "unit:click"}));
  log.clear();
  Drag({200, 0}, {500, 300});
  EXPECT_EQ(log, (Log{"unit:down", "unit:begin", "unit:drag", "unit:up", "unit:end"}));
}

}  // namespace
}  // namespace engine
