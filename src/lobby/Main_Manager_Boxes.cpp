// The hub's box popups: the box purchase popup, the box-opening screen, the soul-piece box and
// the random card.
#include "cards/BoxInfo_Pop.h"
#include "cards/RandomCard_Pop.h"
#include "cards/SoulPieceBox_Pop.h"
#include "lobby/Main_Manager.h"

// Box_PopOff closes the same slot, and both pass false as the second argument.
void Main_Manager::Box_PopOn() {
  OpenPopup(lobby_popup::kBoxOpen, false);
}

void Main_Manager::Box_PopOff() {
  HidePopup(lobby_popup::kBoxOpen, false);
}

// The popup gets an empty function here, so no follow-up is attached.
void Main_Manager::BoxInfoPop_On(int type) {
  BoxInfoPop_On(type, nullptr);
}

// The popup is opened first and filled second. Without BoxInfo_Pop it opens unfilled, and the
// action is dropped without being called.
void Main_Manager::BoxInfoPop_On(int type, std::function<void()> action) {
  OpenPopup(lobby_popup::kBoxInfo);
  if (BoxInfo_Pop) BoxInfo_Pop->SetBoxPop(type, std::move(action));
}

void Main_Manager::BoxInfoPop_Off() {
  ClosePopup_Animated(lobby_popup::kBoxInfo);
}

void Main_Manager::SoulPieceBoxPop_On() {
  OpenPopup(lobby_popup::kSoulPieceBox);
  if (SoulPieceBox_Pop) SoulPieceBox_Pop->SetPop();
}

void Main_Manager::RandomCardPop_On(int grade, int count, int price, std::function<void()> action) {
  OpenPopup(lobby_popup::kRandomCard);
  if (RandomCard_Pop) RandomCard_Pop->SetPop(grade, count, price, std::move(action));
}

// Shares the kRandomCard slot with RandomCardPop_On. Only the method that fills the popup differs,
// so a later call refills the same popup.
void Main_Manager::RandomCard_Pop_Normal(int grade, int count, int price,
                                         std::function<void()> action) {
  OpenPopup(lobby_popup::kRandomCard);
  if (RandomCard_Pop) RandomCard_Pop->RandomCard_Pop_Normal(grade, count, price, std::move(action));
}
