/*
 * Plays the close sound, then closes through the engine's Popup where the object has one and
 * otherwise deactivates the object directly.
 */
#include "lobby/PopUp_Back.h"

#include "battle/flow/Sound_1_Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/kit/Popup.h"

void PopUp_Back::Pop_Off() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_PopOff();
  if (auto* popup = object().GetComponent<engine::Popup>())
    popup->Close();
  else
    object().SetActive(false);
}
