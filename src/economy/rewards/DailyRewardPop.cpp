/*
 * Runs the login calendar from building its boards to marking a day as taken. Build fills the
 * pager and decides whether a reward is due; if so, Cor_WaitForName opens the window, and the end
 * of the opening tween calls RewardCheck, which sends the claim. The answer goes to RequestEnded
 * while the popup lives and to TakeLateClaim otherwise; RewardShown then marks the cell and gives
 * the controls back. firstCheck tells RewardCheck to skip the request, and PopActionState keeps an
 * opening and a closing from overlapping. Callbacks that may outlive the popup hold a Handle and
 * test it before use.
 */
#include "economy/rewards/DailyRewardPop.h"

#include "battle/flow/Sound_1_Manager.h"
#include "core/ServerTime.h"
#include "data/Player_Manager.h"
#include "economy/BannerScrollView.h"
#include "economy/rewards/DailyReward_Board.h"
#include "economy/rewards/DailyReward_Item.h"
#include "economy/rewards/DailyReward_Manager.h"
#include "economy/rewards/Reward_Rules.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "online/Firebase_Manager.h"

namespace {

core::TimeSeconds Now() {
  const ServerTime* clock = ServerTime::inst.Get();
  return clock ? clock->Now() : 0;
}

std::string Tr(const char* key) {
  const LanguageManager* language = LanguageManager::Instance();
  return language ? language->translate(key) : key;
}

Sound_1_Manager* Sound() {
  return Sound_1_Manager::inst.Get();
}

// The due cell swells by 8 percent in 0.55 seconds and shrinks back in as long, so one breath
// takes 1.1 seconds.
constexpr float kCueScale = 1.08f;
constexpr float kCueSeconds = 0.55f;

}  // namespace

void DailyRewardPop::OnStart() {
  Build();
}

void DailyRewardPop::Build() {
  if (engine::Object* base = popupBase.Get()) base->SetActive(false);
  Player_Manager* player = Player_Manager::inst.Get();
  const DailyReward_Manager* event = DailyReward_Manager::inst.Get();
  // Without a player or an event the base stays hidden, and neither the timer nor the automatic
  // opening is started.
  if (!player || !event) return;
  // A new event starts the player at day one (in memory; the service does the same).
  if (player->DailyReward_Type != event->Type) {
    player->DailyReward_Type = event->Type;
    player->DailyReward_index = 0;
  }
  // A count of days taken is also the zero-based place of the next day: with 4 taken, cell 4 holds
  // day 5.
  NowReward = player->DailyReward_index;
  const auto& rewards = event->Reward_Datas;
  const int days = int(rewards.size());
  // Only a calendar of exactly seven days gets a seven-cell board. 28 days use boards of ten: (28
  // + 9) / 10 gives 3 boards, the last with 8 cells filled.
  const int per_board = days == kSevenDays ? kSevenDays : kTenDays;
  const int boards = days == 0 ? 0 : (days + per_board - 1) / per_board;
  BannerScrollView* pager = scrollView.Get();
  for (int page = 0; page < boards && Temp_Banner; ++page) {
    DailyReward_Board* board = Temp_Banner(per_board);
    if (!board) continue;
    if (auto* rect = board->object().GetComponent<engine::RectTransform>(); rect && pager)
      pager->AddContentItem(*rect);
    // Must come before the AddItem calls: it sets the fill count to zero and hides the cells, so
    // those left over on the last board stay hidden.
    board->InitPanel();
    DailyReward_Boards.emplace_back(board);
    for (int day = page * per_board; day < std::min(days, (page + 1) * per_board); ++day)
      DailyReward_Items.emplace_back(
          board->AddItem(rewards[size_t(day)], day + 1, day < NowReward));
  }
  // The board of the next reward first; paging waits until the reward check has ended.
  if (pager) {
    // With 12 days taken, 12 / 10 opens the second board, which holds days 11 to 20.
    pager->InitScrollView(per_board == kSevenDays ? 0 : NowReward / kTenDays);
    // One board needs no dots to tell where it is.
    if (engine::RectTransform* dots = pager->dotCanvas.Get()) dots->object().SetActive(boards > 1);
  }
  SetPaging(false);
  const bool due = DailyReward_Manager::RewardDue(
      player->DailyReward_Time, Now(), event->CheckDailyItemTime(Now()), NowReward, days);
  // From here on the flag alone decides whether an opening sends a claim; the date is not compared
  // again until the next Build.
  firstCheck = !due;
  CueDueDay(due);
  if (due) StartRoutine(Cor_WaitForName());
  StartRoutine(Cor_Timer());
}

void DailyRewardPop::SetPaging(bool on) {
  if (BannerScrollView* pager = scrollView.Get()) pager->SetTouchEnable(on);
}

// Looks once a second until the player has a name, then opens the popup once and ends.
engine::Routine DailyRewardPop::Cor_WaitForName() {
  while (true) {
    co_await engine::Seconds(kFirstLook);
    const Player_Manager* player = Player_Manager::inst.Get();
    if (player && player->ChangeUserName) break;
  }
  OnPopup();
}

engine::Routine DailyRewardPop::Cor_Timer() {
  const DailyReward_Manager* event = DailyReward_Manager::inst.Get();
  // The end time and the format are read once, before the loop, so a later change of either does
  // not reach a running countdown.
  const auto end = core::ParseTimeText(event ? event->Event_Time : "");
  const std::string format = Tr("Timer_Day_Hour_Minute");
  while (true) {
    const core::TimeSeconds now = Now();
    if (engine::Text* t = Tx_Timer.Get()) {
      // An end that cannot be read shows the ended text at once and stops the routine, just as a
      // past one does.
      if (!end || *end < now) {
        t->SetPlainText(Tr("DailyReward_End"));
        co_return;
      }
      // Whole units are cut off, not rounded: 93,780 seconds left give 01 day, 02 hours and 03
      // minutes.
      const int64_t left = *end - now;
      t->SetPlainText(Tr("DailyReward_Timer") + " " +
                      engine::Format(format, engine::Format("{0:00}", left / 86400),
                                     engine::Format("{0:00}", left / 3600 % 24),
                                     engine::Format("{0:00}", left / 60 % 60)));
    }
    co_await engine::RealSeconds(1.0f);
  }
}

void DailyRewardPop::Usable(bool on) {
  if (engine::Button* button = btn_end.Get()) button->interactable = on;
  SetPaging(on);
}

void DailyRewardPop::OnPopup() {
  if (PopActionState) return;
  if (engine::Object* base = popupBase.Get()) base->SetActive(true);
  // The close button stays dead until Usable(true), so the window cannot be closed by it while a
  // claim is on its way.
  if (engine::Button* button = btn_end.Get()) button->interactable = false;
  PopActionState = true;
  if (engine::Image* dim = BlackPanel.Get()) {
    // A fade still running from the last closing would fight the new one over the same alpha.
    engine::tween::Kill(*dim);
    engine::Color c = dim->GetColor();
    c.a = 0.0f;
    dim->SetColor(c);
    engine::tween::Fade(*dim, kDimAlpha, kOpenSeconds).SetIgnoreTimeScale();
  }
  if (Sound_1_Manager* sound = Sound()) sound->S1_Common_PopOn();
  engine::Object* window = Popup.Get();
  if (!window) {
    // With no window there is no tween to end the opening, so the flag is cleared and the check
    // run here instead.
    PopActionState = false;
    return RewardCheck();
  }
  engine::tween::Kill(*window);
  window->SetLocalScale({1.0f, 0.0f, 1.0f});
  const engine::Handle<DailyRewardPop> self(this);
  engine::tween::Scale(*window, glm::vec3(1.0f), kOpenSeconds)
      .SetEase(engine::tween::Ease::kOutBack)
      .SetIgnoreTimeScale()
      .OnComplete(this, [self] {
        if (DailyRewardPop* pop = self.Get()) {
          // Cleared before the check, because RewardCheck may end at once and leave the player
          // free to close; OffPopup does nothing while the flag is set.
          pop->PopActionState = false;
          pop->RewardCheck();
        }
      });
}

void DailyRewardPop::OffPopup() {
  if (PopActionState) return;
  PopActionState = true;
  if (engine::Image* dim = BlackPanel.Get()) {
    engine::tween::Kill(*dim);
    engine::tween::Fade(*dim, 0.0f, kOpenSeconds).SetIgnoreTimeScale();
  }
  if (Sound_1_Manager* sound = Sound()) sound->S1_Common_PopOff();
  const engine::Handle<DailyRewardPop> self(this);
  // Shared by the tween's end and the case without a window. The base is hidden only after the
  // window has folded, or the closing would not be seen.
  const auto hide = [self] {
    DailyRewardPop* pop = self.Get();
    if (!pop) return;
    if (engine::Object* base = pop->popupBase.Get()) base->SetActive(false);
    pop->PopActionState = false;
  };
  engine::Object* window = Popup.Get();
  if (!window) return hide();
  engine::tween::Kill(*window);
  engine::tween::Scale(*window, glm::vec3(1.0f, 0.0f, 1.0f), kOpenSeconds)
      .SetEase(engine::tween::Ease::kInBack)
      .SetIgnoreTimeScale()
      .OnComplete(this, hide);
}

// Sends the claim when one is due and otherwise only frees the controls. The claim path frees them
// later, in RequestEnded or RewardShown.
void DailyRewardPop::RewardCheck() {
  if (firstCheck) return Usable(true);
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On();
  std::string id = ServerConnectHelper::NewRequestId();
  if (DailyReward_Manager* event = DailyReward_Manager::inst.Get()) {
    // An id left by a claim that got no answer is used again; the fresh one is kept only when none
    // is pending.
    if (event->PendingClaimId.empty()) event->PendingClaimId = id;
    id = event->PendingClaimId;
  }
  // The reward is credited in memory with the answer; saves made meanwhile wait for it.
  if (Firebase_Manager* db = Firebase_Manager::inst.Get()) db->HoldGrantSaves();
  const engine::Handle<DailyRewardPop> self(this);
  auto heard = [self](const platform::HttpResponse& response) {
    // Any answer that is not a network error settles the id, even a refusal. After a network error
    // it stays for the next try.
    if (!response.NetworkError())
      if (DailyReward_Manager* event = DailyReward_Manager::inst.Get())
        event->PendingClaimId.clear();
    if (DailyRewardPop* pop = self.Get())
      pop->RequestEnded(response);
    else
      TakeLateClaim(response);
    // Released last, after either branch has put the new day index into the profile, and on
    // failure too, since each hold needs its release.
    if (Firebase_Manager* db = Firebase_Manager::inst.Get()) db->ReleaseGrantSaves();
  };
  ServerConnectHelper::SendRetrying(ServerConnectHelper::inst(world()).WebRequest_REWARD_DAILY(id),
                                    ServerConnectHelper::kGrantAttempts, std::move(heard));
}

void DailyRewardPop::TakeLateClaim(const platform::HttpResponse& response) {
  // The lobby went (a battle began, the lobby was built anew) before the answer came. The
  // service has stored the claim, so the profile takes it all the same, without the show.
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
  const DailyReward_Manager* event = DailyReward_Manager::inst.Get();
  Player_Manager* player = Player_Manager::inst.Get();
  const auto grant =
      response.Ok() ? ServerConnectHelper::ReadRewardGrant(response.body) : std::nullopt;
  // The range is checked against the event's reward list, because the popup and its cells no
  // longer exist here.
  if (!event || !player || !grant || !grant->index || *grant->index < 1 ||
      *grant->index > int(event->Reward_Datas.size()))
    return;
  player->DailyReward_index = *grant->index;
  const bool stamped = core::ParseTimeText(grant->time).has_value();
  player->DailyReward_Time = stamped ? grant->time : ServerTime::Parse_ToString(Now());
  for (const ProductTypeRewardData& reward : grant->result)
    CreditReward(reward, Reward_Credit::kMemory);
}

void DailyRewardPop::RequestEnded(const platform::HttpResponse& response) {
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
  const auto grant =
      response.Ok() ? ServerConnectHelper::ReadRewardGrant(response.body) : std::nullopt;
  const int days = int(DailyReward_Items.size());
  // A reply that names no day just taken (or one past the calendar) is a failed request: the
  // reward stays due and the next opening asks again.
  if (!grant || !grant->index || *grant->index < 1 || *grant->index > days) return Usable(true);
  Player_Manager* player = Player_Manager::inst.Get();
  if (player) {
    // The index is the count of days taken including this one, so it is stored as it came and not
    // added to.
    player->DailyReward_index = *grant->index;
    // The moment the service stored, so that the copy and the record name the same date even
    // when the two clocks stand on either side of midnight.
    const bool stamped = core::ParseTimeText(grant->time).has_value();
    player->DailyReward_Time = stamped ? grant->time : ServerTime::Parse_ToString(Now());
  }
  // Set before the reward is shown, so that opening the calendar again in this visit sends no
  // second claim.
  firstCheck = true;
  const engine::Handle<DailyRewardPop> self(this);
  const auto shown = [self] {
    if (DailyRewardPop* pop = self.Get()) pop->RewardShown();
  };
  if (Main_Manager* hub = Main_Manager::inst.Get())
    hub->ProductTypeReward_Pop_On(grant->result, shown, true);
  else
    shown();
}

void DailyRewardPop::CueDueDay(bool on) {
  // Once the whole calendar is taken, NowReward equals the number of cells and there is no cell to
  // cue.
  if (NowReward < 0 || NowReward >= int(DailyReward_Items.size())) return;
  DailyReward_Item* cell = DailyReward_Items[size_t(NowReward)].Get();
  if (!cell) return;
  engine::Object& day = cell->object();
  engine::tween::Kill(day);
  // Killing the endless tween leaves the cell at whatever size it had reached, so the scale is put
  // back by hand.
  day.SetLocalScale(glm::vec3(1.0f));
  if (!on) return;
  engine::tween::Scale(day, kCueScale, kCueSeconds)
      .SetEase(engine::tween::Ease::kInOutSine)
      .SetLoops(-1, engine::tween::LoopType::kYoyo)
      .SetIgnoreTimeScale();
}

void DailyRewardPop::RewardShown() {
  // NowReward still holds the count from Build, so this stops the same cell that Build set
  // breathing.
  CueDueDay(false);
  // The cell of the day just taken: the index now counts it.
  const Player_Manager* player = Player_Manager::inst.Get();
  const int taken = player ? player->DailyReward_index - 1 : -1;
  if (taken >= 0 && taken < int(DailyReward_Items.size()))
    if (DailyReward_Item* cell = DailyReward_Items[size_t(taken)].Get()) cell->OffAction();
  Usable(true);
}
