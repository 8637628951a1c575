#pragma once
// Anything whose colour can be set: sprites, images, texts. Fades and colour tweens go through
// this, so they work on every kind of drawable.

#include "engine/render/DrawList.h"

namespace engine {

class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
};

}  // namespace engine
