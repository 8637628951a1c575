/*
 * Hands out a board's fixed cells one after another: InitPanel hides them and rewinds addCount,
 * then each AddItem fills and shows the next.
 */
#include "economy/rewards/DailyReward_Board.h"

#include "economy/rewards/DailyReward_Item.h"
#include "engine/core/Object.h"

DailyReward_Item* DailyReward_Board::AddItem(const ProductTypeRewardData& data, int day,
                                             bool getState) {
  if (addCount >= int(RewardItems.size())) return nullptr;
  DailyReward_Item* cell = RewardItems[size_t(addCount)].Get();
  // Counted before the null test, so an empty slot is used up and later days keep their places.
  ++addCount;
  if (!cell) return nullptr;
  cell->InitItem(data.type, data.amount, day);
  cell->object().SetActive(true);
  getState ? cell->OffState() : cell->OnState();
  return cell;
}

void DailyReward_Board::InitPanel() {
  for (auto& cell : RewardItems)
    if (cell) cell->object().SetActive(false);
  addCount = 0;
}
