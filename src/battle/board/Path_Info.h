#pragma once
// The icon at a route's entry that tells where the coming wave walks in, and whether a boss
// comes that way. Its own animation hides it again by calling "Active_Off". The disc (with the
// boss's crown) stays upright; the arrow on it points the way the monsters walk in.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

class Path_Info final : public engine::Component {
 public:
  std::array<engine::Sprite, 2> Sp_Icon{};  // normal, boss
  engine::Handle<engine::SpriteRenderer> Icon;
  engine::Handle<engine::Object> Sign;  // the disc with its arrow, held inside the screen
  engine::Handle<engine::Object> Turn;  // turns the arrow

  void Set_Info(bool boss);
  void Active_Off();
  // Turns the arrow along `leg` (in the icon's parent's space), whether or not the icon is
  // mirrored, so that on a road that runs down it points down.
  void Point_Along(glm::vec2 leg);
  // Moves the sign in from the side of the screen when its route enters at the very edge,
  // where half of it would be cut off; `half_width` is the field's half width, in world units.
  void Keep_Inside(float centre_x, float half_width);

  ENGINE_NAMED_METHODS(Path_Info);
};
