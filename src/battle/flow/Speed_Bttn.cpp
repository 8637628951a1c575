/*
 * Switches the battle between normal and fast speed and swaps two button objects to match. Toggle
 * decides by whether On_Bttn is active, not by the speed in Ingame_Manager. Without a manager the
 * objects still swap, but speed and label stay as they were.
 */
#include "battle/flow/Speed_Bttn.h"

#include "battle/flow/Ingame_Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

void Speed_Bttn::OnStart() {
  if (On_Bttn) On_Bttn->SetActive(false);
  if (Off_Bttn) Off_Bttn->SetActive(true);
}

void Speed_Bttn::Toggle() {
  if (On_Bttn && On_Bttn->ActiveSelf())
    Speed_Off();
  else
    Speed_On();
}

void Speed_Bttn::Speed_On() {
  if (Ingame_Manager* hub = Ingame_Manager::inst.Get()) hub->SetGameSpeed(GAMESPEED::Speed_Fast);
  if (On_Bttn) On_Bttn->SetActive(true);
  if (Off_Bttn) Off_Bttn->SetActive(false);
  // Runs after SetGameSpeed because the label is read back from the manager's GameSpeed.
  SetSpeedText();
}

void Speed_Bttn::Speed_Off() {
  if (Ingame_Manager* hub = Ingame_Manager::inst.Get()) hub->SetGameSpeed(GAMESPEED::Speed_Normal);
  if (On_Bttn) On_Bttn->SetActive(false);
  if (Off_Bttn) Off_Bttn->SetActive(true);
  SetSpeedText();
}

void Speed_Bttn::SetSpeedText() {
  const Ingame_Manager* hub = Ingame_Manager::inst.Get();
  if (!hub || !Tx_Speed) return;
  switch (hub->GameSpeed) {
    case GAMESPEED::Speed_Normal:
      Tx_Speed->SetPlainText("x1");
      break;
    case GAMESPEED::Speed_Fast:
      Tx_Speed->SetPlainText("x2");
      break;
    // Neither button method here sets this speed; the label covers it for when the manager already
    // holds it.
    case GAMESPEED::Speed_VeryFast:
      Tx_Speed->SetPlainText("x4");
      break;
    default:
      break;
  }
}
