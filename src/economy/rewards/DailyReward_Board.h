#pragma once
// A page of the daily login reward: seven or ten day cells, filled in day order.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "online/ServerConnectHelper.h"

class DailyReward_Item;

class DailyReward_Board final : public engine::Component {
 public:
  std::vector<engine::Handle<DailyReward_Item>> RewardItems;  // the cells, in order
  int addCount = 0;                                           // cells filled so far

  // Fills the next cell with day `day`'s reward, taken or open; none once every cell is used.
  DailyReward_Item* AddItem(const ProductTypeRewardData& data, int day, bool getState);
  // Every cell hidden, none filled.
  void InitPanel();
};
