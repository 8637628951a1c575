#pragma once
// What an animation's sprite-frame track drives: a drawable that shows one of a list of frames
// (a flip-book sprite, say). The animator only needs to set the index.

namespace engine {

class SpriteFrameTarget {
 public:
  virtual ~SpriteFrameTarget() = default;
  virtual void SetSpriteFrame(int index) = 0;
};

}  // namespace engine
