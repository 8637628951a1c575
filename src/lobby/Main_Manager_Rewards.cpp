// The hub's reward popups, the key popups and the bought card.
#include "cards/BuyCard_Pop.h"
#include "cards/GetKey_Pop.h"
#include "cards/KeyInfo_Pop.h"
#include "data/Player_Manager.h"
#include "economy/Shortage_Pop.h"
#include "economy/rewards/ProductTypeReward_Pop.h"
#include "economy/rewards/RewardItem_Direction.h"
#include "league/League_Timelab.h"
#include "lobby/Main_Manager.h"

namespace {

// Looks on the popup's root object only, and gives null for an empty slot.
template <class C>
C* PopupComponent(const Main_Manager& hub, int index) {
  engine::Object* popup = hub.Popup(index);
  return popup ? popup->GetComponent<C>() : nullptr;
}

// Common path of the reward popups. The credit value decides how the rewards are booked, and it
// goes either to the popup or to CreditReward, never to both.
void ShowRewards(Main_Manager& hub, std::vector<ProductTypeRewardData> datas,
                 std::function<void()> end, Reward_Credit credit) {
  hub.OpenPopup(lobby_popup::kProductTypeReward);
  // The popup takes over the rewards, the end callback and the crediting. The return matters:
  // going on to the loop below would credit the rewards a second time.
  if (auto* pop = PopupComponent<ProductTypeReward_Pop>(hub, lobby_popup::kProductTypeReward))
    return pop->InitPopup(std::move(datas), std::move(end), credit);
  // A lobby without the popup still grants what it was given.
  for (const ProductTypeRewardData& reward : datas) CreditReward(reward, credit);
  // With no popup to wait for, the end callback runs at once, before the caller gets control back.
  // It may be empty, hence the test.
  if (end) end();
}

}  // namespace

// With valueChange true the rewards go through as kMemory. With false they are kShowOnly, for a
// caller that has already booked them.
void Main_Manager::ProductTypeReward_Pop_On(std::vector<ProductTypeRewardData> datas,
                                            std::function<void()> end, bool valueChange) {
  ShowRewards(*this, std::move(datas), std::move(end),
              valueChange ? Reward_Credit::kMemory : Reward_Credit::kShowOnly);
}

// Wraps the single reward in a list of one, so that both overloads follow the same path.
void Main_Manager::ProductTypeReward_Pop_On(const ProductTypeRewardData& data,
                                            std::function<void()> end, bool valueChange) {
  ProductTypeReward_Pop_On(std::vector<ProductTypeRewardData>{data}, std::move(end), valueChange);
}

// Differs from ProductTypeReward_Pop_On only in the credit, which is kSave here.
void Main_Manager::ProductTypeReward_Grant_On(std::vector<ProductTypeRewardData> datas,
                                              std::function<void()> end) {
  ShowRewards(*this, std::move(datas), std::move(end), Reward_Credit::kSave);
}

// The entries of items and count belong together by position, so both lists should have the same
// length.
void Main_Manager::RewardItem_Direction_Pop_On(const std::vector<Product_Type>& items,
                                               const std::vector<int>& count) {
  // The rankings and the tier detail are hidden first, so that they don't stay open along with the
  // presentation.
  HidePopup(lobby_popup::kRankAll, false);
  HidePopup(lobby_popup::kRewardDetail, false);
  OpenPopup(lobby_popup::kRewardDirection);
  if (auto* pop = PopupComponent<RewardItem_Direction>(*this, lobby_popup::kRewardDirection))
    pop->SetPop(items, count);
}

void Main_Manager::RewardItem_Direction_Pop_Off() {
  HidePopup(lobby_popup::kRewardDirection, false);
  // The league page may not exist, so its handle is tested before the tier icon is set again.
  if (League_Timelab* main = LeagueTimelab_Main.Get()) main->SetTierIcon();
}

void Main_Manager::BuyCardPop_On(Tower_Type type, int count, int price,
                                 std::function<void()> action) {
  OpenPopup(lobby_popup::kBuyCard);
  if (BuyCard_Pop) BuyCard_Pop->SetPopUp(type, count, price, std::move(action));
}

// The deck is refreshed before the closing animation starts, so it is up to date when the popup
// uncovers it.
void Main_Manager::BuyCardPop_Off() {
  RefreshCardDeck();
  ClosePopup_Animated(lobby_popup::kBuyCard);
}

void Main_Manager::GetKeyPop_On(int idx, int count) {
  // Moved behind its siblings in order, which draws it above them; it can then appear over a popup
  // that is already open.
  if (engine::Object* popup = Popup(lobby_popup::kGetKey)) popup->SetAsLastSibling();
  OpenPopup(lobby_popup::kGetKey);
  if (auto* pop = PopupComponent<GetKey_Pop>(*this, lobby_popup::kGetKey)) pop->Getkey(idx, count);
}

// Closes the kGetKey popup that GetKeyPop_On opens, despite the different name.
void Main_Manager::SoulKeyPop_Off() {
  HidePopup(lobby_popup::kGetKey);
}

void Main_Manager::KeyInfo_Pop_On() {
  OpenPopup(lobby_popup::kKeyInfo);
  const Player_Manager* player = Player_Manager::inst.Get();
  // Both the component and the profile are needed to fill in the keys. If either is missing, the
  // popup is open but not filled.
  if (auto* pop = PopupComponent<KeyInfo_Pop>(*this, lobby_popup::kKeyInfo); pop && player)
    pop->SetKeyInfo(player->BoxKey);
}

void Main_Manager::KeyInfo_Pop_Off() {
  HidePopup(lobby_popup::kKeyInfo);
}

void Main_Manager::Shortage_Key_PopOn() {
  Shortage_PopOn(Shortage_Pop::kKey);
}
