#pragma once
// The title page of the lobby: the selected story part's icon, number and name, the part-clear
// popup once the part's tenth stage is cleared, and afterwards a bubble that points to the part
// selection until the player has opened it. Its stage icons lead into the battles.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/map/Stage_Normal.h"
#include "lobby/map/Stage_Special.h"

class Title final : public engine::Component {
 public:
  static constexpr float kPartClearDelay = 0.5f;
  static constexpr int kClearStage = 10;  // the stage whose star clears a part

  std::array<std::string, 5> Sp_Icon;  // sprite of each part
  engine::Handle<engine::Image> Part_Icon;
  engine::Handle<engine::Text> Tx_PartNumber, Tx_PartName;
  // Ten stages of three stars and five of one.
  static constexpr int kPartStars = 35;
  engine::Handle<engine::Text> Tx_PartStar;  // the part's stars out of kPartStars
  engine::Handle<engine::Object> part_bubble;
  std::vector<engine::Handle<Stage_Normal>> NormalStage_List;    // stages 1 to 10
  std::vector<engine::Handle<Stage_Special>> SpecialStage_List;  // stages 11 to 15

  void SetStageIcon();
  // Every icon shows its clear count again, from the statistics read last.
  void RefreshClearCounts();
  void SetPartBubble();
  bool CheckPartClearPopup() const;

 private:
  engine::Routine Cor_PartClear();
};
