/*
 * Runs one place of the time reward track through its three states: locked, claimable and claimed.
 * SetProduct_State picks the state from the manager's run time and the player's claim marks, and
 * leaves the result in bNotAcquired, which GetItem needs to accept a tap and PartReward_Ctr reads
 * for the whole track. SetIndex must come before SetItem, which shows the time limit and works out
 * the state from it. A claim is marked at once, and its reward is presented by Success_CallBack
 * when the claim reports back.
 */
#include "league/PartReward_Item.h"

#include "battle/flow/Bezier_Controller.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "league/League_Manager.h"
#include "league/League_Reward_Icon.h"
#include "league/League_Rewards.h"
#include "league/League_Timelab_Map.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"

namespace {

void Show(const engine::Handle<engine::Object>& object, bool on) {
  if (object) object->SetActive(on);
}

// The key types are treated as one unbroken run between these two, and a key's distance from the
// first is the number given to the key popup.
constexpr int kFirstKey = static_cast<int>(Product_Type::PRODUCT_GOLDKEY);
constexpr int kLastKey = static_cast<int>(Product_Type::PRODUCT_MACHINEKEY);
constexpr int kFlyFrom = 5;  // the fly-in's anchor in the middle of the screen

// The fly-in token of a currency: 0 gold, 1 dia, 2 energy, 4 soul pieces; -1 for the rest.
int FlyInKind(Product_Type type) {
  switch (type) {
    case Product_Type::PRODUCT_GOLD:
      return 0;
    case Product_Type::PRODUCT_DIA:
      return 1;
    case Product_Type::PRODUCT_ENERGY:
      return 2;
    case Product_Type::PRODUCT_SOULPIECE:
      return 4;
    default:
      return -1;
  }
}

// Without a manager the run time is 0, below every limit, so the rewards show as locked.
int RunTime() {
  const League_Manager* league = League_Manager::inst.Get();
  return league ? league->Current_Time : 0;
}

}  // namespace

// `idx` counts from 0 but Index from 1: idx 4 gives Index 5 and a limit of 30,000 x 5 = 150,000
// ms.
void PartReward_Item::SetIndex(int idx) {
  Limite_Time = TimeRewardLimit(idx);
  Index = idx + 1;
}

void PartReward_Item::SetItem(Product_Type type, int count) {
  Type = type;
  Count = count;
  HasReward = true;
  object().SetActive(true);
  if (Ig_Icon) Ig_Icon->SetSprite(LeagueRewardIcon(type));
  if (Tx_Count) Tx_Count->SetPlainText("x" + std::to_string(count));
  if (Tx_Limite) Tx_Limite->SetPlainText(League_Manager::TimeToString(Limite_Time));
  SetProduct_State();
}

void PartReward_Item::SetEmpty() {
  HasReward = false;
  // Cleared so that a hidden item, claimable on the part shown before, does not count as a waiting
  // reward.
  bNotAcquired = false;
  object().SetActive(false);
}

void PartReward_Item::SetProduct_State() {
  // Without this, a place past the track's end could turn claimable once the run time reached its
  // limit.
  if (!HasReward) return;
  const Player_Manager* player = Player_Manager::inst.Get();
  // The conditional yields a copy of the marks in both cases, and the reference keeps it alive to
  // the end of the method.
  const auto& claimed = player ? player->LeagueTimelabData.CheckReward : std::vector<bool>{};
  const size_t flag = static_cast<size_t>(Index - 1);
  // A run that equals the limit reaches the reward: 60,000 ms opens the second place and leaves
  // the third, at 90,000, locked. A mark missing from a short list counts as unclaimed.
  if (RunTime() < Limite_Time)
    Set_Ineligible();
  else if (flag < claimed.size() && claimed[flag])
    Set_Obtain();
  else
    Set_NotAcquired();
}

void PartReward_Item::Set_NotAcquired() {
  bNotAcquired = true;
  Show(Hide, false);
  Show(Get, false);
  Show(GetBubble, true);
}

void PartReward_Item::Set_Obtain() {
  bNotAcquired = false;
  Show(Hide, false);
  Show(Get, true);
  Show(GetBubble, false);
}

void PartReward_Item::Set_Ineligible() {
  bNotAcquired = false;
  Show(Hide, true);
  Show(Get, false);
  Show(GetBubble, false);
}

void PartReward_Item::GetItem() {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!bNotAcquired || !player) return;
  // Dropped before the claim so that a second tap meanwhile ends at the check above.
  // SetProduct_State below sets it again if the claim was refused and the reward is still open.
  bNotAcquired = false;
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On();
  engine::Handle<PartReward_Item> self(this);
  const auto done = [self] {
    if (self) self->Success_CallBack();
  };
  // A refused claim takes the wait popup down here; after an accepted one, Success_CallBack does
  // it.
  if (!ClaimTimeReward(*player, Index - 1, RunTime(), Product_Info{Type, Count}, done))
    if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
  SetProduct_State();
  if (Main_Manager* lobby = Main_Manager::inst.Get())
    if (League_Timelab_Map* map = lobby->TimelabMap.Get()) map->HideSet();
}

// A single claim shows its reward the lobby's way: keys open the key popup, gold, dia, soul
// pieces and energy fly into their counters; anything else is shown in the reward
// presentation.
void PartReward_Item::Success_CallBack() {
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
  Main_Manager* lobby = Main_Manager::inst.Get();
  const int kind = static_cast<int>(Type);
  // Keys are sorted out first, as FlyInKind answers -1 for them. The first key type opens the
  // popup with number 0.
  if (kind >= kFirstKey && kind <= kLastKey) {
    if (lobby) lobby->GetKeyPop_On(kind - kFirstKey, Count);
    return;
  }
  const int token = FlyInKind(Type);
  if (token >= 0) {
    if (Bezier_Controller* fly = Bezier_Controller::inst.Get())
      fly->StartBezier_One(token, kFlyFrom, token);
    return;
  }
  if (lobby) lobby->RewardItem_Direction_Pop_On({Type}, {Count});
}
