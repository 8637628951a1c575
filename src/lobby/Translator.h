#pragma once
// Put on a fixed text of a scene: fills the text on its object with the words of `wordId` when
// it is created.

#include <string>

#include "engine/core/Component.h"

class Translator final : public engine::Component {
 public:
  void OnCreated() override;

  std::string wordId;  // scene data
};
