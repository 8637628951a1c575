/*
 * Passes a part number down to its slots, using each slot's position as the boss index.
 */
#include "lobby/map/BossCollection_ItemCtr.h"

void BossCollection_ItemCtr::SetCollectionItem(int partNum) {
  for (size_t j = 0; j < itemArr.size(); ++j)
    if (BossCollection_Item* item = itemArr[j].Get()) item->SetItem(partNum, static_cast<int>(j));
}
