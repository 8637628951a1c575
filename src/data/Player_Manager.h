#pragma once
// The player profile manager: the player's stored record in memory and the operations that
// change and save it. It lives for the whole run and is reached through `inst`. Its public
// fields are, one for one, the stored user record.

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "core/records/UserRecord.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Player_Manager final : public engine::Component, public core::UserRecord {
 public:
  static engine::Handle<Player_Manager> inst;

  // A new identity holding only the signed-in user id.
  void SetUid(const std::string& id) { UserID = core::User_ID{id, {}, {}}; }
  // Fills the profile from the stored record's JSON object.
  void SetUserInfo(const nlohmann::json& record);

  void OnCreated() override;
};
