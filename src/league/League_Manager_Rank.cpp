// The ranking side of the league holder: the rank write and read through the web service,
// each guarded so that it reports exactly once, and the lists and own records they fill.
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "league/League_Data.h"
#include "league/League_Manager.h"
#include "league/League_Text.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "online/ServerConnectHelper.h"

namespace {

// The one season state in which rankings are requested. In any other state Get_AllRank and the
// three part reads return without sending anything, and the lists keep what they held.
constexpr int kSeasonRunning = 1;
constexpr int kFirstLeagueBattlePart = 10001;
constexpr int kOverall = 0;

}  // namespace

// The timeout half of a request. It shares the settled flag with the response handler: whichever
// runs first sets it, and the other finds it set and returns, so a caller gets one report and not
// two.
engine::Routine League_Manager::WaitConnectServer(std::shared_ptr<bool> settled,
                                                  Callback on_timeout) {
  co_await engine::Seconds(kRequestWait);
  if (*settled) co_return;
  *settled = true;
  // Warns before on_timeout runs, so the loading cover is already down when the caller's own
  // failure handling begins.
  ShowWarning("Server_unresponsive");
  if (on_timeout) on_timeout();
}

void League_Manager::WirteRank(int leaguetype, int part, int time, Callback successCallback,
                               Callback failedCallback) {
  // Shared, because the waiting routine and the response handler both outlive this call and either
  // may be the last to need the flag.
  auto settled = std::make_shared<bool>(false);
  // An unanswered write fails: the end of a run must not wait on it for ever.
  StartRoutine(WaitConnectServer(settled, failedCallback));
  // The handler keeps a handle rather than this: an answer can arrive after the manager is gone,
  // and it is then dropped at the first test.
  engine::Handle<League_Manager> self(this);
  ServerConnectHelper::Send(
      ServerConnectHelper::inst(world()).WebRequest_RANKWIRTE(leaguetype, part, time),
      [self, settled, successCallback = std::move(successCallback),
       failedCallback](const platform::HttpResponse& response) {
        if (!self || *settled) return;
        *settled = true;
        // An error answer is told to the caller alone. The warning popup belongs to the timeout,
        // unlike in ReadRank, where both ways of failing warn.
        if (response.Ok()) {
          if (successCallback) successCallback();
        } else if (failedCallback) {
          failedCallback();
        }
      });
}

void League_Manager::ReadRank(int leaguetype, int part, Callback successCallback,
                              Callback failedCallback) {
  auto settled = std::make_shared<bool>(false);
  StartRoutine(WaitConnectServer(settled, failedCallback));
  engine::Handle<League_Manager> self(this);
  ServerConnectHelper::Send(
      ServerConnectHelper::inst(world()).WebRequest_RANKREAD(leaguetype, part),
      [self, settled, leaguetype, part, successCallback = std::move(successCallback),
       failedCallback](const platform::HttpResponse& response) {
        if (!self || *settled) return;
        *settled = true;
        // An answer that is not a ranking is a failure like no answer: nothing is stored.
        if (response.Ok() && self->GetReadRankSuccess(leaguetype, part, response.body)) {
          if (successCallback) successCallback();
          return;
        }
        self->GetRankFail();
        if (failedCallback) failedCallback();
      });
}

void League_Manager::Get_AllRank() {
  if (Season_Data.State != kSeasonRunning) return;
  // Each ranking has its own request, flag and timeout, so one that fails does not stop the others
  // from being stored.
  for (int part = kOverall; part <= kLeagueParts; ++part)
    ReadRank(Season_Data.Index, part, nullptr, nullptr);
}

void League_Manager::Get_Rank_Part1() {
  if (Season_Data.State == kSeasonRunning) ReadRank(Season_Data.Index, 1, nullptr, nullptr);
}

void League_Manager::Get_Rank_Part2() {
  if (Season_Data.State == kSeasonRunning) ReadRank(Season_Data.Index, 2, nullptr, nullptr);
}

void League_Manager::Get_Rank_Part3() {
  if (Season_Data.State == kSeasonRunning) ReadRank(Season_Data.Index, 3, nullptr, nullptr);
}

// False means only that the text could not be read. A reply for another season returns true with
// nothing stored, so ReadRank still runs the success callback and shows no warning.
bool League_Manager::GetReadRankSuccess(int leaguetype, int part, const std::string& resultStr) {
  std::optional<Rank_Data_List> result = ServerConnectHelper::ReadRankReply(resultStr);
  if (!result) return false;
  // A reply for a season that has since ended would bring its old records back.
  if (leaguetype != Season_Data.Index) return true;
  ranks_of_season_ = leaguetype;
  SetRankInfo(part, std::move(*result));
  return true;
}

void League_Manager::SetRankInfo(int part, Rank_Data_List result) {
  // Both tables are indexed by the ranking part, 0 being the overall one, so their order must stay
  // the same and the range test must come before the first use.
  std::vector<Rank_Data>* lists[] = {&All_Rank, &Part1_Rank, &Part2_Rank, &Part3_Rank};
  std::optional<Rank_Data>* mine[] = {&MyRank_All, &MyRank_Part1, &MyRank_Part2, &MyRank_Part3};
  if (part < kOverall || part > kLeagueParts) return;
  // Replaced in place: a screen holding the list sees the new entries.
  *lists[part] = std::move(result.rankers);
  *mine[part] = std::move(result.myRank);
  // The tier follows the overall time alone; a part ranking leaves it as it is.
  if (part == kOverall) SetTier();
}

// The pointer leads into the manager's own record. The next reply for that part or ClearRanks can
// change or end it, so use it at once and do not keep it.
const Rank_Data* League_Manager::Get_MyRankData(int part) const {
  const std::optional<Rank_Data>* mine[] = {&MyRank_All, &MyRank_Part1, &MyRank_Part2,
                                            &MyRank_Part3};
  if (part < kOverall || part > kLeagueParts || !mine[part]->has_value()) return nullptr;
  return &**mine[part];
}

std::string League_Manager::Get_MyRank(int part) const {
  // Tested here because Get_MyRankData gives null both for a wrong part and for a missing record:
  // the first reads as empty text, the second as "0".
  if (part < kOverall || part > kLeagueParts) return {};
  const Rank_Data* mine = Get_MyRankData(part);
  return std::to_string(mine ? mine->rank : 0);
}

std::string League_Manager::Get_MyRecord(int part) const {
  if (part < kOverall || part > kLeagueParts) return {};
  const Rank_Data* mine = Get_MyRankData(part);
  return TimeToString(mine ? mine->time : 0);
}

const std::vector<Rank_Data>* League_Manager::GetRank_Datas(int battle_part) const {
  // Battle part 10002 gives 10002 - 10001 + 1 = 2, the second list; 10000 gives 0 and falls to
  // null.
  switch (battle_part - kFirstLeagueBattlePart + 1) {
    case 1:
      return &Part1_Rank;
    case 2:
      return &Part2_Rank;
    case 3:
      return &Part3_Rank;
    default:
      return nullptr;
  }
}

void League_Manager::ClearRanks() {
  for (auto* list : {&All_Rank, &Part1_Rank, &Part2_Rank, &Part3_Rank}) list->clear();
  for (auto* mine : {&MyRank_All, &MyRank_Part1, &MyRank_Part2, &MyRank_Part3}) mine->reset();
  // Must follow the resets: with no overall record left, the tier is worked out from time 0.
  SetTier();
}

void League_Manager::GetRankFail() {
  ShowWarning("Get_Rank_Fail");
}

void League_Manager::ShowWarning(const std::string& key) {
  // The loading cover comes off first, even when there is no lobby to show the warning in.
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
  Main_Manager* lobby = Main_Manager::inst.Get();
  if (!lobby) {
    engine::log::info("league: {} (no lobby to show it)", key);
    return;
  }
  lobby->Warring_Pop_On(LeagueText(key));
}
