#pragma once
// The game's one door to its database: the seven instances by role, sign-in (as a guest or
// with the platform's identity token), the reads of the shared data and the player's record,
// whole and partial writes of the record, the stage counters, and the two listeners that
// notice a second sign-in and a change of the league season. Lives for the whole run.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "online/Account_Link.h"
#include "online/FirebaseStatus.h"
#include "online/Storage_Trouble.h"
#include "platform/BackgroundWriter.h"

namespace platform {
class HttpClient;
class HttpEventStream;
struct HttpRequest;
struct HttpResponse;
}  // namespace platform

class Firebase_Manager final : public engine::Component {
 public:
  static engine::Handle<Firebase_Manager> inst;

  // Addresses of the instances, from the settings when the layer starts.
  static std::string DB_Tower, DB_User, DB_Version, DB_State, DB_StageRank, DB_League, DB_Common;

  // Where the loaded shared data goes; the managers that own it set these when they start.
  // An unset receiver drops the data.
  struct Receivers {
    std::function<void(const nlohmann::json&)> tower_info;    // array of card rows
    std::function<void(const nlohmann::json&)> daily_reward;  // object
    std::function<void(const nlohmann::json&)> notices;       // array
    std::function<void(const nlohmann::json&)> league_state;  // the league instance's root
    std::function<void(const nlohmann::json&)> league_info;   // the same, for the season info
    std::function<void(const nlohmann::json&)> stage_rank;    // array, one entry per part
    std::function<void()> duplicate_sign_in;                  // the duplicate sign-in popup
    std::function<void()> league_changed;                     // reload of the league data
    // The running league season, which a loaded record's league save follows; none: unknown.
    std::function<std::optional<int>()> league_season;
    std::function<void()> league_save_loaded;  // the record's league save is in the profile
    // The server could not keep or read the player's game (a full disk, a damaged file): the
    // popup that says so.
    std::function<void(const Storage_Trouble&)> storage_trouble;
  };
  static Receivers receivers;

  FirebaseStatus status = FirebaseStatus::WAITING;
  bool CheckInit = false;
  bool SnapShotCheck = false;
  std::string Server_AppVersion;
  std::string ServerNoticeMSG;
  int Server_State = 0;
  int LoginType = 0;
  bool CheckExistence = false;
  bool CheckLastTime = false;

  Firebase_Manager();
  ~Firebase_Manager() override;

  // True while any operation is in flight.
  bool IsWaiting() const { return pending_ > 0; }
  // The signed-in user's id, or empty.
  const std::string& UserId() const { return uid_; }

  void Initalilze_Firebase();
  // The guest of an earlier run comes back through the sign-in kept in the data folder. A kept
  // sign-in that is damaged, or that the server no longer accepts, is set aside (copied beside
  // it) and, while its token still proves the account, the player keeps it; otherwise no new
  // account replaces it: the sign-in fails with SessionUnusable() until AllowNewGuest().
  FirebaseOp Signin_Anonymity();
  bool SessionUnusable() const { return session_unusable_; }
  // The player chose a new guest account over the kept sign-in; the next guest sign-in makes
  // one, and its sign-in replaces the kept file (its copy stays).
  void AllowNewGuest();
  FirebaseOp Signin_Google(const std::string& token);
  // Gives the signed-in guest's account the identity of the game service's `token`, so that
  // the service signs in to this record from now on. Completed once signed in to the record
  // kept; faulted with `LinkConflict()` set when the service's account has a record of its own
  // and `keep` asks.
  FirebaseOp Link_Google(const std::string& token, LinkKeep keep);
  const std::optional<Link_Conflict>& LinkConflict() const { return link_conflict_; }

  FirebaseOp LoadStoreVersion();
  FirebaseOp LoadServerSate();
  FirebaseOp CheckUserInfoData();
  FirebaseOp LoadUserInfoData();
  FirebaseOp LoadCommonData_TowerInfo();
  FirebaseOp LoadCommonData_DailyRewardList();
  FirebaseOp LoadCommonData_NoticeList();
  FirebaseOp LoadLeagueData();
  FirebaseOp SetLeagueInfo();
  FirebaseOp LoadStageRank();

  // Raise a shared stage counter by one; part and stage count from 0.
  FirebaseOp SaveStageClearCount(int part, int stage);
  FirebaseOp SaveStageChallengeCount(int part, int stage);

  // The whole record, written when an account is created.
  FirebaseOp SaveUserData();
  // Stamps the login time and the device identifiers into the profile and writes them; the
  // listeners start once that write has reached the server.
  FirebaseOp SaveEtc();
  FirebaseOp SaveLastLogin();
  void SetEvent();
  void DisableEvent();
  bool ListenersAttached() const { return bool(last_login_listener_); }

  std::string GetAdvertisingIdentifier() const;

  // Partial writes of single record fields; see Firebase_Manager_Writes.cpp.
  FirebaseOp SaveCardDeck(int tab, int idx);
  FirebaseOp SaveSelectDeck();
  FirebaseOp SaveCardAddCount(int idx, int count);
  FirebaseOp SaveUserTutorialGetReward(const std::vector<int>& indexList);
  FirebaseOp SaveUserGold();
  FirebaseOp SaveUserDia();
  FirebaseOp SaveUserSoulePiece();
  FirebaseOp SaveUserEnergy();
  FirebaseOp SaveEnergyRefreshCount();
  FirebaseOp SaveEnergyRefreshTime(const std::string& time);
  FirebaseOp SaveUseEnergyTime(const std::string& time);
  FirebaseOp SaveAddBoxKey(int type, int amount);
  FirebaseOp SaveUserWorld();
  FirebaseOp SaveNewStage();
  FirebaseOp SaveStageStage(int part, int Stage, int Star);
  FirebaseOp SaveStarAchive(int part, int idx);
  FirebaseOp SaveDayilyShopItem(int idx);
  FirebaseOp SaveDayilyBuyItem(int idx);
  FirebaseOp SaveDayilyShopTime(const std::string& time);
  FirebaseOp SaveDayilyShopRefreshTime(const std::string& time);
  FirebaseOp SaveDayilyMission(int idx);
  FirebaseOp SaveDailyMission_GetReward(int idx);
  FirebaseOp SaveDailyMission_Count(int idx);
  FirebaseOp SaveDayilyMissionTime();
  FirebaseOp SaveEmergency();
  FirebaseOp SavePurchaseCount();
  FirebaseOp SavePackage_Beginner();
  FirebaseOp SavePackage_IndividaulPack();
  FirebaseOp SavePackage_SpecialPack();
  FirebaseOp SaveUserVip();
  FirebaseOp SaveUserVVIP();
  FirebaseOp SaveCollectionGetGold();
  FirebaseOp SaveCollectionUseGold();
  FirebaseOp SaveCollectionGetDia();
  FirebaseOp SaveCollectionUseDia();
  FirebaseOp SaveRefreshCollection();
  FirebaseOp SaveUserLeagueTimelabinfo();
  FirebaseOp SaveSeasonReward(int tier, bool state);
  FirebaseOp SaveLeagueTimelabSelectMap(bool open, int idx);
  FirebaseOp SaveLeagueTimelabPlayState(bool state);
  FirebaseOp SaveLeagueTimelabCheckReward(const std::vector<bool>& state);
  FirebaseOp SaveLeagueTimerlabCheckReward_toLocal();
  FirebaseOp SaveLeagueTimelabCheckReward_One(int idx, bool state);
  FirebaseOp SaveLeagueTimelabCurrentTime(int time);
  FirebaseOp SaveUserTutorial();
  FirebaseOp SaveChangeUserName();

  // Sends a web service request in order with the database writes, signed with the sign-in.
  void SendWebRequest(platform::HttpRequest request,
                      std::function<void(const platform::HttpResponse&)> done);
  // Whether a storage trouble was reported since the last call; clears it.
  bool TakeTrouble() { return std::exchange(trouble_seen_, false); }
  // Requests not yet answered (kept writes included).
  size_t PendingRequests() const;
  // Sends what is still queued, waiting at most `seconds`; run at quit. Held saves go too.
  bool FlushPendingWrites(double seconds);

  // While a grant request is on its way the service may change the fields that grants write
  // (gold, dia, soul pieces, keys, cards, energy, the passes), and the copy in memory learns of
  // it only from the answer. A save made meanwhile would write back the figure from before the
  // grant over the stored one, since saves carry absolute values. So from the first hold on,
  // updates wait (in order) and are sent once the last hold is released, after the answer was
  // mirrored in memory, with those fields' figures read from memory again.
  void HoldGrantSaves();
  void ReleaseGrantSaves();
  bool GrantSavesHeld() const { return holds_ > 0; }

  void OnCreated() override;
  void OnFrame() override;
  void OnQuit() override;

  // The file that keeps the sign-in between runs, readable by the owner only.
  static std::filesystem::path SessionFile();
  // Where a kept sign-in that cannot be used is copied to.
  static std::filesystem::path SetAsideSessionFile();
  // Waits until the last sign-in is in that file (it is written off the frame). False when the
  // write failed.
  bool FlushSessionFile();

 private:
  using Pairs = nlohmann::json;  // an object from field path to value
  using Apply = std::function<void()>;

  FirebaseOp Issue();
  void Finish(const FirebaseOp& op, FirebaseStatus result);
  FirebaseOp Read(const std::string& url, std::function<bool(const nlohmann::json&)> take,
                  std::function<void()> on_failure = {});
  // One update of the record's fields; `on_completion` runs when it ends, whatever the outcome.
  // `collect` makes any local change marked "before" and then adds the pairs.
  FirebaseOp UpdateUser(const std::function<void(Pairs&)>& collect, Apply on_completion = {});
  struct Update {
    std::string fields;  // a JSON object from path under the record ("/Gold") to value
    Apply on_completion;
    FirebaseOp op;
  };
  void SendUpdate(Update update);
  // Whether a grant of the web service writes the field at `path` of the record.
  static bool GrantField(std::string_view path);
  FirebaseOp Increment(const std::string& path);
  void IncrementAttempt(const std::string& url, const FirebaseOp& op,
                        const platform::HttpResponse& seen, int attempt);
  void SignInWith(platform::HttpRequest request, FirebaseOp op);
  void TakeSession(const std::string& uid, const std::string& token);
  struct KeptSession {
    bool found = false;    // there is a file
    bool damaged = false;  // it is not the object the game writes
    std::string uid, token;
  };
  // What the file holds; a token found in a file damaged around it is taken too.
  static KeptSession ReadKeptSession(const std::filesystem::path& file);
  void SetSessionAside();
  platform::HttpRequest Authorised(std::string method, std::string url, std::string body = {});
  bool SignedIn() const;
  void Send(platform::HttpRequest request, std::function<void(const platform::HttpResponse&)> done);
  void ReportTrouble(const Storage_Trouble& trouble);
  std::string UserPath() const;

  std::unique_ptr<platform::HttpClient> client_;
  std::unique_ptr<platform::HttpEventStream> last_login_listener_;
  std::unique_ptr<platform::HttpEventStream> league_listener_;
  std::string uid_;
  std::string token_;  // never logged
  int pending_ = 0;
  int holds_ = 0;
  std::vector<Update> held_;
  bool listeners_wanted_ = false;
  bool session_unusable_ = false;
  bool trouble_seen_ = false;
  bool new_guest_allowed_ = false;
  std::optional<Link_Conflict> link_conflict_;
  // Last, so that a queued sign-in is written before the rest goes away.
  platform::BackgroundWriter session_writer_;
};
