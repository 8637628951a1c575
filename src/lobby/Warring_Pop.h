#pragma once
// The lobby's general warning: a message and a button. The hub shows it with a text already
// looked up in the text table.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class Warring_Pop final : public engine::Component {
 public:
  engine::Handle<engine::Text> contents_text;

  void SetWarringContents(const std::string& contents);
  void Show();
  void Hide();
};
