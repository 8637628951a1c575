#include "league/LeagueMainUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/Ingame_Warning.h"
#include "data/Data_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "league/League_Manager.h"
#include "league/League_Text.h"

namespace {
constexpr double kMsPerSecond = 1000.0;
// A list this long holds only the first places: behind its last the player is unranked.
constexpr int kListedPlaces = 100;
}  // namespace

void LeagueMainUI::initSetting(int limit) {
  object().SetActive(true);
  Limit = limit;
  GameEnd = false;
  nowTick = 0.0;
  HardMode = false;
  SetHPCount(0);
  ShowTime();
  Rank_Times.clear();
  const League_Manager* league = League_Manager::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  if (const auto* list = league && data ? league->GetRank_Datas(data->Select_Part) : nullptr)
    for (const Rank_Data& entry : *list) Rank_Times.push_back(entry.time);
  nowRank = static_cast<int>(Rank_Times.size()) + 1;
  DotRefreshText();
}

void LeagueMainUI::PassRankers() {
  if (nowRank < 2 || static_cast<size_t>(nowRank - 2) >= Rank_Times.size()) return;
  if (nowTick <= static_cast<double>(Rank_Times[static_cast<size_t>(nowRank - 2)])) return;
  --nowRank;
  DotRefreshText();
}

void LeagueMainUI::DotRefreshText() {
  if (!Tx_MyRank) return;
  const int listed = static_cast<int>(Rank_Times.size());
  if (nowRank > listed && listed >= kListedPlaces) {
    Tx_MyRank->SetText(LeagueText("League_UnRank"));
    return;
  }
  try {
    Tx_MyRank->SetText(fmt::format(fmt::runtime(LeagueText("League_NowRank")), nowRank));
  } catch (const fmt::format_error&) {
    Tx_MyRank->SetText(LeagueText("League_NowRank"));
  }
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
    PassRankers();
  }
}

void LeagueMainUI::ShowTime() {
  if (!Tx_Timer) return;
  // Minutes within the hour, seconds and milliseconds, as the clock of a run reads.
  const int ms = static_cast<int>(nowTick);
  Tx_Timer->SetPlainText(
      fmt::format("{:02}:{:02}:{:03}", ms / 60000 % 60, ms / 1000 % 60, ms % 1000));
}
