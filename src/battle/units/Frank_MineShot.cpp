#include "battle/units/Frank_MineShot.h"

#include "battle/flow/Sound_3_Manager.h"
#include "battle/units/Tower_17.h"

void Frank_MineShot::Land(Tower& owner) {
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Frank_MineSet();
  if (auto* frank = dynamic_cast<Tower_17*>(&owner)) frank->CreateMine(GoalPos);
}
