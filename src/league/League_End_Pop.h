#pragma once
// The end of a league run: a time that beats the player's record for the league part is
// written to the rankings and the rankings read back (at most 10 s); the run time is saved in
// the league save; then the result plays: the flag, the old record, the new time counting up,
// the gain and the place with its medal, and the button home.
// A write that fails in a running season offers a retry; after the season it is shown anyway.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/DrawList.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class League_End_Pop final : public engine::Component {
 public:
  static constexpr float kReadLimit = 10.0f;  // seconds the rank reads may take
  static constexpr float kCountUp = 1.5f;     // seconds the new time counts up
  static constexpr float kPopIn = 0.5f;       // seconds an element takes to pop in
  static constexpr int kListedPlaces = 100;   // places below this are not shown

  engine::Handle<engine::Object> Panel_End, Panel_Reconnect, Panel_Loading, Season_End_UI,
      Ps_Effect;
  // The result's elements, in the order in which they appear.
  std::vector<engine::Handle<engine::Object>> listTop;
  engine::Handle<engine::Object> Title, Title_Center, Title_King, Record_Old, Record_Now, Plus_Time,
      New_Record, Btn_End;
  engine::Handle<engine::Image> Image_Flag, Rank_Icon;
  // Decorations of a new record; they turn see-through when there is none.
  std::vector<engine::Handle<engine::Image>> NewRecord_Objects;
  engine::Color Color_TitleRed{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Color Color_TitlePurple{0.6f, 0.3f, 0.9f, 1.0f};
  float Btn_Y_Pos = 0.0f;  // the home button's height when there is no new record
  engine::Handle<engine::Text> Tx_Title, Tx_Old_Record, Tx_Now_Record, Tx_Plus_Record, Tx_New_Rank,
      Tx_Old_Record_Title;

  int OldTime = 0;
  int NowTime = 0;
  int NewRank = -1;
  bool NewRecordState = false;
  int Read_SuccessCount = 0;
  bool TimerStart = false;
  bool TimerSkip = false;
  bool SeasonEnded = false;
  // The sequence has shown the home button.
  bool Finished() const { return finished_; }

  void OnLeagueEnd(int Now_Time);
  void ServerConnect();
  void StartDataSetting();
  void ActionInit();
  void OnFrame() override;

  // The medal of a place: 0 to 2 for the first three places, 3 for any other.
  static int RankIconIndex(int rank) { return rank >= 1 && rank <= 3 ? rank - 1 : 3; }

 private:
  void CheckReads();
  void PopIn(engine::Object* element);
  engine::Routine Cor_TimeOut();
  engine::Routine StartAction();
  engine::Routine Cor_SaveWait();
  engine::RoutineHandle time_out_;
  bool continued_ = false;
  bool shown_ = false;
  bool finished_ = false;
};
