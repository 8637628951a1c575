#pragma once
// A short message in a dark pill that fades in, stays a moment and fades out, at the top, the
// centre or the bottom of the screen. It never takes a press.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Text;

class Toast final : public Component {
 public:
  enum class Position : uint8_t { kTop, kCenter, kBottom };
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kShowSeconds = 1.6f;

  void SetLabel(Text& label) { label_ = &label; }
  // Shows `message` (a table text; colour spans allowed), replacing one being shown.
  void Show(const std::string& message, Position position);

 private:
  Routine Cor_Show();
  Handle<Text> label_;
  RoutineHandle running_;
};

}  // namespace engine
