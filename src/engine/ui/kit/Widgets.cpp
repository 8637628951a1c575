/*
 * Builds themed widgets by stacking components on new objects: Node and Stretched make the object
 * and its rectangle, Picture adds the art, and the public builders combine these and return
 * references to the parts. Larger widgets reuse smaller ones, so MakePopup goes through Label and
 * MakeButton. Popups and toasts are left inactive, ready for their own Open or Show.
 */
#include "engine/ui/kit/Widgets.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Theme.h"

namespace engine::kit {

namespace {

Sprite Art(std::string_view name) {
  return TextureStore::Art(name);
}

Object& Node(Object& parent, const char* name, glm::vec2 at, glm::vec2 size) {
  Object& o = parent.world().CreateObject(name, &parent);
  o.AddComponent<RectTransform>().At(at).Size(size);
  return o;
}

Image& Picture(Object& o, std::string_view art, bool sliced) {
  auto& image = o.AddComponent<Image>();
  image.SetSprite(Art(art));
  if (sliced) image.SetType(Image::Type::kSliced);
  return image;
}

}  // namespace

Object& Stretched(Object& parent, const char* name) {
  Object& o = parent.world().CreateObject(name, &parent);
  o.AddComponent<RectTransform>().Stretch();
  return o;
}

Image& Panel(Object& parent, glm::vec2 at, glm::vec2 size) {
  Object& o = Node(parent, "Panel", at, size);
  Image& image = Picture(o, "ui/panel", true);
  image.SetRaycastTarget(true);  // a panel stops presses meant for what lies behind it
  return image;
}

Text& Label(Object& parent, glm::vec2 at, glm::vec2 size, std::string text,
            const LabelOptions& options) {
  Object& o = Node(parent, "Label", at, size);
  auto& label = o.AddComponent<Text>();
  TextStyle& style = label.Style();
  // Zero or a negative size falls back to the theme's body size.
  style.size = options.size > 0.0f ? options.size : theme::kBody;
  style.min_size = theme::kMinText;
  style.fit = true;
  style.wrap = options.wrap;
  style.bold = options.bold;
  style.horizontal = options.align;
  // Alpha decides whether a colour was given, so a fully transparent one cannot be asked for here.
  label.SetColor(options.color.a > 0.0f ? options.color : theme::kTextLight);
  // The outline's width follows the requested size, taken before any shrinking to fit.
  if (options.outline) label.SetOutline(style.size * theme::kOutlineShare, theme::kInk);
  label.SetText(std::move(text));
  return label;
}

ButtonParts MakeButton(Object& parent, ButtonStyle style, glm::vec2 at, glm::vec2 size,
                       std::string label) {
  const bool round = style == ButtonStyle::kClose || style == ButtonStyle::kIcon;
  const char* art = style == ButtonStyle::kPrimary     ? "ui/button_primary"
                    : style == ButtonStyle::kSecondary ? "ui/button_secondary"
                    : style == ButtonStyle::kClose     ? "ui/button_close"
                                                       : "ui/button_icon";
  // Close buttons are named so that tools and tests can tell them from the popup's others.
  Object& o = Node(parent, style == ButtonStyle::kClose ? "Close" : "Button", at, size);
  Image& image = Picture(o, art, !round);
  image.SetRaycastTarget(true);
  // One missing dimension is enough to replace both with the art's size; art that is not valid
  // gives a 110 by 110 button.
  if (round && (size.x <= 0.0f || size.y <= 0.0f)) {
    const Sprite& s = image.GetSprite();
    o.GetComponent<RectTransform>()->size = s.Valid() ? s.size : glm::vec2(110.0f);
  }
  auto& button = o.AddComponent<Button>();
  button.SetTargetGraphic(&image);
  Text* text = nullptr;
  if (!round) {
    // The label sits on the button's face, above the lip of its depth.
    const glm::vec2 face = o.GetComponent<RectTransform>()->size;
    LabelOptions options;
    options.size = theme::kButton;
    options.wrap = true;  // a long label takes two lines before it shrinks
    // A 300 by 100 button gets a 244 by 70 label raised by 6, which leaves 28 free on each side.
    text = &Label(o, {0.0f, face.y * 0.06f}, face - glm::vec2(56.0f, face.y * 0.3f),
                  std::move(label), options);
  }
  return {o, button, image, text};
}

BarParts ProgressBar(Object& parent, glm::vec2 at, glm::vec2 size, float amount) {
  Object& o = Node(parent, "ProgressBar", at, size);
  Picture(o, "ui/bar_track", true);
  // The stretched rectangle is only a start: SetAmount below narrows its right anchor to the
  // amount.
  Object& fill_object = Stretched(o, "Fill");
  BarParts bar{o, Picture(fill_object, "ui/bar_fill", true)};
  bar.SetAmount(amount);
  return bar;
}

void BarParts::SetAmount(float amount) const {
  amount = std::clamp(amount, 0.0f, 1.0f);
  auto* rect = fill.object().GetComponent<RectTransform>();
  rect->anchor_min = {0.0f, 0.0f};
  // The anchors alone set the width: with zero size and offset, an amount of 0.25 covers exactly
  // the left quarter of the track, and the fill follows when the track is resized.
  rect->anchor_max = {amount, 1.0f};
  rect->size = {0.0f, 0.0f};
  rect->anchored_position = {0.0f, 0.0f};
  // An empty bar hides its fill altogether instead of drawing a sliced image with no width.
  fill.SetVisible(amount > 0.0f);
}

ToggleParts Switch(Object& parent, glm::vec2 at, bool on) {
  Object& o = Node(parent, "Switch", at, {150.0f, 80.0f});
  Picture(o, "ui/toggle_track", false).SetRaycastTarget(true);
  Object& on_object = Stretched(o, "On");
  Image& on_image = Picture(on_object, "ui/toggle_on", false);
  Object& knob = Node(o, "Knob", {}, {72.0f, 72.0f});
  Picture(knob, "ui/toggle_knob", false);
  auto& toggle = o.AddComponent<Toggle>();
  toggle.SetOn(on, false);
  // The knob is 72 wide, so at 36 from the centre its edge reaches 72 of the track's half width of
  // 75.
  toggle.SetKnob(&knob, {-36.0f, 0.0f}, {36.0f, 0.0f});
  toggle.SetOnGraphic(&on_image);
  return {o, toggle};
}

PopupParts MakePopup(Object& canvas, glm::vec2 size, std::string title) {
  Object& root = Stretched(canvas, "Popup");
  auto& dim = root.AddComponent<Image>();
  dim.SetColor(theme::kDim);
  dim.SetRaycastTarget(true);  // presses outside the frame go nowhere
  Object& frame = Node(root, "Frame", {0.0f, 0.0f}, size);
  Picture(frame, "ui/popup_frame", true).SetRaycastTarget(true);
  LabelOptions title_options;
  title_options.size = theme::kTitle;
  // For an 800 by 600 frame the title is centred 210 above the middle and is 540 wide, keeping 130
  // free on each side for the corner button.
  Text& title_text = Label(frame, {0.0f, size.y * 0.5f - 90.0f}, {size.x - 260.0f, 90.0f},
                           std::move(title), title_options);
  // The button's centre lies 30 inside the frame's top right corner, so its art may reach past the
  // edges.
  ButtonParts close =
      MakeButton(frame, ButtonStyle::kClose, {size.x * 0.5f - 30.0f, size.y * 0.5f - 30.0f});
  root.AddComponent<CanvasGroup>();
  auto& popup = root.AddComponent<Popup>();
  popup.SetFrame(frame);
  popup.PutAwayWhenCovered(close.object);
  popup.PutAwayWhenCovered(title_text.object());
  // The lambda holds a reference to the popup, so it must not be called once that component is
  // gone. The button sits under the popup's own root. Assigning on_click again replaces this
  // close.
  close.button.on_click = [&popup] { popup.Close(); };
  root.SetActive(false);
  return {popup, frame, title_text, close};
}

Toast& MakeToast(Object& canvas) {
  Object& o = Node(canvas, "Toast", {}, {900.0f, 120.0f});
  Picture(o, "ui/toast", true);
  LabelOptions options;
  options.size = theme::kBody;
  options.outline = false;
  options.wrap = true;
  // The label leaves a margin of 30 at the sides and 10 above and below within the pill.
  Text& label = Label(o, {}, {840.0f, 100.0f}, "", options);
  auto& toast = o.AddComponent<Toast>();
  toast.SetLabel(label);
  o.SetActive(false);
  return toast;
}

}  // namespace engine::kit
