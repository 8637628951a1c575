#pragma once
// Lobby popup 39: the operators' notices, newest first, in the game's language. Opening it
// marks them all as seen.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "lobby/notices/Notice_Item.h"

class NoticePop final : public engine::Component {
 public:
  // Builds one row under `ScrollRectTransform`, whose layout places the rows.
  std::function<Notice_Item&(engine::Object& list)> NoticeItem;
  engine::Handle<engine::RectTransform> ScrollRectTransform;
  std::vector<engine::Handle<Notice_Item>> Notice_Items;

  void InitNotice();
};
