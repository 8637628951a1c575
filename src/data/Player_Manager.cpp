#include "data/Player_Manager.h"

#include "engine/core/Singleton.h"

engine::Handle<Player_Manager> Player_Manager::inst;

void Player_Manager::OnCreated() {
  engine::ClaimPersistentSingleton(inst, *this);
}
