/*
 * Shows a message at one of three heights and starts a real-time countdown that hides it; a new
 * message stops the running countdown first.
 */
#include "lobby/SystemMessege_Pop.h"

#include "battle/flow/Sound_1_Manager.h"
#include "engine/core/World.h"

ENGINE_METHOD_TABLE(SystemMessege_Pop, engine::Component,
                    {"Active_Off", &SystemMessege_Pop::Active_Off})

void SystemMessege_Pop::SystemMessege(std::string Messege, int pos) {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_SystemMSG();
  const float y = pos == 0 ? kEdgeOffset : pos == 1 ? 0.0f : -kEdgeOffset;
  if (engine::Object* root = Root.Get()) root->SetLocalPosition({0.0f, y, 0.0f});
  object().SetActive(true);
  Tx_Messege.text = std::move(Messege);
  // Otherwise the previous message's countdown would hide the new one early: a second toast 2 s
  // after the first would be gone after 0.2 s.
  StopRoutine(msg_on_);
  started_ = world().time().real_seconds;
  msg_on_ = StartRoutine(Cor_MsgOn());
}

void SystemMessege_Pop::Active_Off() {
  object().SetActive(false);
}

float SystemMessege_Pop::ShownSeconds() const {
  return static_cast<float>(world().time().real_seconds - started_);
}

engine::Routine SystemMessege_Pop::Cor_MsgOn() {
  co_await engine::RealSeconds(kShowSeconds);
  Active_Off();
}
