#pragma once
// The facade between the game's screens and the database layer: the player's saves and loads,
// and the start-up chain that signs the player in and brings their record into the profile.
// Lives for the whole run and is reached through `inst`.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "online/FirebaseStatus.h"

class Firebase_Manager;
class LoginScene;

namespace platform {
class HttpClient;
}

class DBHelper final : public engine::Component {
 public:
  static engine::Handle<DBHelper> inst;

  DBHelper();
  ~DBHelper() override;

  void OnCreated() override;
  void OnStart() override;

  // ---- sign-in chain (DBHelper_SignIn.cpp) ----------------------------------------------

  enum class InternetState { INTERNET_NOTREACHABLE = 0, INTERNET_DATA = 1, INTERNET_WIFI = 2 };

  // Preference keys of the chain.
  static constexpr const char* kLoginTypeKey = "LoginType";        // 0 none, 1 guest, 2 service
  static constexpr const char* kTutorialPlayKey = "TutorialPlay";  // finished on this device

  engine::Handle<Firebase_Manager> Database;
  InternetState internetState = InternetState::INTERNET_NOTREACHABLE;
  // The title scene's controller while the title lives; the chain's labels go to it.
  engine::Handle<LoginScene> loginScene;

  // Probes the web service root; `success` or `failed` runs when the answer comes (in the same
  // frame without a request when the device has no network). `loading` shows the spinner.
  void CheckInternetState(std::function<void()> success, std::function<void()> failed,
                          bool loading);
  bool GetInternetState();

  static void SaveLoginType(int type);
  static int LoadLoginType();
  void ChageFireBaseLoginType(int type);

  // True when the device's version is not older than the server's, part by part as numbers.
  // A part that is not a whole number is reported and the check lets the build through.
  static bool CheckVersion(std::string_view Server_Version, std::string_view Device_Version);

  // The version and server-state checks, then the sign-in kind decision on the title.
  void AppCheck();
  // Guest: anonymous sign-in, then the existence check, the shared loads and the record.
  void SignIn();
  // The platform game service: its identity token signs in to the database.
  void SignGoolePlayIn();
  void SignIn_After_Social();
  // A known player's record into the profile, then the lobby.
  void LoadUserInfo();
  // The confirm of the saved-data-found popup.
  void ExistenceUserLoad();

  void Load_ServerAppVersion();
  void Load_ServerState();
  void LoadLeagueData();
  void LoadStageRank();
  void SaveStageRankClearCount(int part, int stage);
  void SaveStageRankChallengeCount(int part, int stage);

  // Where the chain stands; for the title and for tests.
  enum class ChainState {
    kIdle,
    kRunning,
    kChoosing,    // the title shows the sign-in choice
    kDataExists,  // the saved-data-found popup waits for its confirm
    kStopped,     // a popup ended the chain (update, maintenance, connection)
    kRefused,     // the game service or its sign-in refused; the title offers the choice again
    kEntered,     // the scene change out of the title has started
  };
  ChainState Chain() const { return chain_; }
  // The scene the chain changed to; -1 before it did.
  int EnteredScene() const { return entered_scene_; }
  // The game service or its database sign-in refused the player: the title offers the choice
  // again, and a link from the lobby ends its spinner. "LoginType" goes back to what it was.
  void SocialRefused();

 private:
  engine::Routine Cor_AppCheck();
  engine::Routine Cor_SignIn();
  engine::Routine Cor_AfterSignIn(bool guest);
  engine::Routine Cor_CreateUser();
  engine::Routine Cor_LoadUserInfo();
  engine::Routine Cor_LoadLeagueData();
  engine::Routine Cor_WaitOnce(FirebaseOp op);
  void SetLabel(std::string_view key);
  // A failed step: the connection popup, whose retry starts the title over. Nothing is written.
  void StopChain(std::string_view step);
  void ChangeSceneByTutorial();

  std::unique_ptr<platform::HttpClient> probe_;
  ChainState chain_ = ChainState::kIdle;
  int entered_scene_ = -1;
};
