/*
 * Signs the player in to the database with a token from the game service, either as a plain login
 * or by linking the current guest account. Both ways get the token first, then start one routine
 * that waits for the database and hands the outcome to DBHelper. signing_in_ spans that wait, so a
 * second request made meanwhile is dropped without a report.
 */
#include "online/Social_Manager.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"

engine::Handle<Social_Manager> Social_Manager::inst;
Social_Manager::IdentityTokenSource Social_Manager::game_service;

void Social_Manager::OnCreated() {
  // A second manager neither takes the field nor goes away.
  engine::ClaimSceneSingleton(inst, *this);
  world().DontDestroyOnLoad(object());
  GoogleInit();
}

void Social_Manager::GoogleInit() {
  if (!game_service) engine::log::info("no game service in this build");
}

std::optional<std::string> Social_Manager::Authenticate() {
  std::string error = "no game service";
  std::optional<std::string> token = game_service ? game_service(&error) : std::nullopt;
  // Provisional: Cor_Login overwrites it with the database's verdict.
  authenticated_ = bool(token);
  if (!token) {
    engine::log::warn("the game service did not sign the player in: {}", error);
    if (DBHelper* helper = DBHelper::inst.Get()) helper->SocialRefused();
  }
  return token;
}

void Social_Manager::GoogleLogin() {
  if (signing_in_) return;
  std::optional<std::string> token = Authenticate();
  if (!token) return;
  // Set before the routine starts, because the routine itself clears it.
  signing_in_ = true;
  StartRoutine(Cor_Login(std::move(*token), std::nullopt));
}

void Social_Manager::LinkAccount(LinkKeep keep) {
  if (signing_in_) return;
  std::optional<std::string> token = Authenticate();
  if (!token) return;
  signing_in_ = true;
  StartRoutine(Cor_Login(std::move(*token), keep));
}

engine::Routine Social_Manager::Cor_Login(std::string token, std::optional<LinkKeep> link) {
  Firebase_Manager* database = Firebase_Manager::inst.Get();
  // Without a database op stays null, the wait is skipped and the routine ends in SocialRefused.
  FirebaseOp op = !database ? nullptr
                  : link    ? database->Link_Google(token, *link)
                            : database->Signin_Google(token);
  if (op) {
    const auto done = [op] { return op->Done(); };
    co_await engine::Until(done);
  }
  // Cleared before the helper is told, so a new login asked for from there is not turned away.
  signing_in_ = false;
  // Signed in only once the database took the token: a refused link leaves a guest.
  authenticated_ = op && op->Completed();
  DBHelper* helper = DBHelper::inst.Get();
  if (!helper) co_return;
  // Looked up again, since the component may have gone during the wait.
  database = Firebase_Manager::inst.Get();
  if (op && op->Completed())
    helper->SignIn_After_Social();
  else if (link && database && database->LinkConflict())
    helper->LinkConflict(*database->LinkConflict());
  else
    helper->SocialRefused();
}
