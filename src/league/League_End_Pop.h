#pragma once
// The end of a league run: a time that beats the player's record for the league part is
// written to the rankings and the rankings read back (at most 10 s); the run time is saved in
// the league save; then the result counts up: old record, new time, the gain and the place.
// A write that fails in a running season offers a retry; after the season it is shown anyway.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

class League_End_Pop final : public engine::Component {
 public:
  static constexpr float kReadLimit = 10.0f;  // seconds the rank reads may take
  static constexpr float kCountUp = 1.5f;     // seconds the new time counts up

  engine::Handle<engine::Object> Panel_End, Panel_Reconnect, Panel_Loading, Season_End_UI,
      New_Record, Btn_End;
  engine::Handle<engine::Text> Tx_Title, Tx_Old_Record, Tx_Now_Record, Tx_Plus_Record, Tx_New_Rank;

  int OldTime = 0;
  int NowTime = 0;
  int NewRank = -1;
  bool NewRecordState = false;
  int Read_SuccessCount = 0;
  bool TimerStart = false;
  bool TimerSkip = false;
  bool SeasonEnded = false;

  void OnLeagueEnd(int Now_Time);
  void ServerConnect();
  void StartDataSetting();
  void ActionInit();
  void OnFrame() override;

 private:
  void CheckReads();
  engine::Routine Cor_TimeOut();
  engine::Routine StartAction();
  engine::Routine Cor_SaveWait();
  engine::RoutineHandle time_out_;
  bool continued_ = false;
  bool shown_ = false;
};
