/*
 * Takes a finished run from its time to the played-out result. OnLeagueEnd compares the time with
 * the held record and picks a route: a better time goes through ServerConnect, where the write is
 * followed by two rank reads, and any other goes straight to StartDataSetting. Both save the run
 * time and lead to ActionInit, which fills and hides the elements before StartAction reveals them
 * in steps. The server, the save and the timers can answer in varying order, so continued_ and
 * shown_ let each stage go on once only.
 */
#include "league/League_End_Pop.h"

#include <fmt/format.h>

#include <cstdlib>

#include "battle/flow/BGM_Manager.h"
#include "battle/flow/Sound_2_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "league/League_Manager.h"
#include "league/League_Text.h"
#include "online/Analytics_Manager.h"
#include "online/DBHelper.h"

namespace {

constexpr int kSeasonRunning = 1;
// The part number under which the overall board is read, next to the parts 1 to 3.
constexpr int kOverall = 0;
// The medals of the first three places and the badge of every other listed place.
constexpr const char* kRankArt[] = {"league/rank_1", "league/rank_2", "league/rank_3",
                                    "league/rank_other"};

// Unset handles give null here, so a panel missing from the scene is skipped.
void Show(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void League_End_Pop::OnLeagueEnd(int Now_Time) {
  Show(Panel_End.Get(), false);
  Show(Panel_Reconnect.Get(), false);
  Show(Panel_Loading.Get(), false);
  Show(Ps_Effect.Get(), false);
  const League_Manager* league = League_Manager::inst.Get();
  const Rank_Data* mine =
      league ? league->Get_MyRankData(league->LeagueTimelab_SelectIdx) : nullptr;
  // OldTime is kept now because the ranks are read again after the write, and the result still has
  // to show the gain over the earlier record. No record counts as 0.
  NowTime = Now_Time;
  OldTime = mine ? mine->time : 0;
  // A longer time is the better one. An equal time is no new record and is not written to the
  // rankings.
  NewRecordState = OldTime < NowTime;
  if (NewRecordState)
    ServerConnect();
  else
    StartDataSetting();
}

void League_End_Pop::ServerConnect() {
  League_Manager* league = League_Manager::inst.Get();
  if (!league) return StartDataSetting();
  Show(Panel_Loading.Get(), true);
  Show(Panel_Reconnect.Get(), false);
  // Season and part are copied before the write, so the reads that follow ask for the same board
  // even if the selection changes while the write is under way.
  const int season = league->Season_Data.Index;
  const int part = league->LeagueTimelab_SelectIdx;
  // The callbacks hold a handle instead of this: the popup may be destroyed before the server
  // answers, and the handle then tests false.
  engine::Handle<League_End_Pop> self(this);
  league->WirteRank(
      season, part, NowTime,
      [self, season, part] {
        League_Manager* held = League_Manager::inst.Get();
        if (!self || !held) return;
        // Both are reset on each successful write, so that an earlier attempt's count cannot let
        // this one go on too soon.
        self->Read_SuccessCount = 0;
        self->continued_ = false;
        const auto read = [self] {
          if (!self) return;
          ++self->Read_SuccessCount;
          self->CheckReads();
        };
        // The reads get no failure callback. One that fails simply never counts, and Cor_TimeOut
        // moves the sequence on in its place.
        held->ReadRank(season, part, read, nullptr);
        held->ReadRank(season, kOverall, read, nullptr);
        self->time_out_ = self->StartRoutine(self->Cor_TimeOut());
      },
      [self] {
        if (!self) return;
        const League_Manager* held = League_Manager::inst.Get();
        // Only a season still running makes another attempt worthwhile. Otherwise the result plays
        // at once, with SeasonEnded turning on Season_End_UI in StartAction.
        if (held && held->Season_Data.State == kSeasonRunning) {
          Show(self->Panel_Loading.Get(), false);
          Show(self->Panel_Reconnect.Get(), true);
          return;
        }
        self->SeasonEnded = true;
        self->ActionInit();
      });
}

engine::Routine League_End_Pop::Cor_TimeOut() {
  co_await engine::Seconds(kReadLimit);
  // Two is the number of reads awaited, so this passes the test in CheckReads even when neither
  // has answered.
  Read_SuccessCount = 2;
  CheckReads();
}

void League_End_Pop::CheckReads() {
  // Reached from each read and from the timeout. A read that answers after the timeout raises the
  // count to 3 at most and is stopped by continued_.
  if (Read_SuccessCount < 2 || continued_) return;
  continued_ = true;
  StopRoutine(time_out_);
  StartDataSetting();
}

void League_End_Pop::StartDataSetting() {
  Show(Panel_Loading.Get(), true);
  if (League_Manager* league = League_Manager::inst.Get()) league->Current_Time = NowTime;
  engine::Handle<League_End_Pop> self(this);
  const auto saved = [self] {
    if (self) self->ActionInit();
  };
  if (DBHelper* saves = DBHelper::inst.Get()) {
    // A refused save calls nothing back; the result then follows after a wait of its own.
    saves->SaveLeagueTimelabCurrentTime(NowTime, saved);
    // Started beside the save, not after it. Whichever comes first, the save's answer or
    // kReadLimit seconds, plays the result.
    StartRoutine(Cor_SaveWait());
  } else {
    // With no save helper the time goes directly into the player's data, and the callback is run
    // by hand so the result still follows.
    if (Player_Manager* player = Player_Manager::inst.Get())
      player->LeagueTimelabData.CurrentTime = NowTime;
    saved();
  }
}

engine::Routine League_End_Pop::Cor_SaveWait() {
  co_await engine::Seconds(kReadLimit);
  ActionInit();
}

void League_End_Pop::ActionInit() {
  if (shown_) return;  // the save's answer and its wait both lead here; the result plays once
  shown_ = true;
  Show(Panel_Loading.Get(), false);
  const League_Manager* league = League_Manager::inst.Get();
  const Rank_Data* mine =
      league ? league->Get_MyRankData(league->LeagueTimelab_SelectIdx) : nullptr;
  // Any place outside 1 to 100 leaves NewRank at -1, which StartAction takes as unranked.
  if (mine && mine->rank >= 1 && mine->rank <= kListedPlaces) NewRank = mine->rank;
  if (Tx_Title)
    Tx_Title->SetText(LeagueText(NewRecordState ? "League_Ending_1" : "League_Ending_2"));
  if (Tx_Old_Record) Tx_Old_Record->SetPlainText(League_Manager::TimeToString(OldTime));
  if (Tx_Now_Record) Tx_Now_Record->SetPlainText(League_Manager::TimeToString(0));
  if (Tx_New_Rank)
    Tx_New_Rank->SetPlainText(fmt::format(fmt::runtime(LeagueText("League_Ranking_In")), NewRank));
  // The absolute difference, so the text never shows a negative time: 75000 after a record of
  // 60000 gives 15000.
  if (Tx_Plus_Record)
    Tx_Plus_Record->SetPlainText(League_Manager::TimeToString(std::abs(NowTime - OldTime)) + " " +
                                 LeagueText("League_Upturn_Record"));
  if (Tx_Old_Record_Title) Tx_Old_Record_Title->SetText(LeagueText("League_Old_Record"));
  if (Image_Flag) Image_Flag->SetColor(NewRecordState ? Color_TitleRed : Color_TitlePurple);
  if (!NewRecordState) {
    for (const auto& decoration : NewRecord_Objects)
      if (engine::Image* image = decoration.Get()) image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    if (engine::Object* button = Btn_End.Get())
      if (auto* rect = button->GetComponent<engine::RectTransform>())
        rect->anchored_position.y = Btn_Y_Pos;
  }
  // Everything is hidden before Panel_End appears; otherwise the elements would be seen at full
  // size for a moment before StartAction pops them in.
  for (const auto& element : listTop) Show(element.Get(), false);
  for (engine::Object* element :
       {Title.Get(), Title_Center.Get(), Title_King.Get(), Record_Old.Get(), Record_Now.Get(),
        Plus_Time.Get(), New_Record.Get(), Btn_End.Get()})
    Show(element, false);
  Show(Panel_Reconnect.Get(), false);
  Show(Panel_End.Get(), true);
  if (BGM_Manager* music = BGM_Manager::inst.Get()) {
    if (NewRecordState)
      music->Play_League_NewRecord_BGM();
    else
      music->BGM_Stop();
  }
  StartRoutine(StartAction());
}

// Shown from nothing, back to the size it had, with a little overshoot.
void League_End_Pop::PopIn(engine::Object* element) {
  if (!element) return;
  element->SetActive(true);
  // The size must be read before the scale is zeroed, as it is the tween's target. Call this on an
  // element at rest: during a running pop it would take a half-grown size as the final one.
  const glm::vec3 size = element->LocalScale();
  element->SetLocalScale(glm::vec3(0.0f));
  engine::tween::Scale(*element, size, kPopIn).SetEase(engine::tween::Ease::kOutBack);
}

engine::Routine League_End_Pop::StartAction() {
  Show(Season_End_UI.Get(), SeasonEnded);
  if (engine::Object* title = Title.Get()) {
    title->SetActive(true);
    const glm::vec3 size = title->LocalScale();
    // Only the width starts at zero, so the title unfolds sideways while the other elements grow
    // in all directions.
    title->SetLocalScale({0.0f, size.y, size.z});
    engine::tween::Scale(*title, size, kPopIn).SetEase(engine::tween::Ease::kOutBack);
  }
  co_await engine::Seconds(0.2f);
  for (const auto& element : listTop) PopIn(element.Get());
  if (Sound_2_Manager::inst) Sound_2_Manager::inst->S2_LeagueEnd_Result();
  co_await engine::Seconds(0.1f);
  if (NewRecordState)
    if (engine::Object* effect = Ps_Effect.Get()) {
      effect->SetActive(true);
      if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
  PopIn(Title_Center.Get());
  PopIn(Record_Old.Get());
  co_await engine::Seconds(0.1f);
  PopIn(Title_King.Get());
  PopIn(Record_Now.Get());
  co_await engine::Seconds(0.4f);

  // From here on a press sets TimerSkip in OnFrame; presses during the entrance are ignored.
  TimerStart = true;
  double shown = 0.0;
  while (true) {
    // The step scales with NowTime, so every time takes kCountUp seconds to count. For 90000 and a
    // frame of 0.016 s it is 0.016 * 90000 / 1.5 = 960. The sum is a double so that fractions are
    // not lost between frames.
    shown += static_cast<double>(world().time().delta) * NowTime / kCountUp;
    // A skip or an overshoot lands exactly on NowTime, so the last text drawn is the true time. A
    // NowTime of 0 ends the loop in its first pass.
    if (TimerSkip || shown >= NowTime) shown = NowTime;
    if (Sound_2_Manager::inst) Sound_2_Manager::inst->S2_LeagueEnd_TimeCount();
    if (Tx_Now_Record)
      Tx_Now_Record->SetPlainText(League_Manager::TimeToString(static_cast<int>(shown)));
    if (shown >= NowTime) break;
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();

  const bool ranked = NewRank >= 1 && NewRank <= kListedPlaces;
  if (NewRecordState) PopIn(Plus_Time.Get());
  if (NewRecordState && ranked) {
    co_await engine::Seconds(0.1f);
    if (engine::Image* icon = Rank_Icon.Get()) {
      // Place 2 takes index 1, place 57 takes index 3, the shared badge.
      if (engine::TextureStore* store = engine::TextureStore::Instance())
        icon->SetSprite(store->Get(kRankArt[RankIconIndex(NewRank)]));
    }
    PopIn(New_Record.Get());
  }
  co_await engine::Seconds(0.5f);
  if (Analytics_Manager* analytics = Analytics_Manager::inst.Get()) analytics->League_end(NowTime);
  PopIn(Btn_End.Get());
  // Set last, so Finished() turns true only once the button has been shown.
  finished_ = true;
}

void League_End_Pop::OnFrame() {
  const engine::Input* input = world().GetSystem<engine::Input>();
  if (TimerStart && input && input->PointerWentDown()) TimerSkip = true;
}
