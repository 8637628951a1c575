// The start-up chain: connection probe, version and server-state checks, sign-in as a guest or
// through the game service, the existence check, the shared loads, then a new record or the
// stored one, the last-login write and the scene decision. Each step waits on the operations it
// issued itself; a step that fails stops the chain with the connection popup, whose retry
// starts the title over, and nothing is written over a record the chain could not see.

#include <charconv>
#include <vector>

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "lobby/LoadingPop.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "online/LoginScene.h"
#include "online/OnlineSettings.h"
#include "online/Social_Manager.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/HttpSystem.h"
#include "platform/Preferences.h"

namespace {

constexpr int kLobbyScene = 1;
constexpr int kTutorialScene = 2;

engine::detail::WaitAwaiter Done(const FirebaseOp& op) {
  return engine::Until([op] { return !op || op->Done(); });
}

bool Completed(const FirebaseOp& op) {
  return op && op->Completed();
}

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

std::optional<long long> Decimal(std::string_view part) {
  long long value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (error != std::errc() || end != part.data() + part.size() || part.empty()) return std::nullopt;
  return value;
}

}  // namespace

engine::Handle<DBHelper> DBHelper::inst;

DBHelper::DBHelper() = default;
DBHelper::~DBHelper() = default;

void DBHelper::OnCreated() {
  engine::ClaimPersistentSingleton(inst, *this);
}

void DBHelper::OnStart() {
  Database = Firebase_Manager::inst;
}

// ---- connection, version, sign-in kind ---------------------------------------------------

bool DBHelper::GetInternetState() {
  switch (platform::Device::Instance().Reachability()) {
    case platform::InternetReachability::NotReachable:
      internetState = InternetState::INTERNET_NOTREACHABLE;
      return false;
    case platform::InternetReachability::CarrierData:
      internetState = InternetState::INTERNET_DATA;
      return true;
    case platform::InternetReachability::LocalNetwork:
      internetState = InternetState::INTERNET_WIFI;
      return true;
  }
  return false;
}

void DBHelper::CheckInternetState(std::function<void()> success, std::function<void()> failed,
                                  bool loading) {
  LoadingPop* pop = LoadingPop::inst.Get();
  if (loading && pop) pop->WaitPop_On();
  auto answer = [success = std::move(success), failed = std::move(failed)](bool reached) {
    if (LoadingPop* p = LoadingPop::inst.Get()) p->WaitPop_Off();
    if (reached) {
      if (success) success();
    } else if (failed) {
      failed();
    }
  };
  if (platform::Device::Instance().Reachability() == platform::InternetReachability::NotReachable)
    return answer(false);
  if (!probe_)
    probe_ = std::make_unique<platform::HttpClient>(platform::HttpSystem::Of(world()).http());
  probe_->Send({"GET", OnlineSettings().web_api_base + "api/v1/"},
               [answer](const platform::HttpResponse& response) { answer(response.Ok()); });
}

void DBHelper::SaveLoginType(int type) {
  platform::Preferences::Instance().SetInt(kLoginTypeKey, type);
}

int DBHelper::LoadLoginType() {
  return platform::Preferences::Instance().GetInt(kLoginTypeKey, 0);
}

void DBHelper::ChageFireBaseLoginType(int type) {
  if (Firebase_Manager* database = Database.Get()) database->LoginType = type;
  SaveLoginType(type);
}

bool DBHelper::CheckVersion(std::string_view Server_Version, std::string_view Device_Version) {
  const auto server = SplitAtDots(Server_Version);
  const auto device = SplitAtDots(Device_Version);
  if (server.empty()) return true;
  for (size_t i = 0;; ++i) {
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
    if (i + 1 >= server.size()) return true;
  }
}

void DBHelper::SetLabel(std::string_view key) {
  if (LoginScene* scene = LoginScene::inst.Get()) scene->SetStateText(key);
}

void DBHelper::StopChain(std::string_view step) {
  engine::log::warn("the sign-in stopped at {}", step);
  chain_ = ChainState::kStopped;
  if (LoadingPop* pop = LoadingPop::inst.Get()) {
    pop->WaitPop_Off();
    if (engine::Object* panel = pop->InternetPanel.Get()) panel->SetActive(true);
  }
}

void DBHelper::AppCheck() {
  chain_ = ChainState::kRunning;
  StartRoutine(Cor_AppCheck());
}

engine::Routine DBHelper::Cor_AppCheck() {
  Firebase_Manager* database = Database.Get();
  if (!database) database = (Database = Firebase_Manager::inst).Get();
  if (!database) {
    StopChain("the database layer, which is missing");
    co_return;
  }
  FirebaseOp version = database->LoadStoreVersion();
  co_await Done(version);
  if (!CheckVersion(database->Server_AppVersion, Data_Manager::AOS_Version)) {
    chain_ = ChainState::kStopped;
    if (LoadingPop* pop = LoadingPop::inst.Get()) pop->VersionPop_On();
    co_return;
  }
  FirebaseOp state = database->LoadServerSate();
  co_await Done(state);
  if (database->Server_State == 0) {
    chain_ = ChainState::kStopped;
    if (LoadingPop* pop = LoadingPop::inst.Get()) pop->StatusPop_On(database->ServerNoticeMSG);
    co_return;
  }
  if (LoginScene* scene = LoginScene::inst.Get()) scene->LoginTypeCheck();
  if (chain_ == ChainState::kRunning && database->LoginType == 0) chain_ = ChainState::kChoosing;
}

void DBHelper::Load_ServerAppVersion() {
  if (Firebase_Manager* database = Database.Get())
    StartRoutine(Cor_WaitOnce(database->LoadStoreVersion()));
}

void DBHelper::Load_ServerState() {
  if (Firebase_Manager* database = Database.Get())
    StartRoutine(Cor_WaitOnce(database->LoadServerSate()));
}

void DBHelper::LoadLeagueData() {
  StartRoutine(Cor_LoadLeagueData());
}

void DBHelper::LoadStageRank() {
  if (Firebase_Manager* database = Database.Get())
    StartRoutine(Cor_WaitOnce(database->LoadStageRank()));
}

void DBHelper::SaveStageRankClearCount(int part, int stage) {
  if (Firebase_Manager* database = Database.Get()) database->SaveStageClearCount(part, stage);
}

void DBHelper::SaveStageRankChallengeCount(int part, int stage) {
  if (Firebase_Manager* database = Database.Get()) database->SaveStageChallengeCount(part, stage);
}

engine::Routine DBHelper::Cor_WaitOnce(FirebaseOp op) {
  co_await Done(op);
}

engine::Routine DBHelper::Cor_LoadLeagueData() {
  Firebase_Manager* database = Database.Get();
  if (!database) co_return;
  FirebaseOp state = database->LoadLeagueData();
  FirebaseOp info = database->SetLeagueInfo();
  co_await Done(state);
  co_await Done(info);
  if (!Completed(state) || !Completed(info))
    engine::log::warn("the league data could not be read; the league keeps what it had");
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
  co_await Done(op);
  if (!Completed(op)) co_return StopChain("the guest sign-in");
  StartRoutine(Cor_AfterSignIn(true));
}

void DBHelper::SignGoolePlayIn() {
  chain_ = ChainState::kRunning;
  SetLabel("Login_GooglePlayStart");
  Social_Manager* social = Social_Manager::inst.Get();
  if (!social) return SocialRefused();
  social->GoogleLogin();
}

void DBHelper::SignIn_After_Social() {
  SetLabel("Login_SocialLoad");
  StartRoutine(Cor_AfterSignIn(false));
}

void DBHelper::SocialRefused() {
  chain_ = ChainState::kRefused;
  if (LoadingPop* pop = LoadingPop::inst.Get()) pop->WaitPop_Off();
  if (LoginScene* scene = LoginScene::inst.Get()) scene->SocialRefused();
}

engine::Routine DBHelper::Cor_AfterSignIn(bool guest) {
  Firebase_Manager* database = Database.Get();
  if (!database) co_return StopChain("the existence check, without a database layer");
  SetLabel("Login_Check");
  FirebaseOp check = database->CheckUserInfoData();
  co_await Done(check);
  if (!Completed(check)) co_return StopChain("the existence check");
  const bool exists = database->CheckExistence;

  SetLabel("Login_KessrinCheck");
  FirebaseOp cards = database->LoadCommonData_TowerInfo();
  co_await Done(cards);
  if (!Completed(cards)) co_return StopChain("the card table");
  // The daily reward list and the notices only add to the lobby; without them it still works.
  FirebaseOp daily = database->LoadCommonData_DailyRewardList();
  co_await Done(daily);
  if (!Completed(daily)) engine::log::warn("the daily reward list could not be read");
  FirebaseOp notices = database->LoadCommonData_NoticeList();
  co_await Done(notices);
  if (!Completed(notices)) engine::log::warn("the notices could not be read");

  if (!exists) {
    SetLabel("Login_NewUser");
    // The game service's first league report loads the league for its players.
    if (guest) LoadLeagueData();
    StartRoutine(Cor_CreateUser());
  } else if (database->LoginType != 0) {
    SetLabel("Login_DataLoad");
    LoadUserInfo();
  } else {
    SetLabel("Login_OverlapLog");
    chain_ = ChainState::kDataExists;
    if (LoadingPop* pop = LoadingPop::inst.Get()) pop->DataExistencePop_On();
  }
}

void DBHelper::ExistenceUserLoad() {
  if (chain_ != ChainState::kDataExists) return;
  chain_ = ChainState::kRunning;
  if (LoadingPop* pop = LoadingPop::inst.Get()) pop->DataExistencePop_Off();
  SetLabel("Login_DataLoad");
  StartRoutine(Cor_LoadUserInfo());
}

// ---- the record --------------------------------------------------------------------------

engine::Routine DBHelper::Cor_CreateUser() {
  Firebase_Manager* database = Database.Get();
  Player_Manager* player = Player_Manager::inst.Get();
  if (!database || !player) co_return StopChain("the new record, without a profile");
  database->DisableEvent();
  player->SetDefaultInfo();
  FirebaseOp write = database->SaveUserData();
  co_await Done(write);
  if (!Completed(write)) co_return StopChain("writing the new record");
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
  FirebaseOp league_state = database->LoadLeagueData();
  FirebaseOp league_info = database->SetLeagueInfo();
  co_await Done(league_state);
  co_await Done(league_info);
  if (!Completed(league_state) || !Completed(league_info))
    engine::log::warn("the league data could not be read; the league keeps what it had");
  FirebaseOp load = database->LoadUserInfoData();
  co_await Done(load);
  if (!Completed(load) || !database->SnapShotCheck) co_return StopChain("loading the record");
  ChageFireBaseLoginType(database->LoginType);
  co_await engine::NextFrame();
  if (player->NewStageState) {
    FirebaseOp layout = database->SaveNewStage();
    co_await Done(layout);
  }
  database->SaveEtc();
  co_await engine::NextFrame();
  ChangeSceneByTutorial();
}

void DBHelper::ChangeSceneByTutorial() {
  const Player_Manager* player = Player_Manager::inst.Get();
  const bool tutorial_done = (player && player->Tutorial) ||
                             platform::Preferences::Instance().GetBool(kTutorialPlayKey, false);
  chain_ = ChainState::kEntered;
  if (LoadingPop* pop = LoadingPop::inst.Get()) pop->WaitPop_Off();
  if (!tutorial_done && world().SceneCount() > kTutorialScene) {
    entered_scene_ = kTutorialScene;
    world().LoadSceneAsync(kTutorialScene);
    return;
  }
  if (!tutorial_done) engine::log::info("this build has no tutorial yet; on to the lobby");
  entered_scene_ = kLobbyScene;
  if (LoadingPop* pop = LoadingPop::inst.Get()) pop->ChangeScene(kLobbyScene);
}
