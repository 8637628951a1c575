#pragma once
// The emergency-call popup (lobby popup 14): the task (the required card and its target stage),
// the progress, the reward cards, the time left in this half of the day, the claim button and
// the paid re-roll. When the countdown runs out a new call is rolled.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Emergency_Pop final : public engine::Component {
 public:
  engine::Handle<engine::Text> Tx_Timer, Tx_ClearTimer, Tx_Topic_Name, Tx_Topic_Contents,
      Tx_Type_Contents, Tx_TargetStage, Tx_Gage, Tx_RewardCnt;
  engine::Handle<engine::Image> Topic_Card, Reward_Card;
  engine::Handle<engine::Object> Gage_Track;  // the progress bar; its fill is Im_Gage
  engine::Handle<engine::Image> Im_Gage;
  engine::Handle<engine::Object> Clear, Hide_Reward;

  // The server time read when the popup was drawn, and the time left until the next half-day.
  float Now_Hour = 0, Now_Mins = 0, Now_Sec = 0;
  float Update_Hour = 0, Update_Mins = 0, Update_Sec = 0;

  // Draws the call and starts the countdown from the server clock.
  void Set_Emergency();
  // The claim button: opens the reward cards, which claim the call once granted.
  void GetReward();
  // The re-roll button: asks first, then charges the dia and rolls.
  void RefreshEmergency();
  // Nothing runs periodically here but the frame's countdown; kept for the hub's close.
  void Stop_Timer() {}

  // "HH : MM : SS" of a time left.
  static std::string TimerText(double seconds_left);

  void OnFrame() override;

 private:
  double seconds_left_ = 0;
};
