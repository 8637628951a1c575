#include "economy/Emergency_Manager.h"

#include "engine/core/Singleton.h"

engine::Handle<Emergency_Manager> Emergency_Manager::inst;

void Emergency_Manager::OnCreated() {
  engine::ClaimPersistentSingleton(inst, *this);
}

void Emergency_Manager::Stop_Check_Timer() {
  StopRoutine(Cor_CheckTimer);
}
