#pragma once
// The title page of the lobby: the selected story part's icon, number and name, the part-clear
// popup once the part's tenth stage is cleared, and afterwards a bubble that points to the part
// selection until the player has opened it. Its play button starts the part's first stage.

#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Title final : public engine::Component {
 public:
  static constexpr float kPartClearDelay = 0.5f;
  static constexpr int kClearStage = 10;  // the stage whose star clears a part

  std::array<std::string, 5> Sp_Icon;  // sprite of each part
  engine::Handle<engine::Image> Part_Icon;
  engine::Handle<engine::Text> Tx_PartNumber, Tx_PartName;
  engine::Handle<engine::Object> part_bubble;
  // The build index of a part's battle scene, or -1 while the game has none.
  std::function<int(int part)> BattleScene;

  void SetStageIcon();
  void SetPartBubble();
  bool CheckPartClearPopup() const;
  // The play button: stage 1 of the selected part.
  void OnPlay();

 private:
  engine::Routine Cor_PartClear();
};
