#include "economy/Emergency_Manager.h"

#include <algorithm>
#include <chrono>

#include "core/ServerTime.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "economy/Emergency_Rules.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "lobby/Main_Manager.h"
#include "online/DBHelper.h"
#include "platform/Preferences.h"

engine::Handle<Emergency_Manager> Emergency_Manager::inst;

namespace {

constexpr int kStagesPerPart = 10;  // a call targets stages 1 to 10 of a part
constexpr int kFirstOpenStage = 2;  // stage 1-3, whose first star opens the calls

platform::Preferences& Prefs() {
  return platform::Preferences::Instance();
}

std::vector<std::vector<int>> StoryStars(const Player_Manager& player) {
  std::vector<std::vector<int>> stars;
  for (const auto& part : player.Stage_Star) stars.push_back(part.Stars);
  return stars;
}

int StarAt(const Player_Manager& player, int part, int stage) {
  if (part < 1 || part > static_cast<int>(player.Stage_Star.size())) return 0;
  const auto& stars = player.Stage_Star[static_cast<size_t>(part - 1)].Stars;
  return stage >= 1 && stage <= static_cast<int>(stars.size()) ? stars[size_t(stage - 1)] : 0;
}

void RaiseRefresh() {
  if (Data_Manager* data = Data_Manager::inst.Get())
    if (data->AC_EMERGENCYREFRESH.HasSubscribers()) data->AC_EMERGENCYREFRESH.Raise();
}

}  // namespace

void Emergency_Manager::OnCreated() {
  engine::ClaimPersistentSingleton(inst, *this);
}

void Emergency_Manager::Stop_Check_Timer() {
  StopRoutine(Cor_CheckTimer);
}

core::TimeSeconds Emergency_Manager::Now() const {
  if (const ServerTime* clock = ServerTime::inst.Get()) return clock->Now();
  return std::chrono::system_clock::to_time_t(world().clock().Now());
}

bool Emergency_Manager::Unlocked() {
  const Player_Manager* player = Player_Manager::inst.Get();
  return player && StarAt(*player, 1, 3) > 0;
}

void Emergency_Manager::InitEmergency() {
  Check_Emergency();
  if (Main_Manager* hub = Main_Manager::inst.Get())
    Unlocked() ? hub->Emergency_Btn_On() : hub->Emergency_Btn_Off();
}

void Emergency_Manager::Check_Emergency() {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  Emergency_State = emergency::HalfDay(Now());
  const core::Emergency_Data& call = player->Emergency_Call;
  const bool won_unclaimed = call.State != 0 && call.Clear && !call.Reward;
  if (won_unclaimed || (call.State != 0 && call.State == Emergency_State)) {
    LoadFromRecord();
    RaiseRefresh();
    // A call on the first two stages is a leftover from before the feature opened.
    const bool early = Target_Part == 1 && (Target_Stage == 1 || Target_Stage == 2);
    if (!won_unclaimed && Unlocked() && early) Refresh_Call(false, false);
    return;
  }
  Refresh_Call(false, false);
}

void Emergency_Manager::LoadFromRecord() {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  const core::Emergency_Data& call = player->Emergency_Call;
  Clear = call.Clear;
  Reward = call.Reward;
  Target_Part = call.Target_Part;
  Target_Stage = call.Target_Stage;
  Reward_Count = call.Reward_Count;
  Type_Idx = call.Reward_Index;
  Type_Grade = static_cast<Card_Grade>(std::clamp(call.Reward_Type, 0, 3));
}

void Emergency_Manager::SaveToRecord() {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  core::Emergency_Data& call = player->Emergency_Call;
  call.Clear = Clear;
  call.Reward = Reward;
  call.Target_Part = Target_Part;
  call.Target_Stage = Target_Stage;
  call.Reward_Count = Reward_Count;
  call.Reward_Index = Type_Idx;
  call.Reward_Type = static_cast<int>(Type_Grade);
  if (DBHelper* db = DBHelper::inst.Get()) db->SaveEmergency();
}

void Emergency_Manager::Refresh_Call_IfUnwon() {
  if (Clear && !Reward) return;
  Refresh_Call(false, false);
}

void Emergency_Manager::Refresh_Call_NewDay() {
  constexpr core::TimeSeconds kHalfDay = 12 * 60 * 60;
  const core::TimeSeconds now = Now();
  const bool rolled_this_half = last_roll_ >= 0 && now / kHalfDay == last_roll_ / kHalfDay;
  if (!rolled_this_half) Refresh_Call_IfUnwon();
}

void Emergency_Manager::Refresh_Call(bool ingame, bool oneMore) {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  // The red mark's acknowledgement lives in the preferences, which a battle can reach too.
  if (Main_Manager* hub = Main_Manager::inst.Get())
    hub->SetEmergency_Noti_State(false);
  else
    Prefs().SetBool("Emergency_Noti", false);

  if (!tables_loaded_) {
    Tables.Load_BenCard();
    tables_loaded_ = true;
  }
  Possession_List.clear();
  for (size_t i = 0; i < player->UserCard.size(); ++i)
    if (player->UserCard[i].Level >= 1) Possession_List.push_back(static_cast<int>(i));

  engine::Random& random = world().random();
  Type_Grade = emergency::RewardGrade(random.Range(0.0f, 100.0f));
  const int frontier = emergency::FrontierStage(StoryStars(*player));
  // Once the calls are open, stages 1-1 and 1-2 are never drawn: a call there is one left from
  // before, which each lobby start replaces, and a fresh draw landing there again would make
  // the call change at every return to the lobby.
  int lowest = emergency::LowestStage(Type_Grade, frontier);
  if (Unlocked()) lowest = std::min(std::max(lowest, kFirstOpenStage), frontier);
  GetUserStage(lowest, frontier);
  PickType();
  Goal_Count = 1;
  Call_Type = Emergency_Call::Emergency_1;
  const emergency::CountRange range = emergency::RewardCountRange(Type_Grade);
  Reward_Count = random.Range(range.low, range.high + 1);
  Current_Count = 0;
  Clear = Reward = false;

  // The half-day is read now: a roll made at the popup's countdown or in a battle belongs to
  // the half it was made in, not to the one of the last lobby start.
  last_roll_ = Now();
  Emergency_State = emergency::HalfDay(last_roll_);
  player->Emergency_Call.State = Emergency_State;
  SaveToRecord();

  if (!ingame) {
    if (Main_Manager* hub = Main_Manager::inst.Get()) hub->RefreshEmergency_Pop();
    RaiseRefresh();
  }
  if (!oneMore) {
    Prefs().SetBool("EmergencyState", true);
    Prefs().Save();
  }
}

// The target is drawn between the lowest index allowed and the frontier; a stage where every
// owned card is banned is passed over for the nearest one below it that has a card to ask for.
void Emergency_Manager::GetUserStage(int lowest, int frontier) {
  const int drawn = world().random().Range(lowest, frontier + 1);
  int target = drawn;
  for (int a = drawn; a >= lowest; --a)
    if (!CardsAllowedAt(a / kStagesPerPart + 1, a % kStagesPerPart + 1).empty()) {
      target = a;
      break;
    }
  Target_Part = target / kStagesPerPart + 1;
  Target_Stage = target % kStagesPerPart + 1;
}

std::vector<int> Emergency_Manager::CardsAllowedAt(int part, int stage) const {
  std::vector<int> allowed;
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!data) return allowed;
  for (const int card : Possession_List) {
    const int type = data->FindTowerTypeIdx(card);
    if (type < 0) continue;
    if (Tables.CheckBenCard(part, stage, 0, type) || Tables.CheckBenCard(part, stage, 1, type))
      continue;
    allowed.push_back(type);
  }
  return allowed;
}

// One draw among the owned cards that the target stage allows, so the draw always ends. A
// player who owns none (which a finished lesson rules out) is asked for the first card.
void Emergency_Manager::PickType() {
  std::vector<int> allowed = CardsAllowedAt(Target_Part, Target_Stage);
  if (allowed.empty()) {
    const Data_Manager* data = Data_Manager::inst.Get();
    const int first = Possession_List.empty() ? 0 : Possession_List.front();
    Type_Idx = data ? std::max(data->FindTowerTypeIdx(first), 0) : 0;
    return;
  }
  Type_Idx = allowed[static_cast<size_t>(world().random().Range(0, int(allowed.size())))];
}

bool Emergency_Manager::Qualifies(int part, int stage, int stars) const {
  const Player_Manager* player = Player_Manager::inst.Get();
  return player && stars == 3 && part == Target_Part && stage == Target_Stage &&
         player->CheckDeck(static_cast<Tower_Type>(Type_Idx));
}

void Emergency_Manager::Complete_EmergencyCall() {
  Current_Count += 1;
  if (Current_Count < Goal_Count) return;
  Clear = true;
  SaveToRecord();
}

void Emergency_Manager::GetReward() {
  Clear = Reward = true;
  SaveToRecord();
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->RefreshEmergency_Pop();
  if (Data_Manager* data = Data_Manager::inst.Get())
    if (data->AC_EMERGENCYCLEAR.HasSubscribers()) data->AC_EMERGENCYCLEAR.Raise();
}
