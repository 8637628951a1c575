/*
 * Edits a UTF-8 string at a caret and mirrors it into a Text. Text and key events change text_,
 * composition_ and caret_, then Refresh pushes the combined string to the display, and OnLateFrame
 * places the caret and the underline from the display's layout. caret_ is a byte offset that has
 * to stay between 0 and text_.size() and on a code point boundary, since both the string edits and
 * the utf8 calls start from it.
 */
#include "engine/ui/TextInput.h"

#include <utf8.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
constexpr float kBlinkSeconds = 0.5f;
constexpr float kCaretWidth = 4.0f;  // canvas pixels
constexpr float kUnderlineHeight = 3.0f;

size_t CodePoints(const std::string& s) {
  // utf8::distance throws on malformed input; SetText repairs its string before storing it.
  return utf8::distance(s.begin(), s.end());
}

// The byte offset one code point before or after `at`.
size_t StepBack(const std::string& s, size_t at) {
  // Both steps stop at the ends of the string, where utf8::prior and utf8::next would throw. A
  // Hangul syllable takes three bytes, so one step back from offset 3 lands on 0.
  if (at == 0) return 0;
  auto it = s.begin() + long(at);
  utf8::prior(it, s.begin());
  return size_t(it - s.begin());
}
size_t StepForward(const std::string& s, size_t at) {
  if (at >= s.size()) return s.size();
  auto it = s.begin() + long(at);
  utf8::next(it, s.end());
  return size_t(it - s.begin());
}

Image& Bar(World& world, Text& parent, const char* name, Color color) {
  Object& o = world.CreateObject(name, &parent.object());
  auto& rect = o.AddComponent<RectTransform>();
  // Anchored at the text's pivot, so that anchored positions are the text's local points.
  rect.Anchor(parent.Rect().pivot);
  auto& image = o.AddComponent<Image>();
  image.SetColor(color);
  // Starts hidden; OnLateFrame switches the bar on when it is needed.
  o.SetActive(false);
  return image;
}
}  // namespace

TextInput& TextInput::Add(Object& field, Text& text, Text* placeholder, Color caret_color) {
  auto& input = field.AddComponent<TextInput>();
  input.display_ = &text;
  input.placeholder_ = placeholder;
  World& world = field.world();
  input.caret_image_ = &Bar(world, text, "caret", caret_color);
  input.underline_ = &Bar(world, text, "composition", caret_color);
  text.SetPlainText("");
  return input;
}

void TextInput::SetText(std::string text) {
  if (!utf8::is_valid(text.begin(), text.end())) text = utf8::replace_invalid(text);
  text_ = std::move(text);
  composition_.clear();
  caret_ = text_.size();
  Refresh();
}

bool TextInput::Focused() const {
  const UiSystem* ui = world().GetSystem<UiSystem>();
  return ui && ui->Focus() == this;
}

void TextInput::Focus() {
  if (UiSystem* ui = world().GetSystem<UiSystem>()) ui->SetFocus(this);
  blink_ = 0.0f;
}

void TextInput::OnPointerClick(const PointerEvent&) {
  Focus();
}

void TextInput::Insert(const std::string& committed) {
  std::string piece = committed;
  // The limit counts code points, not bytes. With a limit of 8 and 6 already there, room is 2 and
  // a piece of 3 loses its last one. SetText does not apply the limit, so room can be negative,
  // and then nothing is inserted.
  if (character_limit > 0) {
    const int room = character_limit - int(CodePoints(text_));
    if (room <= 0) return;
    if (int(CodePoints(piece)) > room) {
      auto end = piece.begin();
      utf8::advance(end, room, piece.end());
      piece.erase(end, piece.end());
    }
  }
  text_.insert(caret_, piece);
  caret_ += piece.size();
  // The callback runs with the text and caret already updated but before Refresh. If it calls
  // SetText, the caller's Refresh afterwards shows the replaced text.
  if (on_value_changed) on_value_changed(text_);
}

void TextInput::OnTextEntry(const TextInputEvent& event) {
  blink_ = 0.0f;
  if (event.composing) {
    // Each composing event replaces the whole composition. text_ stays as it was until the commit,
    // so on_value_changed is not called for unfinished input.
    composition_ = event.text;
  } else {
    composition_.clear();
    Insert(event.text);
  }
  Refresh();
}

void TextInput::OnEntryKey(Key key) {
  blink_ = 0.0f;
  // While the input method is composing, its own keys edit the composition.
  if (!composition_.empty() && key != Key::kEnter) return;
  switch (key) {
    case Key::kBackspace:
      if (caret_ > 0) {
        const size_t from = StepBack(text_, caret_);
        text_.erase(from, caret_ - from);
        caret_ = from;
        if (on_value_changed) on_value_changed(text_);
      }
      break;
    case Key::kDelete:
      if (caret_ < text_.size()) {
        text_.erase(caret_, StepForward(text_, caret_) - caret_);
        if (on_value_changed) on_value_changed(text_);
      }
      break;
    case Key::kLeft:
      caret_ = StepBack(text_, caret_);
      break;
    case Key::kRight:
      caret_ = StepForward(text_, caret_);
      break;
    case Key::kHome:
      caret_ = 0;
      break;
    case Key::kEnd:
      caret_ = text_.size();
      break;
    case Key::kEnter:
      // SetFocus calls OnFocusLost on this field before it returns, so an unfinished composition
      // is dropped and on_end_edit has already run when Refresh is reached below.
      if (UiSystem* ui = world().GetSystem<UiSystem>()) ui->SetFocus(nullptr);
      break;
    default:
      break;
  }
  Refresh();
}

void TextInput::OnFocusLost() {
  // UiSystem has changed its focus before this call, so Focused() is already false and Refresh can
  // bring the placeholder back.
  composition_.clear();
  Refresh();
  if (on_end_edit) on_end_edit(text_);
}

void TextInput::OnDisable() {
  // Hiding a field in the middle of an edit ends the edit as Enter does, on_end_edit included.
  if (Focused()) world().GetSystem<UiSystem>()->SetFocus(nullptr);
}

void TextInput::Refresh() {
  Text* display = display_.Get();
  if (!display) return;
  std::string shown = text_;
  // Only the shown copy holds the composition. With "ab", the caret at 1 and "x" being composed,
  // the display reads "axb". As it is plain text, byte offsets in it match those OnLateFrame
  // passes to CaretAt.
  shown.insert(caret_, composition_);
  display->SetPlainText(shown);
  if (Text* placeholder = placeholder_.Get())
    placeholder->object().SetActive(shown.empty() && !Focused());
}

void TextInput::OnLateFrame() {
  Text* display = display_.Get();
  if (!display) return;
  const bool focused = Focused();
  // Unscaled time keeps the caret blinking when game time is slowed or stopped. The period is one
  // second, lit in the first half: 1.7 gives 0.7, which is dark. Typing resets the count to 0, so
  // the caret shows at once.
  blink_ += world().time().unscaled_delta;
  if (Image* caret = caret_image_.Get()) {
    const bool on = focused && std::fmod(blink_, 2.0f * kBlinkSeconds) < kBlinkSeconds;
    caret->object().SetActive(on);
    if (on) {
      const glm::vec2 at = display->CaretAt(caret_ + composition_.size());
      const float size = display->Layout().size;
      // CaretAt gives a point on the baseline, so the bar is raised from it. At size 38 it is 41.8
      // high and set 14.06 up. The size comes from the layout, so the caret follows text shrunk to
      // fit.
      caret->Rect().At({at.x, at.y + size * 0.37f}).Size({kCaretWidth, size * 1.1f});
    }
  }
  if (Image* underline = underline_.Get()) {
    const bool on = focused && !composition_.empty();
    underline->object().SetActive(on);
    if (on) {
      // The underline runs from the start to the end of the composition within the shown string,
      // and is never narrower than the caret.
      const glm::vec2 from = display->CaretAt(caret_);
      const glm::vec2 to = display->CaretAt(caret_ + composition_.size());
      const float size = display->Layout().size;
      underline->Rect()
          .At({(from.x + to.x) * 0.5f, from.y - size * 0.18f})
          .Size({std::max(to.x - from.x, kCaretWidth), kUnderlineHeight});
    }
  }
  // Repeated here because gaining the focus does not call Refresh.
  if (Text* placeholder = placeholder_.Get())
    placeholder->object().SetActive(text_.empty() && composition_.empty() && !focused);
}

}  // namespace engine
