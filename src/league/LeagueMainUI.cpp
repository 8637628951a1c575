#include "league/LeagueMainUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/flow/Ingame_Warning.h"
#include "data/Data_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Widgets.h"
#include "league/League_Manager.h"
#include "league/League_Text.h"

namespace {
constexpr double kMsPerSecond = 1000.0;
// A list this long holds only the first places: behind its last the player is unranked.
constexpr int kListedPlaces = 100;

engine::RectTransform* RectOf(engine::Component* part) {
  return part ? part->object().GetComponent<engine::RectTransform>() : nullptr;
}

void SetX(engine::RectTransform* rect, float x) {
  if (rect) rect->anchored_position.x = x;
}

void SetAlpha(engine::Tintable* part, float alpha) {
  if (!part) return;
  engine::Color c = part->GetColor();
  c.a = alpha;
  part->SetColor(c);
}

// Slides a strip part to anchored x `to`, its y kept.
void SlideX(engine::Component* part, float to) {
  engine::RectTransform* rect = RectOf(part);
  if (!rect) return;
  engine::tween::To(
      *rect, [rect] { return rect->anchored_position.x; },
      [rect](float x) { rect->anchored_position.x = x; }, to, LeagueMainUI::kStripSeconds);
}

// Ends what a strip part was doing, so that a pass right after another starts from where the
// part stands.
void Settle(engine::Component* part) {
  if (!part) return;
  if (engine::RectTransform* rect = RectOf(part)) engine::tween::Kill(*rect);
  engine::tween::Kill(*part);
}

}  // namespace

void LeagueMainUI::initSetting(int limit) {
  object().SetActive(true);
  Limit = limit;
  GameEnd = false;
  nowTick = 0.0;
  HardMode = false;
  SetHardLook(false);
  SetHPCount(0);
  ShowFill(0.0f);
  if (engine::RectTransform* head = progressHead.Get()) {
    head->object().SetLocalScale(glm::vec3(0.0f));
    engine::tween::Scale(head->object(), 1.0f, kHeadPopIn).SetEase(engine::tween::Ease::kOutBack);
  }
  ShowTime();
  Rank_Times.clear();
  const League_Manager* league = League_Manager::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  if (const auto* list = league && data ? league->GetRank_Datas(data->Select_Part) : nullptr)
    for (const Rank_Data& entry : *list) Rank_Times.push_back(entry.time);
  nowRank = static_cast<int>(Rank_Times.size()) + 1;
  oldTick = 0.0;
  segment_ms = 0.0;
  ranking_Size = ranking_MaxX - ranking_MinX;
  PlaceStrip();
  DotRefreshText(nowRank);
}

// The strip as a run begins: three slots filled where somebody holds them, the fourth pair
// waiting invisible right of the last slot, the own marker at the start of its way.
void LeagueMainUI::PlaceStrip() {
  const size_t pairs = std::min(Tx_Rank.size(), Dots.size());
  for (size_t i = 0; i < pairs; ++i) {
    Settle(Tx_Rank[i].Get());
    Settle(Dots[i].Get());
    const bool slot = i < 3 && i < Dot_Positions.size();
    const float x = slot ? Dot_Positions[i]
                         : (Dot_Positions.empty() ? 0.0f : Dot_Positions.back() + kEnterShift);
    SetX(RectOf(Tx_Rank[i].Get()), x);
    SetX(RectOf(Dots[i].Get()), x);
    const bool held = slot && (i == 0 || nowRank - static_cast<int>(i) > 0);
    if (engine::Text* text = Tx_Rank[i].Get()) text->SetColor(White);
    SetAlpha(Dots[i].Get(), held ? 1.0f : 0.0f);
    if (!slot) SetAlpha(Tx_Rank[i].Get(), 0.0f);
  }
  if (engine::RectTransform* marker = myProgress.Get())
    marker->anchored_position.x = nowRank <= 1 ? 0.0f : ranking_MinX;
}

void LeagueMainUI::PassRankers() {
  if (nowRank < 2 || static_cast<size_t>(nowRank - 2) >= Rank_Times.size()) return;
  const double ahead = static_cast<double>(Rank_Times[static_cast<size_t>(nowRank - 2)]);
  if (nowTick <= ahead) return;
  oldTick = ahead;
  --nowRank;
  DotChangeAction(nowRank);
  DotRefreshText(nowRank);
  if (nowRank > 1 && static_cast<size_t>(nowRank - 2) < Rank_Times.size())
    segment_ms = static_cast<double>(Rank_Times[static_cast<size_t>(nowRank - 2)]) - oldTick;
}

float LeagueMainUI::MarkerTargetX() const {
  if (nowRank <= 1) return 0.0f;
  // Two rankers with one time leave no way between them: the marker waits at the next one,
  // which is passed on the following frame.
  const double share =
      segment_ms > 0.0 ? std::clamp((nowTick - oldTick) / segment_ms, 0.0, 1.0) : 1.0;
  return ranking_MinX + static_cast<float>(share) * ranking_Size;
}

void LeagueMainUI::MoveMarker(float scaled_delta) {
  engine::RectTransform* marker = myProgress.Get();
  if (!marker) return;
  if (nowRank <= 1) {
    marker->anchored_position.x = 0.0f;
    return;
  }
  const float x = marker->anchored_position.x;
  marker->anchored_position.x =
      x + (MarkerTargetX() - x) * std::clamp(2.0f * scaled_delta, 0.0f, 1.0f);
}

void LeagueMainUI::DotRefreshText(int Player_Rank) {
  for (size_t i = 0; i < Tx_Rank.size(); ++i) {
    engine::Text* text = Tx_Rank[i].Get();
    if (!text) continue;
    const int ahead = Player_Rank - static_cast<int>(i);
    if (i == 0)
      text->SetPlainText(std::to_string(Player_Rank + 1));
    else if (ahead > 0)
      text->SetPlainText(std::to_string(ahead));
    else
      text->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  }
  if (!Tx_MyRank) return;
  const int listed = static_cast<int>(Rank_Times.size());
  if (Player_Rank > listed && listed >= kListedPlaces) {
    Tx_MyRank->SetText(LeagueText("League_UnRank"));
    return;
  }
  try {
    Tx_MyRank->SetText(fmt::format(fmt::runtime(LeagueText("League_NowRank")), Player_Rank));
  } catch (const fmt::format_error&) {
    Tx_MyRank->SetText(LeagueText("League_NowRank"));
  }
}

void LeagueMainUI::DotChangeAction(int Player_Rank) {
  // The strip needs its four pairs and three slots; a strip built smaller is left alone.
  if (Tx_Rank.size() < 4 || Dots.size() != Tx_Rank.size() || Dot_Positions.size() < 3) return;
  engine::Handle<engine::Text> leaving_text = Tx_Rank.front();
  engine::Handle<engine::Image> leaving_dot = Dots.front();
  Tx_Rank.erase(Tx_Rank.begin());
  Dots.erase(Dots.begin());
  for (engine::Component* part : {static_cast<engine::Component*>(leaving_text.Get()),
                                  static_cast<engine::Component*>(leaving_dot.Get())}) {
    Settle(part);
    if (engine::RectTransform* rect = RectOf(part))
      SlideX(part, rect->anchored_position.x - kEnterShift);
  }
  if (leaving_text) engine::tween::Fade(*leaving_text, 0.0f, kStripSeconds);
  if (leaving_dot) engine::tween::Fade(*leaving_dot, 0.0f, kStripSeconds);
  for (size_t i = 0; i < 3; ++i) {
    engine::Text* text = Tx_Rank[i].Get();
    engine::Image* dot = Dots[i].Get();
    Settle(text);
    Settle(dot);
    if (Player_Rank - static_cast<int>(i) < 1) {
      if (text) engine::tween::Fade(*text, 0.0f, kStripSeconds);
      if (dot) engine::tween::Fade(*dot, 0.0f, kStripSeconds);
      continue;
    }
    if (i == 2) {
      // The pair that waited enters from the right.
      const float start = Dot_Positions.back() + kEnterShift;
      SetX(RectOf(text), start);
      SetX(RectOf(dot), start);
    }
    // A pair that entered a moment ago may still be fading in: it finishes on its new slot.
    if (dot) engine::tween::Fade(*dot, 1.0f, kStripSeconds);
    SlideX(text, Dot_Positions[i]);
    SlideX(dot, Dot_Positions[i]);
    if (text) engine::tween::Tint(*text, White, kStripSeconds);
  }
  Tx_Rank.push_back(leaving_text);
  Dots.push_back(leaving_dot);
}

void LeagueMainUI::SetHPCount(int count) {
  if (GameEnd) return;
  Count = count;
  if (Tx_Count) Tx_Count->SetPlainText(std::to_string(count));
  Fill_Target = Limit > 0
                    ? std::clamp(static_cast<float>(count) / static_cast<float>(Limit), 0.0f, 1.0f)
                    : 0.0f;
  const bool hard = static_cast<float>(count) > kHardShare * static_cast<float>(Limit);
  if (hard == HardMode) return;
  HardMode = hard;
  SetHardLook(hard);
  if (Ingame_Warning* warning = Warning.Get()) {
    if (hard)
      warning->OnAction();
    else
      warning->OffAction();
  }
}

void LeagueMainUI::OnFrame() {
  if (Fill_Shown == Fill_Target) return;
  const float step = std::clamp(kFillFollow * world().time().delta, 0.0f, 1.0f);
  float shown = Fill_Shown + (Fill_Target - Fill_Shown) * step;
  if (std::abs(Fill_Target - shown) < 0.001f) shown = Fill_Target;
  ShowFill(shown);
}

void LeagueMainUI::ShowFill(float amount) {
  Fill_Shown = amount;
  if (engine::RectTransform* head = progressHead.Get())
    head->anchored_position.x = progress_MinX + (progress_MaxX - progress_MinX) * amount;
  if (engine::Object* bar = Count_Bar.Get())
    if (engine::Image* fill = Count_Fill.Get())
      engine::kit::BarParts{*bar, *fill}.SetAmount(amount);
}

// The hard mode's look: the hot fill and the count beating; the normal look stands still.
void LeagueMainUI::SetHardLook(bool hard) {
  if (engine::Image* fill = Count_Fill.Get()) fill->SetColor(hard ? Fill_Hard : Fill_Normal);
  if (engine::Object* fire = ParticleFire.Get()) fire->SetActive(hard);
  engine::Object* badge = Tx_Count ? &Tx_Count->object() : nullptr;
  if (!badge) return;
  engine::tween::Kill(*badge);
  badge->SetLocalScale(glm::vec3(1.0f));
  if (hard)
    engine::tween::Scale(*badge, kPulseScale, kPulseSeconds)
        .SetLoops(-1, engine::tween::LoopType::kYoyo);
}

void LeagueMainUI::StartTimer() {
  StopRoutine(updateTimer);
  updateTimer = StartRoutine(Cor_Timer());
}

int LeagueMainUI::StopTimer() {
  StopRoutine(updateTimer);
  updateTimer = {};
  return static_cast<int>(nowTick);
}

engine::Routine LeagueMainUI::Cor_Timer() {
  // The way to the slowest ranker starts at zero; with nobody listed the player leads at once.
  ranking_Size = ranking_MaxX - ranking_MinX;
  oldTick = 0.0;
  segment_ms = 0.0;
  if (engine::RectTransform* marker = myProgress.Get()) marker->anchored_position.x = ranking_MinX;
  if (nowRank > 1 && !Rank_Times.empty()) {
    segment_ms = static_cast<double>(Rank_Times.back());
  } else {
    if (engine::RectTransform* marker = myProgress.Get()) marker->anchored_position.x = 0.0f;
    DotChangeAction(nowRank);
    DotRefreshText(nowRank);
  }
  while (true) {
    co_await engine::NextFrame();
    if ((Pause_Popup && Pause_Popup->ActiveSelf()) || ActiveHome) continue;
    nowTick += static_cast<double>(world().time().unscaled_delta) * kMsPerSecond;
    ShowTime();
    PassRankers();
    MoveMarker(world().time().delta);
  }
}

void LeagueMainUI::ShowTime() {
  if (!Tx_Timer) return;
  // Minutes within the hour, seconds and milliseconds, as the clock of a run reads.
  const int ms = static_cast<int>(nowTick);
  Tx_Timer->SetPlainText(
      fmt::format("{:02}:{:02}:{:03}", ms / 60000 % 60, ms / 1000 % 60, ms % 1000));
}
