/*
 * Refreshes the rows, turning row positions 0, 1, 2 into parts 1, 2, 3, and hands closing to
 * Main_Manager.
 */
#include "lobby/map/BossCollection_Pop.h"

#include "lobby/Main_Manager.h"

void BossCollection_Pop::SetBossCollection() {
  for (size_t i = 0; i < CtrArr.size(); ++i)
    if (BossCollection_ItemCtr* row = CtrArr[i].Get())
      row->SetCollectionItem(static_cast<int>(i) + 1);
}

void BossCollection_Pop::CloseButton() {
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->BossCollection_Pop_Off();
}
