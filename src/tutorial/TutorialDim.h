#pragma once
// The shade the lesson lays over the screen while it explains something. It ends in a soft edge
// above the bottom strip, so no panel there is cut by a seam, and while the unit information
// panel is open it leaves a window over it: what the player just tapped stays readable under
// the explanation. The object's own image takes the taps on the whole shade, window included,
// and draws nothing itself; the pieces around the window draw the shade.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

class TutorialDim final : public engine::Component {
 public:
  // Canvas pixels the window keeps inside the panel's rectangle: the clear rim of the panel's
  // art and the outside of its round corners stay under the shade, so no lighter plate shows
  // around the panel, and only its dark outline is shaded.
  static constexpr float kWindowInset = 13.0f;

  // Kept clear of the shade while it is shown (the unit information panel).
  engine::Handle<engine::Object> spotlight;
  // The solid pieces above, below, left and right of the window, children of this object; with
  // no window the top piece alone covers the shade down to its soft edge.
  std::array<engine::Handle<engine::RectTransform>, 4> pieces;
  // Canvas pixels at the bottom of the shade taken by its soft edge.
  float fade = 0.0f;
  // The soft edge, in two pieces: with no window, or one above the edge, the first runs the
  // whole width and the second hides; a window that reaches down into the edge parts them.
  std::array<engine::Handle<engine::RectTransform>, 2> edges;

 protected:
  void OnLateFrame() override;
};
