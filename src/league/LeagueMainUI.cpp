#include "league/LeagueMainUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/Ingame_Warning.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace {
constexpr double kMsPerSecond = 1000.0;
}  // namespace

void LeagueMainUI::initSetting(int limit) {
  object().SetActive(true);
  Limit = limit;
  GameEnd = false;
  nowTick = 0.0;
  HardMode = false;
  SetHPCount(0);
  ShowTime();
}

void LeagueMainUI::SetHPCount(int count) {
  if (GameEnd) return;
  Count = count;
  if (Tx_Count) Tx_Count->SetPlainText(fmt::format("{} / {}", count, Limit));
  if (Count_Bar) {
    glm::vec3 scale = Count_Bar->LocalScale();
    scale.x = Limit > 0
                  ? std::clamp(static_cast<float>(count) / static_cast<float>(Limit), 0.0f, 1.0f)
                  : 0.0f;
    Count_Bar->SetLocalScale(scale);
  }
  const bool hard = static_cast<float>(count) > kHardShare * static_cast<float>(Limit);
  if (hard == HardMode) return;
  HardMode = hard;
  if (Ingame_Warning* warning = Warning.Get()) {
    if (hard)
      warning->OnAction();
    else
      warning->OffAction();
  }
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
  while (true) {
    co_await engine::NextFrame();
    if (Pause_Popup && Pause_Popup->ActiveSelf()) continue;
    nowTick += static_cast<double>(world().time().unscaled_delta) * kMsPerSecond;
    ShowTime();
  }
}

void LeagueMainUI::ShowTime() {
  if (!Tx_Timer) return;
  // Minutes within the hour, seconds and milliseconds, as the clock of a run reads.
  const int ms = static_cast<int>(nowTick);
  Tx_Timer->SetPlainText(
      fmt::format("{:02}:{:02}:{:03}", ms / 60000 % 60, ms / 1000 % 60, ms % 1000));
}
