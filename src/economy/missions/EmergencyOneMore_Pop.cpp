#include "economy/missions/EmergencyOneMore_Pop.h"

#include "lobby/Main_Manager.h"

void EmergencyOneMore_Pop::OnEmergencyOneMore(std::function<void()> s, std::function<void()> e) {
  select = std::move(s);
  exit = std::move(e);
}

void EmergencyOneMore_Pop::OnSelect() {
  // Taken out first: the action may open this popup again with new actions.
  std::function<void()> run = std::move(select);
  select = nullptr;
  if (run) run();
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->EmergencyOneMorePop_Off();
}

void EmergencyOneMore_Pop::OnExit() {
  std::function<void()> run = std::move(exit);
  exit = nullptr;
  if (run) run();
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->EmergencyOneMorePop_Off();
}
