/*
 * Runs the battle at fast speed while the button is held and at normal speed once released, with
 * the label following. At start the button hides itself unless the player is VIP.
 */
#include "battle/flow/Quick_Bttn.h"

#include "battle/flow/Ingame_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

void Quick_Bttn::OnStart() {
  // A missing player manager counts as not VIP.
  const bool vip = Player_Manager::inst && Player_Manager::inst->VIP;
  object().SetActive(vip);
}

void Quick_Bttn::InitSpeed() {
  Speed = false;
  if (Tx_Speed) Tx_Speed->SetPlainText("x1");
}

void Quick_Bttn::OnPointerDown(const engine::PointerEvent& /*event*/) {
  if (Ingame_Manager* hub = Ingame_Manager::inst.Get()) hub->SetGameSpeed(GAMESPEED::Speed_Fast);
  if (Tx_Speed) Tx_Speed->SetPlainText("x2");
}

void Quick_Bttn::OnPointerUp(const engine::PointerEvent& /*event*/) {
  if (Ingame_Manager* hub = Ingame_Manager::inst.Get()) hub->SetGameSpeed(GAMESPEED::Speed_Normal);
  if (Tx_Speed) Tx_Speed->SetPlainText("x1");
}
