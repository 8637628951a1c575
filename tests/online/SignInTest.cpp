// The start-up chain on the real title scene against the real server: the choice, a new guest
// and the same guest after a restart, the game service's identity, its refusal, a failed
// step, the operator's update and maintenance popups, and the lobby's account link.

#include <chrono>
#include <memory>

#include "app/scenes/SceneList.h"
#include "data/Player_Manager.h"
#include "engine/ui/Button.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "lobby/account/LinkChoice_Pop.h"
#include "lobby/title/LoginScene.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineSettings.h"
#include "online/Social_Manager.h"
#include "platform/HttpSystem.h"
#include "platform/HttpTestServer.h"
#include "platform/Preferences.h"
#include "server/DeviceIdentity.h"
#include "server/Operator.h"
#include "server/Store.h"

namespace {

using Chain = DBHelper::ChainState;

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
  // A lost or unreadable answer leaves the state unknown; that is not "closed".
  Operator([](server::Store& store) {
    store.Run([](server::Txn& txn) {
      txn.Put(server::Instance::State, {"State"}, "open");
      return server::Outcome{};
    });
  });
  ASSERT_TRUE(Run([&] { return ChainIs(Chain::kStopped); }));
  EXPECT_TRUE(Shown(LoadingPop::inst->InternetPanel));
  EXPECT_FALSE(Shown(LoadingPop::inst->Status_Pop));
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
  PressLink();
  ASSERT_TRUE(Run([&] { return ChainIs(Chain::kLinkChoice) && Shown(question->object()); }));
  const engine::Handle<Main_Manager> lobby = Main_Manager::inst;
  Press(question->object(), "Keep_Device");
  ASSERT_TRUE(Run([&] { return LobbyAgain(lobby); }, 20.0));
  EXPECT_EQ(Player_Manager::inst->UserID.Uid, guest_uid);
  ExpectProgress(1040, 50, 4, 2);

  Start();
  ASSERT_TRUE(Run([&] { return InLobby(); }, 20.0));
  EXPECT_EQ(Player_Manager::inst->UserID.Uid, guest_uid);
  ExpectProgress(1040, 50, 4, 2);
}

TEST_F(AccountLink, KeepingTheServiceAccountLoadsItsRecord) {
  ServiceAccountThenGuest();

  PressLink();
  ASSERT_TRUE(Run([&] { return ChainIs(Chain::kLinkChoice) && Shown(Question()->object()); }));
  const engine::Handle<Main_Manager> lobby = Main_Manager::inst;
  Press(Question()->object(), "Keep_Service");
  ASSERT_TRUE(Run([&] { return LobbyAgain(lobby); }, 20.0));
  EXPECT_EQ(Player_Manager::inst->UserID.Uid, service_uid);
  ExpectProgress(777, 9, 1, 1);
}

}  // namespace
