/*
 * Carries the game's saves and loads to Firebase_Manager and reports back once they finish.
 * Requests pass through Write, which returns an operation even when there is no Firebase_Manager.
 * Some callers drop that operation, some hand it to Start with a follow-up, and others wait for it
 * in a routine of their own. Several saves also change Player_Manager, and the order of the two
 * steps matters where the write depends on the profile. Connectivity checks use a network probe,
 * and screens are reached only through the optional hooks in receivers and screens.
 */
#include "online/DBHelper.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "core/records/Box_Keys.h"
#include "data/Player_Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineSettings.h"
#include "online/ServerConnectHelper.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/HttpSystem.h"

engine::Handle<DBHelper> DBHelper::inst;
DBHelper::Receivers DBHelper::receivers;
DBHelper::Screens DBHelper::screens;

namespace {

Player_Manager* Player() {
  return Player_Manager::inst.Get();
}

// Refused by the server: lost, unlike a write kept for want of a connection.
bool Refused(const FirebaseOp& op) {
  // A canceled operation, such as the one Write makes without a Firebase_Manager, is not a refusal
  // either, so follow-ups treat it as delivered.
  return op && op->status == FirebaseStatus::FAULTED && !op->kept;
}

// The default argument is evaluated at the call, so the hook learns which line raised the spinner;
// CheckInternetState passes on its own caller's location instead.
void SpinnerOn(const std::source_location& raiser = std::source_location::current()) {
  if (DBHelper::screens.wait_spinner) DBHelper::screens.wait_spinner(true, raiser);
}
void SpinnerOff() {
  if (DBHelper::screens.wait_spinner) DBHelper::screens.wait_spinner(false, {});
}

// Without the hook this stays 0, so a before and after comparison sees no scene change.
int SceneChangesBegun() {
  return DBHelper::screens.scene_changes ? DBHelper::screens.scene_changes() : 0;
}

// Adds to a statistics counter without running past the largest stored number.
void Grow(int& counter, int64_t by) {
  // The sum is made in 64 bits and then clamped, so a counter at INT_MAX stays there where an int
  // addition would overflow.
  counter = int(std::clamp<int64_t>(int64_t(counter) + by, INT_MIN, INT_MAX));
}

}  // namespace

DBHelper::DBHelper() = default;
DBHelper::~DBHelper() = default;

// The awaiter owns its copy of the operations, so the caller's list may go away during the wait.
// Null entries count as done, and an empty list is done at once.
engine::detail::WaitAwaiter DBHelper::WaitUntuilFirebaseProcessDone(std::vector<FirebaseOp> ops) {
  return engine::Until([ops = std::move(ops)] {
    return std::all_of(ops.begin(), ops.end(),
                       [](const FirebaseOp& op) { return !op || op->Done(); });
  });
}

void DBHelper::OnCreated() {
  // An instance that does not win the singleton stops here, so it never becomes the profile's save
  // target or installs the callback.
  if (!engine::ClaimPersistentSingleton(inst, *this)) return;
  if (Player_Manager* player = Player()) player->SetSaves(this);
  // A change of the league season reloads the league data through the facade.
  if (!Firebase_Manager::receivers.league_changed)
    Firebase_Manager::receivers.league_changed = [] {
      if (DBHelper* helper = inst.Get()) helper->LoadLeagueData();
    };
}

void DBHelper::OnStart() {
  // An instance that lost the claim in OnCreated may still be started, and must not take over the
  // profile's saves.
  if (inst.Get() != this) return;
  Database = Firebase_Manager::inst;
  // The profile may have been made after the facade.
  if (Player_Manager* player = Player()) player->SetSaves(this);
}

// ---- connectivity ------------------------------------------------------------------------

bool DBHelper::GetInternetState() {
  switch (platform::Device::Instance().Reachability()) {
    case platform::InternetReachability::NotReachable:
      internetState = InternetState::INTERNET_NOTREACHABLE;
      return false;
    case platform::InternetReachability::CarrierData:
      internetState = InternetState::INTERNET_DATA;
      return true;
    case platform::InternetReachability::LocalNetwork:
      break;
  }
  internetState = InternetState::INTERNET_WIFI;
  return true;
}

// Ends in one of three ways: a start trouble stops the chain and calls neither action, an
// unreachable network calls `failed` at once, and otherwise the probe decides later. Callers must
// therefore not count on one of the actions being run.
void DBHelper::CheckInternetState(Action success, Action failed, bool loading,
                                  std::source_location raiser) {
  if (const auto& trouble = StartTrouble()) {
    chain_ = ChainState::kStopped;
    if (screens.start_trouble) screens.start_trouble(*trouble);
    return;
  }
  if (loading) SpinnerOn(raiser);
  if (!GetInternetState()) {
    // Lowered even if `loading` was false, so a spinner raised by the caller beforehand goes down
    // as well.
    SpinnerOff();
    if (failed) failed();
    return;
  }
  StartRoutine(Cor_Probe(std::move(success), std::move(failed)));
}

engine::Routine DBHelper::Cor_Probe(Action success, Action failed) {
  // Made on the first probe and kept for later ones.
  if (!probe_client_)
    probe_client_ =
        std::make_unique<platform::HttpClient>(platform::HttpSystem::Of(world()).http());
  // Noted before the request goes out, so that a scene change begun during the wait shows as a
  // different count afterwards.
  const int asked_during = SceneChangesBegun();
  // Shared with the answer, which may come after this routine has ended.
  auto answer = std::make_shared<std::optional<bool>>();
  probe_client_->Send({"GET", OnlineSettings().web_api_base + "api/v1/"},
                      [answer](const platform::HttpResponse& r) { *answer = r.Ok(); });
  const auto answered = [answer] { return answer->has_value(); };
  co_await engine::Until(answered);
  // Its actions belong to a screen that a scene change has taken away since (a lobby's purchase
  // or start-up would run under the loading panel and leave a spinner that nothing lowers), and
  // the spinner shown now, if any, is the next screen's own.
  if (SceneChangesBegun() != asked_during) co_return;
  SpinnerOff();
  // The first star opens the shared pointer and the second the optional; testing *answer would
  // only say that an answer came, not that it was good.
  if (**answer) {
    if (success) success();
  } else if (failed) {
    failed();
  }
}

// ---- reads and counters ------------------------------------------------------------------

FirebaseOp DBHelper::Write(const std::function<FirebaseOp(Firebase_Manager&)>& write) {
  // Calls the given function at once, before returning, which is why callers may capture their
  // arguments by reference. The result is never null: with no Firebase_Manager, or when it returns
  // no operation, a CANCELED one stands in so that waiting code needs no special case.
  Firebase_Manager* db = Firebase_Manager::inst.Get();
  FirebaseOp op = db ? write(*db) : nullptr;
  if (!op) {
    op = std::make_shared<FirebaseOperation>();
    op->status = FirebaseStatus::CANCELED;
  }
  // While SaveVariousProduct is collecting, every operation made here also joins its list,
  // including those started indirectly through Player_Manager.
  if (gathered_) gathered_->push_back(op);
  return op;
}

// Both requests are started here, league data before league info since a braced list is evaluated
// left to right. The returned operations let the caller wait for them.
std::vector<FirebaseOp> DBHelper::LoadLeagueData() {
  return {Write([](Firebase_Manager& db) { return db.LoadLeagueData(); }),
          Write([](Firebase_Manager& db) { return db.SetLeagueInfo(); })};
}
std::vector<FirebaseOp> DBHelper::LoadStageRank() {
  return {Write([](Firebase_Manager& db) { return db.LoadStageRank(); })};
}
std::vector<FirebaseOp> DBHelper::Load_ServerAppVersion() {
  return {Write([](Firebase_Manager& db) { return db.LoadStoreVersion(); })};
}
std::vector<FirebaseOp> DBHelper::LoadStoreVersion() {
  return Load_ServerAppVersion();
}
std::vector<FirebaseOp> DBHelper::Load_ServerState() {
  return {Write([](Firebase_Manager& db) { return db.LoadServerSate(); })};
}

void DBHelper::SaveStageRankClearCount(int part, int stage) {
  Write([=](Firebase_Manager& db) { return db.SaveStageClearCount(part, stage); });
}
void DBHelper::SaveStageRankChallengeCount(int part, int stage) {
  Write([=](Firebase_Manager& db) { return db.SaveStageChallengeCount(part, stage); });
}

// ---- the save routine --------------------------------------------------------------------

void DBHelper::Start(std::vector<FirebaseOp> ops, After after) {
  if (after) StartRoutine(Cor_AfterWrites(std::move(ops), std::move(after)));
}

// Takes its arguments by value because they must live in the routine across the wait. `after`
// receives false if a single write was refused; writes kept for want of a connection count as
// delivered. Nothing is rolled back on a refusal.
engine::Routine DBHelper::Cor_AfterWrites(std::vector<FirebaseOp> ops, After after) {
  co_await WaitUntuilFirebaseProcessDone(ops);
  const bool delivered = std::none_of(ops.begin(), ops.end(), Refused);
  if (!delivered) engine::log::warn("the server refused a save; the profile keeps the change");
  after(delivered);
}

// ---- cards and decks ---------------------------------------------------------------------

void DBHelper::SaveDeck(int tab, int idx) {
  Write([=](Firebase_Manager& db) { return db.SaveCardDeck(tab, idx); });
}
void DBHelper::SaveSelectDeck() {
  Write([](Firebase_Manager& db) { return db.SaveSelectDeck(); });
}
// The spinner goes down whether or not the server took the write, so a refusal cannot leave the
// screen blocked.
void DBHelper::SaveCardAddCount(int idx, int count) {
  Start({Write([=](Firebase_Manager& db) { return db.SaveCardAddCount(idx, count); })},
        [](bool) { SpinnerOff(); });
}
void DBHelper::Save_TutorialGetReward(const std::vector<int>& _indexList) {
  Write([&](Firebase_Manager& db) { return db.SaveUserTutorialGetReward(_indexList); });
}

// ---- currencies, keys and energy ---------------------------------------------------------

void DBHelper::SaveUserGold() {
  Write([](Firebase_Manager& db) { return db.SaveUserGold(); });
}
void DBHelper::SaveUserDia() {
  Write([](Firebase_Manager& db) { return db.SaveUserDia(); });
}
void DBHelper::SaveUserSoulePiece() {
  Write([](Firebase_Manager& db) { return db.SaveUserSoulePiece(); });
}
void DBHelper::SaveUserEnergy() {
  Write([](Firebase_Manager& db) { return db.SaveUserEnergy(); });
}
// The write is given no count, so the new one is put into the profile before the save is asked
// for.
void DBHelper::SaveEnergyRefreshCount(int index) {
  if (Player_Manager* player = Player()) player->Energy_Refresh_Count = index;
  Write([](Firebase_Manager& db) { return db.SaveEnergyRefreshCount(); });
}
void DBHelper::SaveEnergyRefreshTime(const std::string& time) {
  if (Player_Manager* player = Player()) player->Time_Energy_Refresh = time;
  Write([&](Firebase_Manager& db) { return db.SaveEnergyRefreshTime(time); });
}
void DBHelper::SaveEnergyTime(const std::string& time) {
  if (Player_Manager* player = Player()) player->Time_UseEnergy = time;
  Write([&](Firebase_Manager& db) { return db.SaveUseEnergyTime(time); });
}

// The profile gains the keys whatever becomes of the write; only `ac` depends on delivery.
void DBHelper::SaveAddBoxKey(int type, int amount, Action ac) {
  // The write reads the held count before the profile adds the keys.
  FirebaseOp op = Write([=](Firebase_Manager& db) { return db.SaveAddBoxKey(type, amount); });
  if (Player_Manager* player = Player()) player->AddBoxKey(static_cast<KEY_TYPE>(type), amount);
  Start({op}, [ac = std::move(ac)](bool delivered) {
    SpinnerOff();
    if (delivered && ac) ac();
  });
}

// Sums the products by kind first, so each kind is granted and saved once. Gold 100, two gold keys
// and gold 50 become one AddGold(150) and one key save of 2. `ac` runs once, after all the writes,
// and only if none was refused. Product types not named below are passed over, and if the lists
// differ in length the extra entries are ignored.
void DBHelper::SaveVariousProduct(const std::vector<Product_Type>& type,
                                  const std::vector<int>& count, Action ac) {
  int64_t gold = 0, dia = 0, soul = 0, energy = 0;
  // Indexed by the distance from PRODUCT_GOLDKEY when summing and by KEY_TYPE when saving, so the
  // two enums must keep their keys in the same order, with KEY_TYPE running from 0 to 7.
  // Reordering one alone would grant the wrong keys.
  std::array<int64_t, 8> keys{};
  for (size_t i = 0; i < type.size() && i < count.size(); ++i) {
    const int code = static_cast<int>(type[i]);
    if (type[i] == Product_Type::PRODUCT_GOLD)
      gold += count[i];
    else if (type[i] == Product_Type::PRODUCT_DIA)
      dia += count[i];
    else if (type[i] == Product_Type::PRODUCT_SOULPIECE)
      soul += count[i];
    else if (type[i] == Product_Type::PRODUCT_ENERGY)
      energy += count[i];
    else if (type[i] >= Product_Type::PRODUCT_GOLDKEY &&
             type[i] <= Product_Type::PRODUCT_MACHINEKEY)
      keys[size_t(code - static_cast<int>(Product_Type::PRODUCT_GOLDKEY))] += count[i];
  }
  // Sums are kept in 64 bits and clamped to int only here, so many large entries end at the limit
  // and do not wrap round.
  auto narrow = [](int64_t sum) { return int(std::clamp<int64_t>(sum, INT_MIN, INT_MAX)); };

  // Every write below is waited for, the currency saves that Player_Manager asks for included.
  std::vector<FirebaseOp> ops;
  // Points at a local list, so it must be cleared before this function ends. There is no co_await
  // between here and the reset, so writes from other routines do not slip into the list.
  gathered_ = &ops;
  // The per-key saves get no action of their own; the shared follow-up below runs `ac` once for
  // the whole set.
  for (KEY_TYPE key :
       {KEY_TYPE::Key_Animal, KEY_TYPE::Key_Dia, KEY_TYPE::Key_Gold, KEY_TYPE::Key_Gost,
        KEY_TYPE::Key_Fairy, KEY_TYPE::Key_Human, KEY_TYPE::Key_Machine, KEY_TYPE::Key_Soul})
    if (const int64_t sum = keys[size_t(key)]; sum != 0)
      SaveAddBoxKey(static_cast<int>(key), narrow(sum), {});
  if (Player_Manager* player = Player()) {
    if (gold != 0) player->AddGold(narrow(gold));
    if (dia != 0) player->AddDia(narrow(dia));
    if (soul != 0) player->AddSoulPiece(narrow(soul));
    if (energy != 0) player->AddEnergy_Nolimit(narrow(energy));
  }
  // Cleared before the list is moved away, or later writes would be added to a list that no longer
  // belongs to this call.
  gathered_ = nullptr;
  StartRoutine(Cor_AfterWrites(std::move(ops), [ac = std::move(ac)](bool delivered) {
    SpinnerOff();
    if (delivered && ac) ac();
  }));
}

// ---- gold and dia statistics -------------------------------------------------------------

void DBHelper::SaveCollectionGold(int count) {
  if (Player_Manager* player = Player()) {
    auto& c = player->Collection;
    if (count < 0) {
      // Widened before the minus sign, since INT_MIN has no positive counterpart in int.
      Grow(c.Current_Use_Gold, -int64_t(count));
      Grow(c.Total_Use_Gold, -int64_t(count));
    } else {
      Grow(c.Current_Get_Gold, count);
      Grow(c.Total_Get_Gold, count);
    }
  }
  Write([count](Firebase_Manager& db) {
    return count < 0 ? db.SaveCollectionUseGold() : db.SaveCollectionGetGold();
  });
}

void DBHelper::SaveCollectionDia(int count) {
  if (Player_Manager* player = Player()) {
    auto& c = player->Collection;
    if (count < 0) {
      Grow(c.Current_Use_Dia, -int64_t(count));
      Grow(c.Total_Use_Dia, -int64_t(count));
    } else {
      Grow(c.Current_Get_Dia, count);
      Grow(c.Total_Get_Dia, count);
    }
  }
  Write([count](Firebase_Manager& db) {
    return count < 0 ? db.SaveCollectionUseDia() : db.SaveCollectionGetDia();
  });
}

// Closes a period: each current counter moves to its before counter and restarts at 0, while the
// totals stay as they are. A second call without activity in between therefore leaves the before
// counters at 0.
void DBHelper::SaveRefreshCollection() {
  if (Player_Manager* player = Player()) {
    auto& c = player->Collection;
    c.Before_Use_Gold = std::exchange(c.Current_Use_Gold, 0);
    c.Before_Get_Gold = std::exchange(c.Current_Get_Gold, 0);
    c.Before_Use_Dia = std::exchange(c.Current_Use_Dia, 0);
    c.Before_Get_Dia = std::exchange(c.Current_Get_Dia, 0);
  }
  Write([](Firebase_Manager& db) { return db.SaveRefreshCollection(); });
}

// ---- stages and stars --------------------------------------------------------------------

void DBHelper::SaveUserWorld() {
  Write([](Firebase_Manager& db) { return db.SaveUserWorld(); });
}
void DBHelper::SaveNewStage() {
  Write([](Firebase_Manager& db) { return db.SaveNewStage(); });
}

// Stores the star as given, even if it is lower than the one held, so a caller that wants to keep
// the best result must compare first. The range checks cover the profile's lists only.
void DBHelper::SaveStageState(int part, int stage, int star) {
  if (Player_Manager* player = Player()) {
    if (part >= 0 && size_t(part) < player->Stage_Star.size()) {
      auto& stars = player->Stage_Star[size_t(part)].Stars;
      if (stage >= 0 && size_t(stage) < stars.size()) stars[size_t(stage)] = star;
    }
    // Called after the star is stored, so that the total is taken from the new value.
    player->Get_TotalStar();
  }
  Write([=](Firebase_Manager& db) { return db.SaveStageStage(part, stage, star); });
}

// The receiver is told once the write has finished, whatever the outcome, so it must not take the
// call as proof that the server stored it.
void DBHelper::SaveStarAchive(int part, int idx) {
  SpinnerOn();
  Start({Write([=](Firebase_Manager& db) { return db.SaveStarAchive(part, idx); })}, [](bool) {
    SpinnerOff();
    if (receivers.stage_achive_saved) receivers.stage_achive_saved();
  });
}

// ---- daily shop and daily missions -------------------------------------------------------

void DBHelper::SaveDayilyShopItem() {
  StartRoutine(Cor_SaveDayilyShopItem());
}
// Starts one write for each slot, 0 to 5, and then waits for the six together, so no slot waits
// for the one before it.
engine::Routine DBHelper::Cor_SaveDayilyShopItem() {
  constexpr int kSlots = 6;
  std::vector<FirebaseOp> ops;
  for (int i = 0; i < kSlots; ++i)
    ops.push_back(Write([i](Firebase_Manager& db) { return db.SaveDayilyShopItem(i); }));
  co_await WaitUntuilFirebaseProcessDone(std::move(ops));
}

void DBHelper::SaveDayilyBuyItem(int idx) {
  StartRoutine(Cor_SaveDayilyBuyItem(idx));
}
engine::Routine DBHelper::Cor_SaveDayilyBuyItem(int idx) {
  co_await WaitUntuilFirebaseProcessDone(
      Write([idx](Firebase_Manager& db) { return db.SaveDayilyBuyItem(idx); }));
}

// The profile takes the new time at once, without waiting for the write or depending on its
// result.
void DBHelper::SaveDayilyShopTime(const std::string& time) {
  if (Player_Manager* player = Player()) player->Time_DayilyShop = time;
  Write([&](Firebase_Manager& db) { return db.SaveDayilyShopTime(time); });
}
void DBHelper::SaveDayilyShopRefreshTime(const std::string& time) {
  if (Player_Manager* player = Player()) player->Time_DayilyShop_Refresh = time;
  Write([&](Firebase_Manager& db) { return db.SaveDayilyShopRefreshTime(time); });
}

void DBHelper::SaveDayilyMission(int idx) {
  StartRoutine(Cor_SaveDayilyMission(idx));
}
engine::Routine DBHelper::Cor_SaveDayilyMission(int idx) {
  co_await WaitUntuilFirebaseProcessDone(
      Write([idx](Firebase_Manager& db) { return db.SaveDayilyMission(idx); }));
}
void DBHelper::SaveDayilyMission_Reward(int idx) {
  Write([idx](Firebase_Manager& db) { return db.SaveDailyMission_GetReward(idx); });
}
void DBHelper::SaveDayilyMission_Count(int idx) {
  Write([idx](Firebase_Manager& db) { return db.SaveDailyMission_Count(idx); });
}
// Returned to the caller as a routine instead of being started here, unlike the other daily saves,
// so the caller can wait for it to finish.
engine::Routine DBHelper::Cor_SaveDayilyMissionTime() {
  co_await WaitUntuilFirebaseProcessDone(
      Write([](Firebase_Manager& db) { return db.SaveDayilyMissionTime(); }));
}

// ---- emergency call, packages and purchases ----------------------------------------------

void DBHelper::SaveEmergency() {
  Write([](Firebase_Manager& db) { return db.SaveEmergency(); });
}
void DBHelper::SavePurchaseCount() {
  Write([](Firebase_Manager& db) { return db.SavePurchaseCount(); });
}
void DBHelper::SavePackage_Beginner() {
  Write([](Firebase_Manager& db) { return db.SavePackage_Beginner(); });
}
void DBHelper::SavePackage_IndividaulPack() {
  Write([](Firebase_Manager& db) { return db.SavePackage_IndividaulPack(); });
}
void DBHelper::SavePackage_SpecialPack() {
  Write([](Firebase_Manager& db) { return db.SavePackage_SpecialPack(); });
}
void DBHelper::Save_Vip() {
  Write([](Firebase_Manager& db) { return db.SaveUserVip(); });
}
void DBHelper::Save_VVIP() {
  Write([](Firebase_Manager& db) { return db.SaveUserVVIP(); });
}

// ---- league time-lab ---------------------------------------------------------------------

void DBHelper::Save_LeagueTimelabInfo() {
  Write([](Firebase_Manager& db) { return db.SaveUserLeagueTimelabinfo(); });
}

void DBHelper::SaveSeasonReward(int tier, bool state) {
  Start({Write([=](Firebase_Manager& db) { return db.SaveSeasonReward(tier, state); })},
        [](bool) { SpinnerOff(); });
}

void DBHelper::SaveLeagueTimelabSelectMap(bool open, int idx) {
  Write([=](Firebase_Manager& db) { return db.SaveLeagueTimelabSelectMap(open, idx); });
}

// The profile is not touched here, and `ac` is skipped without a further signal when the server
// refuses the write.
void DBHelper::SaveLeagueTimelabPlayState(bool state, Action ac) {
  Start({Write([=](Firebase_Manager& db) { return db.SaveLeagueTimelabPlayState(state); })},
        [ac = std::move(ac)](bool delivered) {
          if (delivered && ac) ac();
        });
}

void DBHelper::SaveLeagueTimelabCheckReward(const std::vector<bool>& state) {
  Write([&](Firebase_Manager& db) { return db.SaveLeagueTimelabCheckReward(state); });
}
void DBHelper::SaveLeagueTimerlabCheckReward_toLocal() {
  Write([](Firebase_Manager& db) { return db.SaveLeagueTimerlabCheckReward_toLocal(); });
}
void DBHelper::SaveLeagueTimelabCheckReward_One(int idx, bool state) {
  Write([=](Firebase_Manager& db) { return db.SaveLeagueTimelabCheckReward_One(idx, state); });
}

// The profile changes only after the write has finished, so code that reads CurrentTime right
// after this call still sees the old time. The receiver is told in either case, after the profile
// is set; `suc` needs a delivered write.
void DBHelper::SaveLeagueTimelabCurrentTime(int time, Action suc) {
  Start({Write([time](Firebase_Manager& db) { return db.SaveLeagueTimelabCurrentTime(time); })},
        [time, suc = std::move(suc)](bool delivered) {
          // The profile is the truth for the running game, stored or not.
          if (Player_Manager* player = Player()) player->LeagueTimelabData.CurrentTime = time;
          if (receivers.league_time_saved) receivers.league_time_saved(time);
          if (delivered && suc) suc();
        });
}

// ---- tutorial and account ----------------------------------------------------------------

void DBHelper::Save_Tutorial() {
  Write([](Firebase_Manager& db) { return db.SaveUserTutorial(); });
}

// The write is started here and handed to the routine, which only waits for it. `saved` gets false
// only for a refusal, so a name kept for later sending counts as saved.
void DBHelper::ChangeUserName(std::function<void(bool saved)> saved) {
  StartRoutine(Cor_ChangeUserName(
      Write([](Firebase_Manager& db) { return db.SaveChangeUserName(); }), std::move(saved)));
}

engine::Routine DBHelper::Cor_ChangeUserName(FirebaseOp write,
                                             std::function<void(bool saved)> saved) {
  co_await WaitUntuilFirebaseProcessDone(write);
  if (saved) saved(!Refused(write));
  // The service renames the ranking entry from the stored record, so the request follows the
  // write; kept like it, it reaches the server after it also when the connection returns.
  platform::HttpRequest request = ServerConnectHelper::inst(world()).WebRequest_UPDATE_NAME();
  // Without this a rename made offline would lose its request, while the kept write would still
  // arrive later and leave the ranking with the old name.
  request.keep_until_sent = true;
  // Its outcome changes nothing here: the stored name stands either way.
  ServerConnectHelper::Send(std::move(request), [](const platform::HttpResponse&) {});
}
