#pragma once
// The time reward track of a league part's map view: twenty rewards, the n-th reached by a
// run of n x 30 s, each claimed once per entry, one by one or all together. The rewards of
// each part are tables/League_Rewards.json.
#include <vector>

#include "core/Product_Type.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "league/League_Records.h"

class PartReward_Item;

class PartReward_Ctr final : public engine::Component {
 public:
  std::vector<Product_Info> Part1_RewardInfo, Part2_RewardInfo, Part3_RewardInfo;
  std::vector<engine::Handle<PartReward_Item>> Reward_List;
  std::vector<Product_Type> Gettype;  // what the last claim-all took
  std::vector<int> Getcount;

  // Takes the three parts' tracks from the reward table.
  void OnCreated() override;
  // Numbers the items; run once they are in Reward_List.
  void SetIndex();
  // The rewards of league part 1 to 3 on the items; nothing for another part.
  void Set_RewardItem(int part);
  void Get_All();
  void Success_Callback();
  void SetItemState();
  // True while no item is claimable.
  bool Check_NotAcquired() const;
};
