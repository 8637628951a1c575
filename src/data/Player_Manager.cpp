#include "data/Player_Manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Singleton.h"

engine::Handle<Player_Manager> Player_Manager::inst;

void Player_Manager::OnCreated() {
  engine::ClaimPersistentSingleton(inst, *this);
}

void Player_Manager::SetUserInfo(const nlohmann::json& record) {
  core::from_json(record, static_cast<core::UserRecord&>(*this));
}
