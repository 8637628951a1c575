#pragma once
// A one-line text field, as for choosing a nickname. A click gives it the focus and opens the
// platform's text entry; typed text is inserted at the caret, and the composition an input
// method is still building (a Hangul syllable, kana before conversion) shows underlined at the
// caret until it is committed. Enter, or a press elsewhere, ends the edit. What is typed is
// shown plain: markup in a name is never parsed.

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/TextEntryHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

class TextInput final : public Component, public PointerClickHandler, public TextEntryHandler {
 public:
  std::function<void(const std::string&)> on_value_changed;
  std::function<void(const std::string&)> on_end_edit;
  int character_limit = 0;  // in characters (code points); 0 for none

  // Wires a field: `text` shows what is typed, `placeholder` (optional) shows while it is
  // empty; a caret and a composition underline are added as children of the text.
  static TextInput& Add(Object& field, Text& text, Text* placeholder, Color caret_color);

  const std::string& GetText() const { return text_; }
  // Replaces the text without reporting a change; the caret goes to the end.
  void SetText(std::string text);
  const std::string& Composition() const { return composition_; }
  size_t Caret() const { return caret_; }  // byte offset in GetText()
  bool Focused() const;
  void Focus();

  void OnPointerClick(const PointerEvent& event) override;
  void OnTextEntry(const TextInputEvent& event) override;
  void OnEntryKey(Key key) override;
  void OnFocusLost() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  void Insert(const std::string& committed);
  void Refresh();

  Handle<Text> display_;
  Handle<Text> placeholder_;
  Handle<Image> caret_image_;
  Handle<Image> underline_;
  std::string text_;
  std::string composition_;
  size_t caret_ = 0;
  float blink_ = 0.0f;
};

}  // namespace engine
