#pragma once
// The platform's game service: it authenticates the player on this device and hands its
// identity token to the database sign-in. This build's service is a stand-in that keeps a
// device identity in the player's data folder. Lives for the whole run.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "online/Account_Link.h"

class Social_Manager final : public engine::Component {
 public:
  static engine::Handle<Social_Manager> inst;

  // The service itself: a fresh identity token for this device, or none with the reason.
  // The program wires it at start; none set means the service is not to be had.
  using IdentityTokenSource = std::function<std::optional<std::string>(std::string* error)>;
  static IdentityTokenSource game_service;

  void OnCreated() override;

  // Readies the service; authentication waits for GoogleLogin.
  void GoogleInit();
  // Authenticates the local user and signs in to the database with its identity token. On
  // success the chain goes on with DBHelper::SignIn_After_Social, on a refusal with
  // DBHelper::SocialRefused. Tokens are good for one sign-in, so each call asks for a new one.
  void GoogleLogin();
  // The account link from the lobby: authenticates the local user and gives the signed-in
  // guest's account its identity (see Firebase_Manager::Link_Google). Success goes on with
  // DBHelper::SignIn_After_Social, a service account with a record of its own with
  // DBHelper::LinkConflict, anything else with DBHelper::SocialRefused.
  void LinkAccount(LinkKeep keep);
  // The local user is authenticated.
  bool IsSignInSocial() const { return authenticated_; }

 private:
  // A fresh identity token; none (and the chain told of the refusal) when the service refuses.
  std::optional<std::string> Authenticate();
  engine::Routine Cor_Login(std::string token, std::optional<LinkKeep> link);
  bool authenticated_ = false;
  bool signing_in_ = false;
};
