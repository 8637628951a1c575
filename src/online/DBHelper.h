#pragma once
// The game's save and load facade: screens ask it to store a changed part of the profile, to
// read shared data, or whether the server can be reached, and the start-up chain that signs the
// player in and brings their record into the profile. Its routines run on its own persistent
// object, so a save goes on after the screen that asked for it is gone.

#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "core/Product_Type.h"
#include "data/Profile_Saves.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "online/Account_Link.h"
#include "online/FirebaseStatus.h"
#include "online/Storage_Trouble.h"

namespace platform {
class HttpClient;
}

class Firebase_Manager;

enum class InternetState { INTERNET_NOTREACHABLE = 0, INTERNET_DATA = 1, INTERNET_WIFI = 2 };

class DBHelper final : public Profile_Saves {
 public:
  using Action = std::function<void()>;

  static engine::Handle<DBHelper> inst;

  // The database wait of every routine: over once all of `ops` have ended, whatever their
  // outcome. Each routine waits on the operations it issued itself, so another write's answer
  // cannot release it early. With no operations it ends at the next frame.
  static engine::detail::WaitAwaiter WaitUntuilFirebaseProcessDone(std::vector<FirebaseOp> ops);
  static engine::detail::WaitAwaiter WaitUntuilFirebaseProcessDone(FirebaseOp op) {
    return WaitUntuilFirebaseProcessDone(std::vector<FirebaseOp>{std::move(op)});
  }

  // Where a save's after step reaches screens this layer cannot see; unset hooks are skipped.
  struct Receivers {
    std::function<void()> stage_achive_saved;    // the lobby redraws its star-achievement panel
    std::function<void(int)> league_time_saved;  // the league's timer takes the stored time
  };
  static Receivers receivers;

  // The loading screen and the title, which this layer cannot see either: each fills its hooks
  // while it lives, and the chain and the saves skip an unset one.
  struct Screens {
    // Shown or hidden; a showing names the code that asked for it.
    std::function<void(bool, const std::source_location&)> wait_spinner;
    std::function<void()> connection_lost;                  // spinner off, the retry panel on
    std::function<void()> update_needed;                    // the server wants a newer build
    std::function<void(const std::string&)> server_closed;  // maintenance, with its notice
    std::function<void(bool)> stored_record_found;          // the load-it popup, on or off
    std::function<void(int)> change_scene;                  // through the loading screen
    std::function<int()> scene_changes;                     // changes the loading screen has begun
    std::function<void(std::string_view)> title_label;      // a text key for the title's line
    std::function<void()> choose_sign_in;                   // by the stored sign-in kind
    std::function<void()> social_refused;                   // the title offers the choice again
    // The kept guest sign-in cannot be used; the popup asks before a new account replaces it.
    std::function<void()> session_unusable;
    // The game's own server could not open the player's game at start.
    std::function<void(const Storage_Trouble&)> start_trouble;
    // The account link found a record on the game service's account: which one to keep.
    std::function<void(const Link_Conflict&)> link_choice;
  };
  static Screens screens;

  InternetState internetState = InternetState::INTERNET_WIFI;

  DBHelper();
  ~DBHelper() override;

  void OnCreated() override;
  void OnStart() override;

  // Connectivity: the server's web API answers. When the game's own server could not start,
  // neither action runs: the popup that says why takes their place. `loading` shows the wait
  // spinner meanwhile; the spinner is hidden when the answer comes, then `success` or `failed`
  // runs. Without network reachability `failed` runs at once, without a request. The spinner is
  // shown on behalf of `raiser`, the caller. An answer that comes after a scene change has begun
  // does nothing: the change took the spinner down, and the screen that asked is leaving or gone.
  void CheckInternetState(Action success, Action failed, bool loading,
                          std::source_location raiser = std::source_location::current());
  // Reachable or not by the device's network interfaces alone; sets `internetState`.
  bool GetInternetState();

  // Reads of shared data, issued at once; a routine that needs the result waits on the returned
  // operations.
  std::vector<FirebaseOp> LoadLeagueData();  // league state and season info, read together
  std::vector<FirebaseOp> LoadStageRank();
  std::vector<FirebaseOp> Load_ServerAppVersion();
  std::vector<FirebaseOp> LoadStoreVersion();
  std::vector<FirebaseOp> Load_ServerState();
  // The shared stage counters, raised by one; part and stage count from 0. Nothing waits.
  void SaveStageRankClearCount(int part, int stage);
  void SaveStageRankChallengeCount(int part, int stage);

  // ---- sign-in chain (DBHelper_SignIn.cpp) ----------------------------------------------

  // Preference keys of the chain.
  static constexpr const char* kLoginTypeKey = "LoginType";        // 0 none, 1 guest, 2 service
  static constexpr const char* kTutorialPlayKey = "TutorialPlay";  // finished on this device

  engine::Handle<Firebase_Manager> Database;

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
  // The platform game service: its identity token signs in to the database. The account link
  // from the lobby has stored the service's sign-in kind already and passes the kind stored
  // before it, which a refusal puts back (with the profile's link flag), so that the next start
  // signs in as this one did. A link of a signed-in guest gives the guest's own account the
  // service's identity, so the record and its progress stay the same; when the service's
  // account has a record of its own, the player is asked which to keep (LinkConflict).
  void SignGoolePlayIn(std::optional<int> kind_before_link = std::nullopt);
  // The service's account has a record too: the spinner goes and the question shows.
  void LinkConflict(const Link_Conflict& conflict);
  // The answer to that question: the link is made keeping that record, and the chain loads it.
  // `kAsk` (the question closed) leaves the guest as they were, as a refusal does.
  void KeepOnLink(LinkKeep keep);
  void SignIn_After_Social();
  // A known player's record into the profile, then the lobby.
  void LoadUserInfo();
  // The confirm of the saved-data-found popup.
  void ExistenceUserLoad();
  // The confirm of the unusable-sign-in popup: a new guest account, the old sign-in set aside.
  void NewGuestAccount();

  // Where the chain stands; for the title and for tests.
  enum class ChainState {
    kIdle,
    kRunning,
    kChoosing,    // the title shows the sign-in choice
    kDataExists,  // the saved-data-found popup waits for its confirm
    kStopped,     // a popup ended the chain (update, maintenance, connection, storage)
    kAsking,      // the unusable-sign-in popup waits for the player's word
    kRefused,     // the game service or its sign-in refused; the title offers the choice again
    kLinkChoice,  // the account link asks which record to keep
    kEntered,     // the scene change out of the title has started
  };
  ChainState Chain() const { return chain_; }
  // The scene the chain changed to; -1 before it did.
  int EnteredScene() const { return entered_scene_; }
  // The game service or its database sign-in refused the player: the title offers the choice
  // again, and a link from the lobby ends its spinner. "LoginType" goes back to what it was.
  void SocialRefused();

  // ---- saves of the profile ------------------------------------------------------------
  // Each sends its write before it returns and reports nothing to the caller. A write that
  // found no connection is kept and sent again in order; a callback runs once the write has
  // been stored or kept, and never when the server refused it.

  // Cards and decks.
  void SaveDeck(int tab, int idx) override;
  void SaveSelectDeck();
  void SaveCardAddCount(int idx, int count);  // adds the copies to the profile as it sends
  void Save_TutorialGetReward(const std::vector<int>& _indexList);

  // Currencies, keys and energy.
  void SaveUserGold() override;
  void SaveUserDia() override;
  void SaveUserSoulePiece() override;
  void SaveUserEnergy() override;
  void SaveEnergyRefreshCount(int index);
  void SaveEnergyRefreshTime(const std::string& time);
  void SaveEnergyTime(const std::string& time);
  // Writes the held count plus `amount` (never below 0) and adds the keys to the profile.
  void SaveAddBoxKey(int type, int amount, Action ac);
  // Grants parallel lists of rewards: gold, dia, keys, soul pieces and energy; other kinds are
  // skipped. Entries of `type` without a `count` are skipped too.
  void SaveVariousProduct(const std::vector<Product_Type>& type, const std::vector<int>& count,
                          Action ac);

  // Gold and dia statistics; `count` is the signed amount asked for.
  void SaveCollectionGold(int count) override;
  void SaveCollectionDia(int count) override;
  // The daily roll: the current counters become the previous period's.
  void SaveRefreshCollection();

  // Stages and stars.
  void SaveUserWorld();
  void SaveNewStage();
  void SaveStageState(int part, int stage, int star);  // stores the star and the new total
  void SaveStarAchive(int part, int idx);

  // Daily shop and daily missions.
  void SaveDayilyShopItem();  // all six slots
  void SaveDayilyBuyItem(int idx);
  void SaveDayilyShopTime(const std::string& time);
  void SaveDayilyShopRefreshTime(const std::string& time);
  void SaveDayilyMission(int idx);
  void SaveDayilyMission_Reward(int idx);
  void SaveDayilyMission_Count(int idx);
  // Routines that callers may also start themselves on this object.
  engine::Routine Cor_SaveDayilyBuyItem(int idx);
  engine::Routine Cor_SaveDayilyShopItem();
  engine::Routine Cor_SaveDayilyMission(int idx);
  engine::Routine Cor_SaveDayilyMissionTime();  // stamps the server clock's now first

  // Emergency call, packages and purchases.
  void SaveEmergency();
  void SavePurchaseCount() override;
  void SavePackage_Beginner();
  void SavePackage_IndividaulPack();
  void SavePackage_SpecialPack();
  void Save_Vip();
  void Save_VVIP();

  // League time-lab.
  void Save_LeagueTimelabInfo() override;
  // The claim of a season reward; after a new season's reset it stores the reset with it.
  void SaveSeasonReward(int tier, bool state);
  void SaveLeagueTimelabSelectMap(bool open, int idx);
  void SaveLeagueTimelabPlayState(bool state, Action ac);
  void SaveLeagueTimelabCheckReward(const std::vector<bool>& state) override;
  void SaveLeagueTimerlabCheckReward_toLocal();
  void SaveLeagueTimelabCheckReward_One(int idx, bool state);
  void SaveLeagueTimelabCurrentTime(int time) override { SaveLeagueTimelabCurrentTime(time, {}); }
  void SaveLeagueTimelabCurrentTime(int time, Action suc);

  // Tutorial and account.
  void Save_Tutorial() override;
  // Writes the new name, then renames the ranking entry once the write has been sent.
  void ChangeUserName(std::function<void(bool saved)> saved = {}) override;

 private:
  // Runs `after` once `ops` have ended; `delivered` is false when any was refused.
  using After = std::function<void(bool delivered)>;
  void Start(std::vector<FirebaseOp> ops, After after = {});
  engine::Routine Cor_AfterWrites(std::vector<FirebaseOp> ops, After after);
  engine::Routine Cor_ChangeUserName(FirebaseOp write, std::function<void(bool saved)> saved);
  engine::Routine Cor_Probe(Action success, Action failed);
  FirebaseOp Write(const std::function<FirebaseOp(Firebase_Manager&)>& write);

  // The sign-in chain's steps.
  engine::Routine Cor_AppCheck();
  engine::Routine Cor_SignIn();
  engine::Routine Cor_AfterSignIn(bool guest);
  engine::Routine Cor_CreateUser();
  engine::Routine Cor_LoadUserInfo();
  void SetLabel(std::string_view key);
  // A failed step: the connection popup, whose retry starts the title over. Nothing is written.
  void StopChain(std::string_view step);
  void ChangeSceneByTutorial();

  std::unique_ptr<platform::HttpClient> probe_client_;
  // While set, every write the facade issues is also gathered here (SaveVariousProduct).
  std::vector<FirebaseOp>* gathered_ = nullptr;
  ChainState chain_ = ChainState::kIdle;
  int entered_scene_ = -1;
  std::optional<int> kind_before_link_;  // while an account link from the lobby signs in
};
