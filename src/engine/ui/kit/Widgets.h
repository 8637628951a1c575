#pragma once
// The themed widget kit: small typed builders that screens and popups are made of, so every
// screen shares one look. Each builder creates its objects under `parent`, centred at `at`
// (canvas pixels from the parent's centre) unless said otherwise, and hands back the parts a
// screen wires up. Colours and sizes come from Theme.h.

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Toast.h"

namespace engine::kit {

enum class ButtonStyle : uint8_t { kPrimary, kSecondary, kClose, kIcon };

struct ButtonParts {
  Object& object;
  Button& button;
  Image& image;
  Text* label;  // null for close and icon buttons
};

struct LabelOptions {
  float size = 0.0f;  // 0: the theme's body size
  Color color{0.0f};  // alpha 0: light text with an outline (text over art)
  bool outline = true;
  bool bold = true;
  bool wrap = false;
  TextAlign align = TextAlign::kCenter;
};

struct BarParts {
  Object& object;
  Image& fill;
  // 0 to 1. The fill is nine-sliced and grows from the left, so its round ends keep their shape.
  void SetAmount(float amount) const;
};

struct ToggleParts {
  Object& object;
  Toggle& toggle;
};

// A nine-sliced cream panel with depth.
Image& Panel(Object& parent, glm::vec2 at, glm::vec2 size);
// Text that shrinks to fit `size` and never goes under the theme's minimum. Table texts are
// parsed for colour spans; use Text::SetPlainText for names.
Text& Label(Object& parent, glm::vec2 at, glm::vec2 size, std::string text,
            const LabelOptions& options = {});
// Primary and secondary buttons are nine-sliced and carry a label; close and icon buttons are
// round, at their art's size when `size` is zero.
ButtonParts MakeButton(Object& parent, ButtonStyle style, glm::vec2 at, glm::vec2 size = {},
                       std::string label = {});
// A horizontal bar filled from the left.
BarParts ProgressBar(Object& parent, glm::vec2 at, glm::vec2 size, float amount);
ToggleParts Switch(Object& parent, glm::vec2 at, bool on);

struct PopupParts {
  Popup& popup;   // on the full-screen root, with the dim; starts hidden
  Object& frame;  // the panel that scales; put the content here
  Text& title;
  ButtonParts close;  // closes the popup unless rewired
};

// A popup filling `canvas` (a canvas root or a full-screen object): a dim that swallows
// presses, a framed panel of `size` with a title ribbon and a close button at its corner.
PopupParts MakePopup(Object& canvas, glm::vec2 size, std::string title);
// A toast under `canvas`, hidden until shown.
Toast& MakeToast(Object& canvas);

// A full-size object with a rectangle that stretches over `parent`.
Object& Stretched(Object& parent, const char* name);

}  // namespace engine::kit
