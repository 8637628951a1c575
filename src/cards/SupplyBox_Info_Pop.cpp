/*
 * Trades a watched advert for a supply box: the advert's callback sends the request at a price of
 * 0 with the reward id, then locks the button and closes the popup without waiting for the answer.
 */
#include "cards/SupplyBox_Info_Pop.h"

#include "cards/Box_Types.h"
#include "cards/RewardBoxManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "lobby/LoadingPop.h"
#include "lobby/PopUp_Back.h"
#include "online/Ad_Manager.h"

void SupplyBox_Info_Pop::OnEnable() {
  if (button) button->interactable = true;
}

void SupplyBox_Info_Pop::OnVideo() {
  Ad_Manager* ads = Ad_Manager::inst.Get();
  if (!ads) return;
  const engine::Handle<SupplyBox_Info_Pop> self(this);
  // The service opens the box for the advert's reward, once.
  ads->ShowRewardVideo([self](const std::string& reward_id) {
    if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On();
    if (RewardBoxManager* requests = RewardBoxManager::inst.Get())
      requests->PurchasesBox(static_cast<int>(BOX_TYPE::Box_Supply),
                             static_cast<int>(TOKEN_TYPE::Token_Gold), 0, nullptr, nullptr,
                             reward_id);
    // Looked up after the request has gone out, so the reward is claimed even if the popup
    // vanished during the advert.
    SupplyBox_Info_Pop* pop = self.Get();
    if (!pop) return;
    if (pop->button) pop->button->interactable = false;
    if (auto* back = pop->object().GetComponent<PopUp_Back>()) back->Pop_Off();
  });
}
