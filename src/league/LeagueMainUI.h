#pragma once
// The league run's HUD: how many monsters are alive against the run's limit, the run clock,
// and the player's live place on the part's ranking as the clock passes the others' times.
// Past 0.8 of the limit it is in its hard mode, where the red warning pulses; once the run has
// ended it shows nothing new.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}
class Ingame_Warning;

class LeagueMainUI final : public engine::Component {
 public:
  static constexpr float kHardShare = 0.8f;

  // Scene data; any may be empty.
  engine::Handle<engine::Text> Tx_Count;       // "alive / limit"
  engine::Handle<engine::Object> Count_Bar;    // its x scale is alive / limit
  engine::Handle<engine::Text> Tx_Timer;       // the run time
  engine::Handle<Ingame_Warning> Warning;      // pulses in the hard mode
  engine::Handle<engine::Object> Pause_Popup;  // the run clock stands while it is shown
  engine::Handle<engine::Text> Tx_MyRank;      // the live place

  bool GameEnd = false;
  // Run time, ms of real time. Summed in double precision: a float stops counting single
  // frames once a run passes a few hours of milliseconds.
  double nowTick = 0.0;
  int Limit = 0;
  int Count = 0;
  bool HardMode = false;
  engine::RoutineHandle updateTimer;
  // The part's ranked times, best first, as read when the run began.
  std::vector<int> Rank_Times;
  int nowRank = 1;  // the player starts behind everyone listed

  // A new run against `limit` live monsters: shown, empty bar, clock at zero.
  void initSetting(int limit);
  // The live count; unless the run ended. Enters or leaves the hard mode.
  void SetHPCount(int count);
  // The run clock: real time, standing while the pause popup is open.
  void StartTimer();
  // Passes at most one ranker a frame: equal times are passed on consecutive frames.
  void PassRankers();
  void DotRefreshText();
  // Stops the clock and answers the run time in whole milliseconds.
  int StopTimer();

 private:
  engine::Routine Cor_Timer();
  void ShowTime();
};
