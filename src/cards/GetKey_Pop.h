#pragma once
// Lobby popup 12: announces box keys that were just granted, with the key's picture and the
// text of its kind.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GetKey_Pop final : public engine::Component {
 public:
  engine::Handle<engine::Image> Ig_Key;
  engine::Handle<engine::Text> Tx_Key;

  // Key kind `idx` (0 to 7); the text is "GetKey_" and kind + 1. The count is not shown.
  void Getkey(int idx, int count);
  void Pop_Off();
};
