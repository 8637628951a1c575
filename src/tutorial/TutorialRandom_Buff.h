#pragma once
// The start-buff card of the lesson: nothing is drawn, the card always holds the 3-star unit,
// it turns over only once its guide shows, and once its opening has played the buff is taken
// and the lesson moves on, without a start button.
#include "battle/flow/Random_Buff.h"

class TutorialRandom_Buff final : public Random_Buff {
 public:
  float guideDellayTime = 1.2f;
  // From the tap to the hand-over: the card's turn and a moment to see what it holds.
  static constexpr float kOpeningSeconds = 1.0f;
  engine::Handle<engine::Object> guideGo;  // the pointer at the card

  void Open_Buff() override;
  void Pick_RandomBuff() override;
  void Buff_Reslut() override;

 protected:
  void OnStart() override;

 private:
  engine::Routine Cor_Guide();
  engine::Routine Cor_Opening();
};
