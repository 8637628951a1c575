#pragma once
// One row of the notice popup: a title and its text.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "lobby/notices/NoticeData.h"

class Notice_Item final : public engine::Component {
 public:
  engine::Handle<engine::Text> Tx_Title, Tx_Description;

  void Init(const NoticeData& data);
  // Backslash-n becomes a line break; double quotes and the remaining backslashes go.
  static std::string Clean(std::string text);
};
