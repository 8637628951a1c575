#pragma once
// The icon at a route's entry that tells where the coming wave walks in, and whether a boss
// comes that way. Its own animation hides it again by calling "Active_Off".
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

  void Set_Info(bool boss);
  void Active_Off();

  ENGINE_NAMED_METHODS(Path_Info);
};
