#pragma once
// The energy counter: the energy beside its cap and, in the lobby, the countdown to the next
// point. It catches up the refill for the time the game was closed when it starts and when the
// game comes back from the background; the stored cycle start is the only refill state.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

class UI_Energy final : public engine::Component {
 public:
  static constexpr double Charge_Mins = 5.0;
  // The cap as the refill sees it: the data's cap, read again at each catch-up and change.
  static inline int MaxCount = 30;

  engine::Handle<engine::Text> Tx_Count, Tx_Max, Tx_UpdateTime;
  bool CheckTimer = false;
  int Timer_Min = 4, Timer_Sec = 59;

  void Init();
  void FullCountEnergy();
  void Start_EnergyTimer();
  void Stop_EnergyTimer();
  // Handler of the energy event: every change of energy moves the cycle (see the .cpp).
  void EnergyTimer(int value);
  void Refresh_Text(int value);
  void Refresh_MaxText();

  void OnStart() override;
  void OnDisable() override;
  void OnDestroyed() override;
  void OnPause(bool paused) override;

 private:
  engine::Routine Cor_EnergyTimer();
  void StoreCycleStart(long long time);
  void ShowTimer();
  void Leave();

  engine::RoutineHandle routine_;
  bool subscribed_ = false;
  bool catching_up_ = false;  // the catch-up's own credit continues the cycle
};
