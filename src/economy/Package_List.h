#pragma once
// The row of the package-opening popup: it slides up, then reveals its items one by one and
// lets taps through; each tap sends the next item to the centre and shifts the rest along.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
}
class Package_Item;

class Package_List final : public engine::Component {
 public:
  std::vector<engine::Handle<Package_Item>> Package_Item_List;  // item i shows entry i
  engine::Handle<engine::ParticleSystem> Ps_Appear;
  engine::Handle<engine::Object> Strip;  // the shelf under the items, which leaves at the end

  void Init();
  void List_Open();
  void SetItem_Icon(int type, int count, int idx);
  void MoveItem();
  void Off_List();
  // The end of the opening: the reveal starts and taps are taken.
  void Open_Item();
  void Touch_On();
  void Touch_Off();

 private:
  engine::Routine Cor_Reveal();
  engine::RoutineHandle reveal_;
};
