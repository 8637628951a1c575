// The start-up chain: connection probe, version and server-state checks, sign-in as a guest or
// through the game service, the existence check, the shared loads, then a new record or the
// stored one, the last-login write and the scene decision. Each step waits on the operations it
// issued itself; a step that fails stops the chain with the connection popup, whose retry
// starts the title over, and nothing is written over a record the chain could not see.

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "online/Social_Manager.h"
#include "platform/Preferences.h"

namespace {

constexpr int kLobbyScene = 1;
// Scene numbers count from 0, so a build holds this scene only when its scene count is above 2;
// ChangeSceneByTutorial tests that before loading it.
constexpr int kTutorialScene = 2;

// A null operation counts as not completed, so a step stops on it just as on a refused one.
bool Completed(const FirebaseOp& op) {
  return op && op->Completed();
}

bool AllCompleted(const std::vector<FirebaseOp>& ops) {
  // An empty list passes, since all_of over nothing is true.
  return std::all_of(ops.begin(), ops.end(), Completed);
}

// "1.10.0" gives "1", "10" and "0". Empty text gives an empty list, but a dot at the end leaves an
// empty part: "1." becomes "1" and "". The parts are views into `text`, so they live no longer
// than it does.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
  std::vector<std::string_view> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  while (true) {
    const size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

// The whole part has to be one number: "3b", "+3", an empty part and a value beyond long long all
// give nullopt. from_chars stops quietly at the first foreign character, which is why its end
// pointer is compared as well as its error.
std::optional<long long> Decimal(std::string_view part) {
  long long value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (error != std::errc() || end != part.data() + part.size() || part.empty()) return std::nullopt;
  return value;
}

}  // namespace

// ---- sign-in kind and version ------------------------------------------------------------

void DBHelper::SaveLoginType(int type) {
  platform::Preferences::Instance().SetInt(kLoginTypeKey, type);
}

int DBHelper::LoadLoginType() {
  return platform::Preferences::Instance().GetInt(kLoginTypeKey, 0);
}

// The kind in memory and the stored one change together, so this run and the next start agree.
// Without a database layer only the preference is written.
void DBHelper::ChageFireBaseLoginType(int type) {
  if (Firebase_Manager* database = Database.Get()) database->LoginType = type;
  SaveLoginType(type);
}

// The first differing part from the left decides. Server "1.10.0" against device "1.9.5": 1 equals
// 1, then 10 is above 9, so the device is older and the result is false. Compared as text, "10"
// would sort before "9".
bool DBHelper::CheckVersion(std::string_view Server_Version, std::string_view Device_Version) {
  const auto server = SplitAtDots(Server_Version);
  const auto device = SplitAtDots(Device_Version);
  // No server version means nothing to compare with, so the build passes.
  if (server.empty()) return true;
  for (size_t i = 0;; ++i) {
    // Every part so far was equal and the device has none left: "1.2" counts as older than
    // "1.2.1", and than "1.2.0" too.
    if (i >= device.size()) return false;
    const auto s = Decimal(server[i]);
    const auto d = Decimal(device[i]);
    if (!s || !d) {
      engine::log::warn("version \"{}\" or \"{}\" is not numbers and dots; not compared",
                        Server_Version, Device_Version);
      return true;
    }
    if (*s > *d) return false;
    if (*s < *d) return true;
    // The server's parts are used up with all of them equal; further device parts are ignored, so
    // "1.2.5" passes against "1.2".
    if (i + 1 >= server.size()) return true;
  }
}

void DBHelper::SetLabel(std::string_view key) {
  if (screens.title_label) screens.title_label(key);
}

void DBHelper::StopChain(std::string_view step) {
  engine::log::warn("the sign-in stopped at {}", step);
  chain_ = ChainState::kStopped;
  // A server that said it cannot keep the game has had its popup shown; a retry would not help.
  Firebase_Manager* database = Database.Get();
  if (database && database->TakeTrouble()) {
    if (screens.wait_spinner) screens.wait_spinner(false, {});
    return;
  }
  if (screens.connection_lost) screens.connection_lost();
}

void DBHelper::AppCheck() {
  chain_ = ChainState::kRunning;
  StartRoutine(Cor_AppCheck());
}

engine::Routine DBHelper::Cor_AppCheck() {
  Firebase_Manager* database = Database.Get();
  // The handle is filled on first need from the singleton; the later steps read `Database` and
  // stop the chain when it is empty.
  if (!database) database = (Database = Firebase_Manager::inst).Get();
  if (!database) {
    StopChain("the database layer, which is missing");
    co_return;
  }
  database->TakeTrouble();  // one reported before this start belongs to an earlier try
  // The outcome of this read is not tested: the comparison below takes whatever Server_AppVersion
  // holds, and an empty one passes.
  co_await WaitUntuilFirebaseProcessDone(Load_ServerAppVersion());
  if (!CheckVersion(database->Server_AppVersion, Data_Manager::AOS_Version)) {
    chain_ = ChainState::kStopped;
    if (screens.update_needed) screens.update_needed();
    co_return;
  }
  // A state that could not be read is no maintenance: the player may try again.
  const std::vector<FirebaseOp> state = Load_ServerState();
  co_await WaitUntuilFirebaseProcessDone(state);
  if (!AllCompleted(state)) co_return StopChain("the server state");
  if (database->Server_State == 0) {
    chain_ = ChainState::kStopped;
    if (screens.server_closed) screens.server_closed(database->ServerNoticeMSG);
    co_return;
  }
  // The hook may start a sign-in before it returns, which moves chain_ on. The state is therefore
  // tested again below, and kChoosing is set only when the chain still runs and no sign-in kind is
  // known.
  if (screens.choose_sign_in) screens.choose_sign_in();
  if (chain_ == ChainState::kRunning && database->LoginType == 0) chain_ = ChainState::kChoosing;
}

// ---- sign-in -----------------------------------------------------------------------------

void DBHelper::SignIn() {
  chain_ = ChainState::kRunning;
  StartRoutine(Cor_SignIn());
}

engine::Routine DBHelper::Cor_SignIn() {
  Firebase_Manager* database = Database.Get();
  if (!database) co_return StopChain("the guest sign-in, without a database layer");
  SetLabel("Login_Init");
  FirebaseOp op = database->Signin_Anonymity();
  co_await WaitUntuilFirebaseProcessDone(op);
  // Tested before the general failure: a refused kept sign-in needs the player's answer, and the
  // retry of the connection popup would only meet the same refusal.
  if (!Completed(op) && database->SessionUnusable()) {
    chain_ = ChainState::kAsking;
    if (screens.session_unusable) screens.session_unusable();
    co_return;
  }
  if (!Completed(op)) co_return StopChain("the guest sign-in");
  StartRoutine(Cor_AfterSignIn(true));
}

void DBHelper::NewGuestAccount() {
  // SignIn sets kRunning, so a second confirm of the same popup ends here and starts no second
  // sign-in.
  if (chain_ != ChainState::kAsking) return;
  if (Firebase_Manager* database = Database.Get()) database->AllowNewGuest();
  SignIn();
}

void DBHelper::SignGoolePlayIn(std::optional<int> kind_before_link) {
  // Stored before anything can refuse, because SocialRefused reads it to put the old kind back. An
  // ordinary sign-in passes nullopt, which also clears what an earlier link left.
  kind_before_link_ = kind_before_link;
  chain_ = ChainState::kRunning;
  SetLabel("Login_GooglePlayStart");
  Social_Manager* social = Social_Manager::inst.Get();
  if (!social) return SocialRefused();
  const Firebase_Manager* database = Database.Get();
  // A guest who links keeps their account: it takes the service's identity.
  if (kind_before_link && database && !database->UserId().empty())
    return social->LinkAccount(LinkKeep::kAsk);
  social->GoogleLogin();
}

void DBHelper::LinkConflict(const Link_Conflict& conflict) {
  chain_ = ChainState::kLinkChoice;
  if (screens.wait_spinner) screens.wait_spinner(false, {});
  if (!screens.link_choice) return SocialRefused();
  screens.link_choice(conflict);
}

void DBHelper::KeepOnLink(LinkKeep keep) {
  // An answer counts only while the question is open; a repeated or late one changes nothing.
  if (chain_ != ChainState::kLinkChoice) return;
  if (keep == LinkKeep::kAsk) return SocialRefused();
  Social_Manager* social = Social_Manager::inst.Get();
  if (!social) return SocialRefused();
  chain_ = ChainState::kRunning;
  if (screens.wait_spinner) screens.wait_spinner(true, std::source_location::current());
  social->LinkAccount(keep);
}

void DBHelper::SignIn_After_Social() {
  // The sign-in has succeeded, so the old kind is dropped: a later refusal must not undo this
  // link.
  kind_before_link_.reset();
  SetLabel("Login_SocialLoad");
  StartRoutine(Cor_AfterSignIn(false));
}

void DBHelper::SocialRefused() {
  chain_ = ChainState::kRefused;
  // Only a link from the lobby has something to undo. A guest of kind 1 whose link had already
  // stored 2 gets 1 back here, in memory and in the preferences.
  if (kind_before_link_) {
    ChageFireBaseLoginType(*kind_before_link_);
    if (Player_Manager* player = Player_Manager::inst.Get()) player->ConnectLogin = false;
    kind_before_link_.reset();
  }
  if (screens.wait_spinner) screens.wait_spinner(false, {});
  if (screens.social_refused) screens.social_refused();
}

// Guests and players of the game service share this step; `guest` decides only whether the league
// is loaded for a new record.
engine::Routine DBHelper::Cor_AfterSignIn(bool guest) {
  Firebase_Manager* database = Database.Get();
  if (!database) co_return StopChain("the existence check, without a database layer");
  SetLabel("Login_Check");
  FirebaseOp check = database->CheckUserInfoData();
  co_await WaitUntuilFirebaseProcessDone(check);
  // CheckUserInfoData also clears CheckExistence when its request fails. Without this stop, a lost
  // connection would look like a new player, and Cor_CreateUser would write defaults over a stored
  // record.
  if (!Completed(check)) co_return StopChain("the existence check");
  const bool exists = database->CheckExistence;

  SetLabel("Login_KessrinCheck");
  FirebaseOp cards = database->LoadCommonData_TowerInfo();
  co_await WaitUntuilFirebaseProcessDone(cards);
  // Unlike the two lists after it, the card table is required, so its failure ends the chain.
  if (!Completed(cards)) co_return StopChain("the card table");
  // The daily reward list and the notices only add to the lobby; without them it still works.
  FirebaseOp daily = database->LoadCommonData_DailyRewardList();
  co_await WaitUntuilFirebaseProcessDone(daily);
  if (!Completed(daily)) engine::log::warn("the daily reward list could not be read");
  FirebaseOp notices = database->LoadCommonData_NoticeList();
  co_await WaitUntuilFirebaseProcessDone(notices);
  if (!Completed(notices)) engine::log::warn("the notices could not be read");

  if (!exists) {
    SetLabel("Login_NewUser");
    // The game service's first league report loads the league for its players.
    if (guest) LoadLeagueData();
    StartRoutine(Cor_CreateUser());
  } else if (database->LoginType != 0) {
    // The player's sign-in kind is already known, so the record found is loaded without asking.
    SetLabel("Login_DataLoad");
    LoadUserInfo();
  } else {
    // A record exists although no sign-in kind is set. The popup asks first, and ExistenceUserLoad
    // carries on once it is confirmed.
    SetLabel("Login_OverlapLog");
    chain_ = ChainState::kDataExists;
    if (screens.stored_record_found) screens.stored_record_found(true);
  }
}

void DBHelper::ExistenceUserLoad() {
  if (chain_ != ChainState::kDataExists) return;
  chain_ = ChainState::kRunning;
  if (screens.stored_record_found) screens.stored_record_found(false);
  SetLabel("Login_DataLoad");
  StartRoutine(Cor_LoadUserInfo());
}

// ---- the record --------------------------------------------------------------------------

engine::Routine DBHelper::Cor_CreateUser() {
  Firebase_Manager* database = Database.Get();
  Player_Manager* player = Player_Manager::inst.Get();
  if (!database || !player) co_return StopChain("the new record, without a profile");
  database->DisableEvent();
  // SaveUserData writes the profile as it stands in memory, so the defaults have to be in place
  // before it is called.
  player->SetDefaultInfo();
  FirebaseOp write = database->SaveUserData();
  co_await WaitUntuilFirebaseProcessDone(write);
  if (!Completed(write)) co_return StopChain("writing the new record");
  // The sign-in kind is stored only after the record was written, so a failed creation does not
  // leave it behind for the next start.
  ChageFireBaseLoginType(database->LoginType);
  co_await engine::NextFrame();
  database->SaveEtc();
  ChangeSceneByTutorial();
}

void DBHelper::LoadUserInfo() {
  chain_ = ChainState::kRunning;
  StartRoutine(Cor_LoadUserInfo());
}

engine::Routine DBHelper::Cor_LoadUserInfo() {
  Firebase_Manager* database = Database.Get();
  Player_Manager* player = Player_Manager::inst.Get();
  if (!database || !player) co_return StopChain("loading the record, without a profile");
  const std::vector<FirebaseOp> league = LoadLeagueData();
  co_await WaitUntuilFirebaseProcessDone(league);
  if (!AllCompleted(league))
    engine::log::warn("the league data could not be read; the league keeps what it had");
  FirebaseOp load = database->LoadUserInfoData();
  co_await WaitUntuilFirebaseProcessDone(load);
  // Both tests are needed: a read that finds no record completes normally and only clears
  // SnapShotCheck.
  if (!Completed(load) || !database->SnapShotCheck) co_return StopChain("loading the record");
  ChageFireBaseLoginType(database->LoginType);
  co_await engine::NextFrame();
  // The wait puts the stage layout before the last-login write; its outcome is not tested, and the
  // chain goes on either way.
  if (player->NewStageState) {
    FirebaseOp layout = database->SaveNewStage();
    co_await WaitUntuilFirebaseProcessDone(layout);
  }
  database->SaveEtc();
  co_await engine::NextFrame();
  ChangeSceneByTutorial();
}

void DBHelper::ChangeSceneByTutorial() {
  const Player_Manager* player = Player_Manager::inst.Get();
  // Either source is enough: the flag in the loaded record, or the mark this device keeps under
  // TutorialPlay.
  const bool tutorial_done = (player && player->Tutorial) ||
                             platform::Preferences::Instance().GetBool(kTutorialPlayKey, false);
  chain_ = ChainState::kEntered;
  if (screens.wait_spinner) screens.wait_spinner(false, {});
  // With a scene count of 2 only scenes 0 and 1 exist, so the test 2 > 2 fails and the player goes
  // to the lobby instead.
  if (!tutorial_done && world().SceneCount() > kTutorialScene) {
    entered_scene_ = kTutorialScene;
    world().LoadSceneAsync(kTutorialScene);
    return;
  }
  if (!tutorial_done) engine::log::info("this build has no tutorial yet; on to the lobby");
  entered_scene_ = kLobbyScene;
  if (screens.change_scene) screens.change_scene(kLobbyScene);
}
