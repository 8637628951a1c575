#pragma once
// The continue offer after a loss: a six-step countdown over a frozen battle, with a rewarded
// advert (+30 % life), 100 dia (+80 % life) or a skip to the lose popup. Its countdown runs in
// real time because the battle stands at time scale 0 while it is open.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class Continue_Pop final : public engine::Component {
 public:
  static constexpr int kCountFrom = 6;
  static constexpr int kDiaPrice = 100;
  engine::Handle<engine::Text> Tx_Count;
  engine::Handle<engine::Text> Tx_DiaCount;
  int Countdown = kCountFrom;

  void SetCountPop();
  // One countdown step; the step that reaches 0 skips.
  void SetCount();
  void Continue_Ad();
  void Continue_Dia();
  void Continue_Skip();
  // A rewarded video granted its reward: the battle goes on with 30 % more life.
  void AdRewarded();

 private:
  void ShowMessage(const char* key);
  engine::Routine Cor_Countdown();
  engine::RoutineHandle countdown_;
};
