#pragma once
// The mission panel's card choice: the player picks one of the deck's cards, which is placed at
// star 3 on a free tile. The battle stands still while it is open.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}  // namespace engine

class L_Reward final : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Image>> SelectImage;  // one per deck slot
  engine::Handle<engine::Object> Select;                   // the marker over the choice
  int Selectidx = -1;

  void SetPanel();
  void ChoiseTower(int idx);
  // The confirm: nothing until a card is chosen.
  void SelectTower();
  // Closed without a choice: the battle goes on.
  void Active_Off();

 protected:
  void OnStart() override;
};
