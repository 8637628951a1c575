// The start-up chain on the real title scene against the real server: the choice, a new guest
// and the same guest after a restart, the game service's identity, its refusal, a failed
// step, the operator's update and maintenance popups, and the lobby's account link.

#include <sys/mount.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/scenes/SceneList.h"
#include "data/Player_Manager.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "lobby/account/LinkChoice_Pop.h"
#include "lobby/title/LoginScene.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineSettings.h"
#include "online/Social_Manager.h"
#include "online/Storage_Trouble.h"
#include "platform/HttpSystem.h"
#include "platform/HttpTestServer.h"
#include "platform/MisbehavingServer.h"
#include "platform/Preferences.h"
#include "server/DeviceIdentity.h"
#include "server/Operator.h"
#include "server/Store.h"

namespace {

using Chain = DBHelper::ChainState;

// The storage popup's message of that kind for that folder, in the language shown.
std::string StorageMessage(std::string_view key, const std::filesystem::path& folder) {
  return engine::Format(LanguageManager::Instance()->translate(key), folder.string());
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& contents) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
}

bool Shown(const engine::Handle<engine::Object>& object) {
  const engine::Object* o = object.Get();
  return o && o->ActiveInHierarchy();
}

engine::Object* FindNamed(engine::Object& root, std::string_view name) {
  if (root.Name() == name) return &root;
  for (engine::Object* child : root.Children())
    if (engine::Object* found = FindNamed(*child, name)) return found;
  return nullptr;
}

void Press(engine::Object& root, const char* name) {
  engine::Object* found = FindNamed(root, name);
  ASSERT_TRUE(found) << name;
  auto* button = found->GetComponent<engine::Button>();
  ASSERT_TRUE(button && button->on_click) << name;
  button->on_click();
}

class SignInChain : public ::testing::Test {
 protected:
  SignInChain() : preferences(server.Folder() / "client" / "preferences.json") {
    SetOnlineSettings(platform::Settings{}.Resolved(server.Base()), server.Folder() / "client");
    platform::Preferences::Install(&preferences);
    Social_Manager::game_service = [this](std::string* error) -> std::optional<std::string> {
      if (refuse_service) {
        *error = "refused";
        return std::nullopt;
      }
      auto identity = server::DeviceIdentity::LoadOrCreate(server.Folder() / "client", error);
      if (!identity) return std::nullopt;
      return identity->IssueToken(std::chrono::duration_cast<std::chrono::seconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count());
    };
    Start();
  }
  ~SignInChain() override {
    world.reset();
    SetStartTrouble(std::nullopt);
    SetOwnServerFolder({});
    Firebase_Manager::receivers = {};
    Social_Manager::game_service = nullptr;
    platform::Preferences::Install(nullptr);
  }

  // A run of the game: a new world on the title, the same data folder and preferences.
  void Start() {
    world.reset();
    Firebase_Manager::receivers = {};
    world = std::make_unique<engine::World>(clock);
    world->SetErrorHandler([](const std::string& message) { ADD_FAILURE() << message; });
    world->SetSceneList(GameScenes({}));
    world->LoadScene(kTitleScene);
  }
  // Frames of 1/60 s, the network in real time, until `done` holds; false after `seconds`.
  bool Run(const std::function<bool()>& done, double seconds = 10.0) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
      if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(seconds))
        return false;
      platform::HttpSystem::Of(*world).http().WaitForActivity(0.002);
      clock.Advance(1.0 / 60);
      world->Tick(1.0 / 60);
    }
    return true;
  }
  DBHelper& Helper() { return *DBHelper::inst; }
  bool ChainIs(Chain state) { return DBHelper::inst && DBHelper::inst->Chain() == state; }
  bool Choosing() {
    return ChainIs(Chain::kChoosing) && LoginScene::inst && Shown(LoginScene::inst->Sigin_Select);
  }
  void Operator(const std::function<void(server::Store&)>& change) {
    std::string error;
    auto store = server::Store::Open(server.Folder() / "server" / "morvandel.db", &error);
    ASSERT_TRUE(store) << error;
    change(*store);
  }
  engine::Object& TitleRoot() { return *LoginScene::inst->Sigin_Select->Parent(); }
  // A guest's first run into the game, its writes all stored: the account's id.
  std::string FirstGuestRun() {
    preferences.SetInt("LoginType", 1);
    Start();
    EXPECT_TRUE(Run([&] { return ChainIs(Chain::kEntered); }));
    EXPECT_TRUE(Run([&] { return Firebase_Manager::inst->PendingRequests() == 0; }));
    EXPECT_TRUE(Firebase_Manager::inst->FlushSessionFile());
    return Player_Manager::inst->UserID.Uid;
  }

  HttpTestServer server;
  engine::ManualClock clock;
  platform::Preferences preferences;
  std::unique_ptr<engine::World> world;
  bool refuse_service = false;
};

TEST(CheckVersion, ComparesPartByPartAsNumbers) {
  const struct {
    const char *server, *device;
    bool ok;
  } kCases[] = {{"1.0.13", "1.0.13", true},  {"1.0.14", "1.0.13", false}, {"1.1", "1.0.13", false},
                {"1.0", "1.0.13", true},     {"1.0.13", "1.0", false},    {"1.0.9", "1.0.13", true},
                {"10.0.0", "1.0.13", false}, {"", "1.0.13", true},        {"1.x.0", "1.0.13", true},
                {"1.0.13", "", false}};
  for (const auto& c : kCases)
    EXPECT_EQ(DBHelper::CheckVersion(c.server, c.device), c.ok) << c.server << " vs " << c.device;
}

TEST_F(SignInChain, ANewGuestChoosesIsWarnedAndFindsTheSameRecordAfterARestart) {
  ASSERT_TRUE(Run([&] { return Choosing(); }));
  EXPECT_EQ(preferences.GetInt("LoginType", -1), 0);

  // Backing out of the warning keeps the choice open and stores nothing.
  Press(TitleRoot(), "GuestButton");
  EXPECT_TRUE(Shown(LoginScene::inst->GuestWarring_Pop));
  LoginScene::inst->GuestWarringPop_Off();
  ASSERT_TRUE(Run([&] { return !Shown(LoginScene::inst->GuestWarring_Pop); }));
  EXPECT_EQ(preferences.GetInt("LoginType"), 0);
  EXPECT_TRUE(Shown(LoginScene::inst->Sigin_Select));

  LoginScene::inst->GuestWarringPop_On();
  LoginScene::inst->GuestWarringPop_Enter();
  EXPECT_EQ(preferences.GetInt("LoginType"), 1);  // before any network work
  ASSERT_TRUE(Run([&] { return ChainIs(Chain::kEntered); }));
  EXPECT_EQ(Helper().EnteredScene(), kTutorialScene);  // a new player starts with the lesson
  const std::string uid = Player_Manager::inst->UserID.Uid;
  ASSERT_FALSE(uid.empty());
  EXPECT_TRUE(Firebase_Manager::inst->CheckExistence == false);  // it was a new record
  // The own last-login write starts the listeners, and their first report is no duplicate.
  ASSERT_TRUE(Run([&] { return Firebase_Manager::inst->CheckLastTime; }));
  EXPECT_FALSE(Shown(LoadingPop::inst->Overlap_Pop));

  // The running game saves what the profile changes through the facade it was built with.
  Player_Manager::inst->AddGold(250);
  const int gold = Player_Manager::inst->Gold;
  ASSERT_TRUE(Run([&] { return Firebase_Manager::inst->PendingRequests() == 0; }));

  Start();
  ASSERT_TRUE(Run([&] { return ChainIs(Chain::kEntered); }));
  EXPECT_EQ(Player_Manager::inst->UserID.Uid, uid);
  EXPECT_EQ(Player_Manager::inst->Gold, gold);
  EXPECT_TRUE(Firebase_Manager::inst->CheckExistence);
  EXPECT_TRUE(Firebase_Manager::inst->SnapShotCheck);  // loaded, not made anew
}

TEST_F(SignInChain, TheGameServiceFindsItsAccountAgainAndARefusalLeavesTheGuestAsTheyWere) {
  ASSERT_TRUE(Run([&] { return Choosing(); }));
  Press(TitleRoot(), "googleLoginButton");
  EXPECT_EQ(preferences.GetInt("LoginType"), 0);  // stored only once the sign-in holds
  ASSERT_TRUE(Run([&] { return ChainIs(Chain::kEntered); }));
  EXPECT_EQ(preferences.GetInt("LoginType"), 2);
  const std::string uid = Player_Manager::inst->UserID.Uid;
  ASSERT_FALSE(uid.empty());

  Start();
  ASSERT_TRUE(Run([&] { return ChainIs(Chain::kEntered); }));
  EXPECT_EQ(Player_Manager::inst->UserID.Uid, uid);
  EXPECT_TRUE(Firebase_Manager::inst->SnapShotCheck);

  // A guest who tries the service and is refused stays a guest, and may choose again.
  preferences.SetInt("LoginType", 1);
  refuse_service = true;
  Start();
  ASSERT_TRUE(Run([&] { return ChainIs(Chain::kEntered); }));
  LoadingPop::inst->WaitPop_On();
  Firebase_Manager::inst->LoginType = 2;
  Helper().SignGoolePlayIn();
  EXPECT_TRUE(ChainIs(Chain::kRefused));
  EXPECT_EQ(preferences.GetInt("LoginType"), 1);
  EXPECT_EQ(Firebase_Manager::inst->LoginType, 1);
  EXPECT_FALSE(Shown(LoadingPop::inst->Waitting_Pop));
}

TEST_F(SignInChain, ARefusalOnTheTitleOpensTheChoiceAgain) {
  refuse_service = true;
  ASSERT_TRUE(Run([&] { return Choosing(); }));
  LoginScene::inst->GoogleLogin();
  EXPECT_TRUE(ChainIs(Chain::kRefused));
  EXPECT_TRUE(Shown(LoginScene::inst->Sigin_Select));
  EXPECT_EQ(preferences.GetInt("LoginType"), 0);
}

TEST_F(SignInChain, AFailedSignInStopsWithTheConnectionPopupAndWritesNothing) {
  ASSERT_TRUE(Run([&] { return Choosing(); }));
  server.Stop();
  LoginScene::inst->GuestWarringPop_Enter();
  ASSERT_TRUE(Run([&] { return ChainIs(Chain::kStopped); }));
  EXPECT_TRUE(Shown(LoadingPop::inst->InternetPanel));
  EXPECT_TRUE(Player_Manager::inst->UserID.Uid.empty());
  EXPECT_EQ(Helper().EnteredScene(), -1);
}

TEST_F(SignInChain, TheOperatorsUpdateAndMaintenanceStopTheChain) {
  Operator([](server::Store& store) { ASSERT_EQ(SetServerVersion(store, "1.0.14").status, 200); });
  ASSERT_TRUE(Run([&] { return ChainIs(Chain::kStopped); }));
  EXPECT_TRUE(Shown(LoadingPop::inst->Version_Pop));
  EXPECT_FALSE(Shown(LoadingPop::inst->Status_Pop));

  Operator([](server::Store& store) {
    ASSERT_EQ(SetServerVersion(store, "1.0").status, 200);
    ASSERT_EQ(SetServerState(store, 0, "back at six").status, 200);
  });
  Start();
  ASSERT_TRUE(Run([&] { return ChainIs(Chain::kStopped); }));
  EXPECT_FALSE(Shown(LoadingPop::inst->Version_Pop));
  EXPECT_TRUE(Shown(LoadingPop::inst->Status_Pop));
  EXPECT_EQ(LoadingPop::inst->Tx_Status.text, "back at six");
  EXPECT_FALSE(Shown(LoginScene::inst->Sigin_Select));

  // Closed, the maintenance popup starts the title over, which finds the game open again.
  Operator([](server::Store& store) { ASSERT_EQ(SetServerState(store, 1, "").status, 200); });
  engine::Object* close = FindNamed(*LoadingPop::inst->Status_Pop, "Close");
  ASSERT_TRUE(close && close->GetComponent<engine::Button>());
  close->GetComponent<engine::Button>()->on_click();
  ASSERT_TRUE(Run([&] { return Choosing(); }, 20.0));
  EXPECT_FALSE(Shown(LoadingPop::inst->Status_Pop));
}

TEST_F(SignInChain, AServerStateThatCannotBeReadStopsWithTheConnectionPopupNotMaintenance) {
  // A lost or unreadable answer leaves the state unknown; that is not "closed". Nor is a state
  // too large for a number the game holds.
  for (const nlohmann::json& state :
       {nlohmann::json("open"), nlohmann::json{{"Status", 1.25e10}}}) {
    Operator([&](server::Store& store) {
      store.Run([&](server::Txn& txn) {
        txn.Put(server::Instance::State, {"State"}, state);
        return server::Outcome{};
      });
    });
    Start();
    ASSERT_TRUE(Run([&] { return ChainIs(Chain::kStopped); })) << state;
    EXPECT_TRUE(Shown(LoadingPop::inst->InternetPanel)) << state;
    EXPECT_FALSE(Shown(LoadingPop::inst->Status_Pop)) << state;
  }
}

// ---- a damaged sign-in, a server that fails, a disk that is full ---------------------------

TEST_F(SignInChain, ADamagedSignInKeepsTheAccountItsTokenStillProves) {
  const std::string uid = FirstGuestRun();
  ASSERT_FALSE(uid.empty());
  Player_Manager::inst->AddGold(250);
  const int gold = Player_Manager::inst->Gold;
  ASSERT_TRUE(Run([&] { return Firebase_Manager::inst->PendingRequests() == 0; }));
  const auto file = Firebase_Manager::SessionFile();
  const std::string token = nlohmann::json::parse(ReadFile(file))["token"];

  // A broken uid that makes the file unreadable, and one that names another account.
  const std::string unreadable =
      "{\"uid\":\"" + uid.substr(0, 4) + "\x01\xff, \"token\": \"" + token + "\"}";
  for (const std::string& damaged :
       {unreadable, nlohmann::json{{"uid", "someone-else"}, {"token", token}}.dump()}) {
    WriteFile(file, damaged);
    Start();
    ASSERT_TRUE(Run([&] { return ChainIs(Chain::kEntered); })) << damaged;
    EXPECT_EQ(Player_Manager::inst->UserID.Uid, uid);
    EXPECT_EQ(Player_Manager::inst->Gold, gold);
    ASSERT_TRUE(Firebase_Manager::inst->FlushSessionFile());
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file), nullptr, false).value("uid", ""), uid);
  }
  EXPECT_EQ(ReadFile(Firebase_Manager::SetAsideSessionFile()), unreadable);
}

TEST_F(SignInChain, ASignInThatNamesNoAccountIsSetAsideAndANewOneWaitsForThePlayer) {
  const std::string uid = FirstGuestRun();
  const auto file = Firebase_Manager::SessionFile();
  const auto token = nlohmann::json::parse(ReadFile(file))["token"].get<std::string>();
  const std::string refused = nlohmann::json{{"uid", uid}, {"token", "x" + token}}.dump();
  for (const std::string& unusable : {std::string("{\"uid\":\"") + uid + "\",\"tok\x01", refused}) {
    WriteFile(file, unusable);
    Start();
    ASSERT_TRUE(Run([&] { return ChainIs(Chain::kAsking); })) << unusable;
    EXPECT_TRUE(Shown(LoadingPop::inst->SignInDamaged_Pop));
    EXPECT_FALSE(Shown(LoadingPop::inst->InternetPanel));
    EXPECT_NE(LoadingPop::inst->Tx_SignInDamaged.text.find(
                  Firebase_Manager::SetAsideSessionFile().string()),
              std::string::npos);
    EXPECT_TRUE(Player_Manager::inst->UserID.Uid.empty());
    EXPECT_EQ(ReadFile(file), unusable);  // nothing is overwritten before the player says
    EXPECT_EQ(ReadFile(Firebase_Manager::SetAsideSessionFile()), unusable);
  }

  Press(*LoadingPop::inst->SignInDamaged_Pop, "SignInDamaged_New");
  ASSERT_TRUE(Run([&] { return ChainIs(Chain::kEntered); }));
  const std::string fresh = Player_Manager::inst->UserID.Uid;
  EXPECT_FALSE(fresh.empty());
  EXPECT_NE(fresh, uid);
  EXPECT_FALSE(Shown(LoadingPop::inst->SignInDamaged_Pop));
  ASSERT_TRUE(Firebase_Manager::inst->FlushSessionFile());
  EXPECT_EQ(nlohmann::json::parse(ReadFile(file)).value("uid", ""), fresh);
  EXPECT_EQ(ReadFile(Firebase_Manager::SetAsideSessionFile()), refused);
}

TEST_F(SignInChain, AServerThatNeverAnswersEndsInTheConnectionPopup) {
  MisbehavingServer silent(MisbehavingServer::Manner::kSilent);
  SetOnlineSettings(platform::Settings{}.Resolved(silent.Base()), server.Folder() / "client");
  Start();
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(Run([&] { return Shown(LoadingPop::inst->InternetPanel); },
                  platform::HttpRequest::kAnswerSeconds + 10.0));
  EXPECT_GE(std::chrono::steady_clock::now() - start,
            std::chrono::duration<double>(platform::HttpRequest::kAnswerSeconds - 1.0));
}

TEST_F(SignInChain, AnAnswerWithoutEndIsCutOffAndEndsInTheConnectionPopup) {
  MisbehavingServer endless(MisbehavingServer::Manner::kEndless);
  SetOnlineSettings(platform::Settings{}.Resolved(endless.Base()), server.Folder() / "client");
  Start();
  ASSERT_TRUE(Run([&] { return Shown(LoadingPop::inst->InternetPanel); }));
  // The game stopped reading at its bound; beyond it went only what the sockets' buffers held.
  EXPECT_LT(endless.Sent(), platform::HttpRequest::kMaxReplyBytes * 4);
}

TEST_F(SignInChain, ADamagedOrEmptyDatabaseIsRefusedAtStartAndThePopupSaysSo) {
  FirstGuestRun();
  world.reset();
  server.Stop();
  const auto folder = server.Folder() / "server";
  const auto database = folder / "morvandel.db";
  const std::string stored = ReadFile(database);
  ASSERT_GT(stored.size(), 3u * 4096u);
  std::string damaged = stored;
  // Every page after the first two is overwritten: the tables' pages are gone.
  std::fill(damaged.begin() + 2 * 4096, damaged.end(), '\x5a');
  for (const std::string& contents : {damaged, std::string()}) {
    WriteFile(database, contents);
    server::ServerOptions options;
    options.data_dir = folder;
    std::string reason;
    EXPECT_FALSE(server::Server::Start(options, &reason));
    EXPECT_EQ(reason.rfind("the database file is damaged", 0), 0u) << reason;
    EXPECT_EQ(ReadFile(database), contents);  // refused, not made anew

    // As the game does when its own server does not start: the title says why.
    SetOwnServerFolder(folder);
    SetStartTrouble(Storage_Trouble::AtStart(reason));
    Start();
    ASSERT_TRUE(Run([&] { return Shown(LoadingPop::inst->Storage_Pop); }));
    EXPECT_FALSE(Shown(LoadingPop::inst->InternetPanel));
    EXPECT_EQ(LoadingPop::inst->Tx_Storage.text, StorageMessage("Storage_Damaged_Msg", folder));
  }
}

TEST_F(SignInChain, AStoredRecordThatIsNoObjectIsNotALostConnection) {
  const std::string uid = FirstGuestRun();
  Operator([&](server::Store& store) {
    store.Run([&](server::Txn& txn) {
      txn.Put(server::Instance::User, {"User_Info", uid}, 5);
      return server::Outcome{};
    });
  });
  SetOwnServerFolder(server.Folder() / "server");
  Start();
  ASSERT_TRUE(Run([&] { return ChainIs(Chain::kStopped); }));
  EXPECT_TRUE(Shown(LoadingPop::inst->Storage_Pop));
  EXPECT_FALSE(Shown(LoadingPop::inst->InternetPanel));
  EXPECT_EQ(LoadingPop::inst->Tx_Storage.text,
            StorageMessage("Storage_Damaged_Msg", server.Folder() / "server"));
}

// A small disk of its own under the server's folder, filled up while the game plays. Needs the
// right to mount (root, as CI runs); skipped elsewhere.
TEST_F(SignInChain, AFullDiskIsToldToThePlayerWithTheFolder) {
  FirstGuestRun();
  world.reset();
  server.Stop();
  const auto folder = server.Folder() / "server";
  const auto moved = server.Folder() / "server-files";
  std::filesystem::rename(folder, moved);
  std::filesystem::create_directories(folder);
  if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16m") != 0) {
    std::filesystem::remove(folder);
    std::filesystem::rename(moved, folder);
    GTEST_SKIP() << "a small disk cannot be mounted here: " << std::strerror(errno);
  }
  struct Unmount {
    std::filesystem::path at;
    ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
  } unmount{folder};
  for (const auto& entry : std::filesystem::directory_iterator(moved))
    std::filesystem::copy(entry.path(), folder / entry.path().filename());
  server.Start();
  SetOwnServerFolder(folder);
  Start();
  ASSERT_TRUE(Run([&] { return ChainIs(Chain::kEntered); }));
  ASSERT_TRUE(Run([&] { return Firebase_Manager::inst->PendingRequests() == 0; }));

  // Whatever room is left goes to another file.
  {
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(64 << 10, '\0');
    while (filler.write(block.data(), block.size())) {
    }
  }
  Player_Manager::inst->UserName = std::string(3000, 'm');  // more than a page's worth
  Player_Manager::inst->AddGold(250);
  DBHelper::inst->ChangeUserName();
  ASSERT_TRUE(Run([&] { return Shown(LoadingPop::inst->Storage_Pop); }));
  EXPECT_EQ(LoadingPop::inst->Tx_Storage.text, StorageMessage("Storage_Full_Msg", folder));

  // A first start on the full disk is refused with its reason and leaves no empty file, which
  // the next start would take for a lost one.
  std::string reason;
  EXPECT_FALSE(server::Store::Open(folder / "new.db", &reason));
  EXPECT_EQ(reason.rfind("the disk is full", 0), 0u) << reason;
  EXPECT_FALSE(std::filesystem::exists(folder / "new.db"));
  world.reset();
  server.Stop();
}

// A guest in the lobby who links the account to the game service, pressing as a player does.
class AccountLink : public SignInChain {
 protected:
  AccountLink() { preferences.SetBool("TutorialPlay", true); }

  // The lobby of this run, started and past its connection check.
  bool InLobby() {
    return ChainIs(Chain::kEntered) && Main_Manager::inst && world->ActiveScene() == kLobbyScene;
  }
  void EnterAsGuest() {
    ASSERT_TRUE(Run([&] { return Choosing(); }));
    LoginScene::inst->GuestWarringPop_On();
    LoginScene::inst->GuestWarringPop_Enter();
    ASSERT_TRUE(Run([&] { return InLobby(); }, 20.0));
  }
  // Gold, dia, keys and stars as the lobby saves them.
  void Progress(int gold, int dia, int keys, int stars) {
    Player_Manager& player = *Player_Manager::inst;
    player.AddGold(gold - player.Gold);
    player.AddDia(dia - player.Dia);
    Helper().SaveAddBoxKey(0, keys - player.GetTotalBoxKey(), {});
    Helper().SaveStageState(0, 0, stars);
    ASSERT_TRUE(Run([&] { return Firebase_Manager::inst->PendingRequests() == 0; }));
  }
  void ExpectProgress(int gold, int dia, int keys, int stars) {
    Player_Manager& player = *Player_Manager::inst;
    EXPECT_EQ(player.Gold, gold);
    EXPECT_EQ(player.Dia, dia);
    EXPECT_EQ(player.GetTotalBoxKey(), keys);
    EXPECT_EQ(player.Get_TotalStar(), stars);
  }
  engine::Object& Canvas() {
    return *Main_Manager::inst->PopUp_List[lobby_popup::kSocialWarring]->Parent();
  }
  // The settings page's link, then the warning's confirm.
  void PressLink() {
    Main_Manager::inst->Social_Warring_Pop_On();
    Press(*Main_Manager::inst->PopUp_List[lobby_popup::kSocialWarring], "Link_Button");
  }
  // The lobby that the link's chain loads anew.
  bool LobbyAgain(const engine::Handle<Main_Manager>& before) { return !before && InLobby(); }
  // The game service's own account with 777 gold, played on this device first; then a new
  // guest on the same device with 1,040 gold, in the lobby.
  void ServiceAccountThenGuest() {
    ASSERT_TRUE(Run([&] { return Choosing(); }));
    Press(TitleRoot(), "googleLoginButton");
    ASSERT_TRUE(Run([&] { return InLobby(); }, 20.0));
    service_uid = Player_Manager::inst->UserID.Uid;
    Progress(777, 9, 1, 1);
    preferences.SetInt("LoginType", 1);
    ASSERT_TRUE(Firebase_Manager::inst->FlushSessionFile());
    std::filesystem::remove(Firebase_Manager::SessionFile());
    Start();
    ASSERT_TRUE(Run([&] { return InLobby(); }, 20.0));
    guest_uid = Player_Manager::inst->UserID.Uid;
    ASSERT_NE(guest_uid, service_uid);
    Progress(1040, 50, 4, 2);
  }
  // The link, its question, the answer by the button named, and the lobby loaded anew.
  void LinkAndKeep(const char* button) {
    PressLink();
    ASSERT_TRUE(Run(
        [&] { return ChainIs(Chain::kLinkChoice) && Question() && Shown(Question()->object()); }));
    const engine::Handle<Main_Manager> lobby = Main_Manager::inst;
    Press(Question()->object(), button);
    ASSERT_TRUE(Run([&] { return LobbyAgain(lobby); }, 20.0));
  }
  LinkChoice_Pop* Question() {
    engine::Object* pop = FindNamed(Canvas(), "LinkChoice_Pop");
    return pop ? pop->GetComponent<LinkChoice_Pop>() : nullptr;
  }

  std::string service_uid, guest_uid;
};

TEST_F(AccountLink, TheGuestsOwnRecordBecomesTheLinkedAccountsOnTheSameUid) {
  EnterAsGuest();
  const std::string uid = Player_Manager::inst->UserID.Uid;
  Progress(1040, 50, 4, 2);

  const engine::Handle<Main_Manager> lobby = Main_Manager::inst;
  PressLink();
  ASSERT_TRUE(Run([&] { return LobbyAgain(lobby); }, 20.0));
  EXPECT_EQ(Player_Manager::inst->UserID.Uid, uid);
  ExpectProgress(1040, 50, 4, 2);
  EXPECT_EQ(preferences.GetInt("LoginType"), 2);
  // The link's spinner goes with the lobby's start.
  EXPECT_TRUE(Run([&] { return !Shown(LoadingPop::inst->Waitting_Pop); }));

  // The next start signs in with the game service and finds the same record.
  Start();
  ASSERT_TRUE(Run([&] { return InLobby(); }, 20.0));
  EXPECT_EQ(Player_Manager::inst->UserID.Uid, uid);
  ExpectProgress(1040, 50, 4, 2);
}

TEST_F(AccountLink, AServiceAccountWithARecordAsksWhichToKeepAndLosesNeitherUnasked) {
  ServiceAccountThenGuest();

  PressLink();
  ASSERT_TRUE(Run([&] { return ChainIs(Chain::kLinkChoice); }));
  LinkChoice_Pop* question = Question();
  ASSERT_TRUE(question);
  ASSERT_TRUE(Run([&] { return Shown(question->object()); }));
  EXPECT_FALSE(Shown(LoadingPop::inst->Waitting_Pop));
  EXPECT_EQ(question->sides[0].Tx_Gold->GetText(), "1,040");
  EXPECT_EQ(question->sides[0].Tx_Stars->GetText(), "2");
  EXPECT_EQ(question->sides[1].Tx_Gold->GetText(), "777");
  EXPECT_EQ(question->sides[1].Tx_Keys->GetText(), "1");

  // Closing the question links nothing: still the guest, and still a guest at the next start.
  Press(question->object(), "Close");
  EXPECT_TRUE(ChainIs(Chain::kRefused));
  EXPECT_EQ(preferences.GetInt("LoginType"), 1);
  EXPECT_EQ(Player_Manager::inst->UserID.Uid, guest_uid);
  ASSERT_TRUE(Run([&] { return !Shown(question->object()); }));

  // Asked again, the player keeps this device's progress.
  LinkAndKeep("Keep_Device");
  EXPECT_EQ(Player_Manager::inst->UserID.Uid, guest_uid);
  ExpectProgress(1040, 50, 4, 2);

  Start();
  ASSERT_TRUE(Run([&] { return InLobby(); }, 20.0));
  EXPECT_EQ(Player_Manager::inst->UserID.Uid, guest_uid);
  ExpectProgress(1040, 50, 4, 2);
}

TEST_F(AccountLink, KeepingTheServiceAccountLoadsItsRecord) {
  ServiceAccountThenGuest();

  LinkAndKeep("Keep_Service");
  EXPECT_EQ(Player_Manager::inst->UserID.Uid, service_uid);
  ExpectProgress(777, 9, 1, 1);
}

}  // namespace
