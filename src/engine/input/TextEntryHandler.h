#pragma once
// What a text field implements to take typed text while it has the focus. The UI system gives
// the focus to the field that was clicked and takes it away on a press anywhere else.

#include "engine/input/Input.h"

namespace engine {

class TextEntryHandler {
 public:
  virtual ~TextEntryHandler() = default;
  virtual void OnTextEntry(const TextInputEvent& event) = 0;
  virtual void OnEntryKey(Key key) = 0;
  virtual void OnFocusLost() = 0;
};

}  // namespace engine
