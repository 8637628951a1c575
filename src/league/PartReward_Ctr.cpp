/*
 * Holds the time reward tracks of the three league parts, lays one of them out on the items and
 * claims everything reachable in one go. SetIndex has to run before Set_RewardItem, because an
 * item works out its state from its place and time limit. Get_All claims first and redraws the
 * items at once, while Success_Callback opens the presentation from Gettype and Getcount. The map
 * view reads Check_NotAcquired for its claim-all cover and for its question on leaving.
 */
#include "league/PartReward_Ctr.h"

#include "battle/flow/Sound_1_Manager.h"
#include "data/Player_Manager.h"
#include "league/League_Manager.h"
#include "league/League_Rewards.h"
#include "league/League_Timelab_Map.h"
#include "league/PartReward_Item.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"

void PartReward_Ctr::OnCreated() {
  const League_Reward_Tables& tables = LeagueRewardTables();
  Part1_RewardInfo = TimeRewards(tables, 1);
  Part2_RewardInfo = TimeRewards(tables, 2);
  Part3_RewardInfo = TimeRewards(tables, 3);
}

// The place in Reward_List decides the run time needed: item 0 gets 30,000 ms and item 19 gets
// 600,000 ms.
void PartReward_Ctr::SetIndex() {
  for (size_t i = 0; i < Reward_List.size(); ++i)
    if (PartReward_Item* item = Reward_List[i].Get()) item->SetIndex(static_cast<int>(i));
}

void PartReward_Ctr::Set_RewardItem(int part) {
  const std::vector<Product_Info>* lists[] = {&Part1_RewardInfo, &Part2_RewardInfo,
                                              &Part3_RewardInfo};
  if (part < 1 || part > 3) return;
  const std::vector<Product_Info>& rewards = *lists[part - 1];
  for (size_t i = 0; i < Reward_List.size(); ++i) {
    PartReward_Item* item = Reward_List[i].Get();
    if (!item) continue;
    if (i < rewards.size())
      item->SetItem(rewards[i].Type, rewards[i].Count);
    else
      item->SetEmpty();  // a short track leaves its last places empty
  }
}

void PartReward_Ctr::Get_All() {
  if (Sound_1_Manager::inst) Sound_1_Manager::inst->S1_Common_Btn();
  Player_Manager* player = Player_Manager::inst.Get();
  const League_Manager* league = League_Manager::inst.Get();
  // Cleared before the early return, so a claim that cannot run leaves no items of an earlier one
  // behind.
  Gettype.clear();
  Getcount.clear();
  if (!player || !league) return;
  // SetEmpty is used only for places past the track's end, so with every item present, position n
  // in this list is reward n of the track.
  std::vector<Product_Info> shown;
  for (const auto& handle : Reward_List)
    if (const PartReward_Item* item = handle.Get(); item && item->HasReward)
      shown.push_back(Product_Info{item->Type, item->Count});
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On();
  // The grants may be stored after this view is gone; the empty handle then skips the callback.
  engine::Handle<PartReward_Ctr> self(this);
  const std::vector<RewardItem_Info> got =
      ClaimAllTimeRewards(*player, league->Current_Time, shown, [self] {
        if (self) self->Success_Callback();
      });
  for (const RewardItem_Info& item : got) {
    Gettype.push_back(item.Type);
    Getcount.push_back(item.Count);
  }
  if (got.empty()) {
    if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
    Success_Callback();
    return;
  }
  // The items show claimed at once; the presentation follows the stored grants.
  SetItemState();
  // The items have just changed their claimable flags, so the map's claim-all cover has to be
  // worked out again.
  if (Main_Manager* lobby = Main_Manager::inst.Get())
    if (League_Timelab_Map* map = lobby->TimelabMap.Get()) map->HideSet();
}

void PartReward_Ctr::Success_Callback() {
  SetItemState();
  Main_Manager* lobby = Main_Manager::inst.Get();
  if (!lobby) return;
  if (League_Timelab_Map* map = lobby->TimelabMap.Get()) map->HideSet();
  lobby->RewardItem_Direction_Pop_On(Gettype, Getcount);
}

// Each item reads the run time and claim marks anew; places without a reward skip it.
void PartReward_Ctr::SetItemState() {
  for (const auto& handle : Reward_List)
    if (PartReward_Item* item = handle.Get()) item->SetProduct_State();
}

// One claimable item is enough for false. An empty list gives true.
bool PartReward_Ctr::Check_NotAcquired() const {
  for (const auto& handle : Reward_List)
    if (const PartReward_Item* item = handle.Get(); item && item->bNotAcquired) return false;
  return true;
}
