#pragma once
// The league run's HUD: how many monsters are alive against the run's limit, the run clock,
// and the player's live place on the part's ranking as the clock passes the others' times.
// Past 0.8 of the limit it is in its hard mode, where the red warning pulses; once the run has
// ended it shows nothing new.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine
class Ingame_Warning;

class LeagueMainUI final : public engine::Component {
 public:
  static constexpr float kHardShare = 0.8f;

  // Scene data; any may be empty.
  engine::Handle<engine::Text> Tx_Count;  // the number alive, on its badge
  // The bar of live monsters (a kit progress bar and its fill): the fill glides towards
  // alive / limit, closing twice the frame time's share of the gap each frame, and takes the
  // hard colour in the hard mode, while the count pulses.
  engine::Handle<engine::Object> Count_Bar;
  engine::Handle<engine::Image> Count_Fill;
  // A monster's head rides on the fill's end, from progress_MinX (empty) to progress_MaxX
  // (full), after popping in when the run is set up; the fire burns beside the count in the
  // hard mode.
  engine::Handle<engine::RectTransform> progressHead;
  float progress_MinX = 0.0f, progress_MaxX = 0.0f;
  engine::Handle<engine::Object> ParticleFire;
  static constexpr float kHeadPopIn = 0.3f;
  engine::Color Fill_Normal{1.0f, 0.6f, 0.24f, 1.0f};
  engine::Color Fill_Hard{0.94f, 0.33f, 0.35f, 1.0f};
  static constexpr float kFillFollow = 2.0f;  // share of the gap per second
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 0.2f;
  engine::Handle<engine::Text> Tx_Timer;       // the run time
  engine::Handle<Ingame_Warning> Warning;      // pulses in the hard mode
  engine::Handle<engine::Object> Pause_Popup;  // the run clock stands while it is shown
  engine::Handle<engine::Text> Tx_MyRank;      // the live place

  // The ranking strip: the rank just passed on the left, the two ahead to its right. Four
  // numbers with their dots, of which the fourth waits, invisible, to slide in from the right
  // when a ranker is passed.
  std::vector<engine::Handle<engine::Text>> Tx_Rank;
  std::vector<engine::Handle<engine::Image>> Dots;
  std::vector<float> Dot_Positions;                  // anchored x of the slots, left to right
  engine::Handle<engine::RectTransform> myProgress;  // the player's own marker on the strip
  float ranking_MinX = 0.0f, ranking_MaxX = 0.0f;    // its way from one ranker to the next
  static constexpr float kStripSeconds = 0.3f;
  static constexpr float kEnterShift = 10.0f;  // how far right of the last slot a pair enters
  static constexpr engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};

  bool GameEnd = false;
  // The game is in the background or has lost focus: the clock holds.
  bool ActiveHome = false;
  // Run time, ms of real time. Summed in double precision: a float stops counting single
  // frames once a run passes a few hours of milliseconds.
  double nowTick = 0.0;
  int Limit = 0;
  int Count = 0;
  float Fill_Shown = 0.0f;   // the bar's fill as drawn, 0 to 1
  float Fill_Target = 0.0f;  // alive / limit
  bool HardMode = false;
  engine::RoutineHandle updateTimer;
  // The part's ranked times, best first, as read when the run began.
  std::vector<int> Rank_Times;
  int nowRank = 1;            // the player starts behind everyone listed
  double oldTick = 0.0;       // time of the ranker passed last
  double segment_ms = 0.0;    // from that time to the next better ranker's
  float ranking_Size = 0.0f;  // ranking_MaxX - ranking_MinX

  // A new run against `limit` live monsters: shown, empty bar, clock at zero.
  void initSetting(int limit);
  // The live count; unless the run ended. Enters or leaves the hard mode.
  void SetHPCount(int count);
  // The run clock: real time, standing while the pause popup is open or the game is away.
  void StartTimer();
  void OnFocus(bool focused) override { ActiveHome = !focused; }
  void OnFrame() override;
  void OnPause(bool paused) override { ActiveHome = paused; }
  // Passes at most one ranker a frame: equal times are passed on consecutive frames.
  void PassRankers();
  // The strip's numbers and the rank line for the player at `Player_Rank`.
  void DotRefreshText(int Player_Rank);
  // The strip moves one place left after a ranker was passed: the leftmost pair leaves, the
  // waiting one slides in from the right, slots with nobody ahead fade out.
  void DotChangeAction(int Player_Rank);
  // Where the own marker is heading: its share of the way to the next better ranker.
  float MarkerTargetX() const;
  // Stops the clock and answers the run time in whole milliseconds.
  int StopTimer();

 private:
  void ShowFill(float amount);
  void SetHardLook(bool hard);
  engine::Routine Cor_Timer();
  void ShowTime();
  void PlaceStrip();
  void MoveMarker(float scaled_delta);
};
