// The hub's box popups: the box purchase popup and the box-opening screen.
#include "cards/BoxInfo_Pop.h"
#include "cards/BoxOpen_Manager.h"
#include "lobby/Main_Manager.h"

void Main_Manager::Box_PopOn() {
  OpenPopup(lobby_popup::kBoxOpen, false);
}

void Main_Manager::Box_PopOff() {
  HidePopup(lobby_popup::kBoxOpen, false);
}

void Main_Manager::BoxInfoPop_On(int type) {
  BoxInfoPop_On(type, nullptr);
}

void Main_Manager::BoxInfoPop_On(int type, std::function<void()> action) {
  OpenPopup(lobby_popup::kBoxInfo);
  if (BoxInfo_Pop) BoxInfo_Pop->SetBoxPop(type, std::move(action));
}

void Main_Manager::BoxInfoPop_Off() {
  ClosePopup_Animated(lobby_popup::kBoxInfo);
}
