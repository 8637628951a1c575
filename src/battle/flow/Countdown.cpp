/*
 * Counts down from kFrom each time the component is enabled, popping the number and playing a
 * sound on each tick, then tells Ingame_Manager to start.
 */
#include "battle/flow/Countdown.h"

#include <string>

#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Sound_2_Manager.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kPopFrom = 1.6f;
constexpr float kPopSeconds = 0.35f;
}  // namespace

void Countdown::OnEnable() {
  StartRoutine(Cor_Count());
}

engine::Routine Countdown::Cor_Count() {
  for (int n = kFrom; n >= 1; --n) {
    if (Tx_Count) {
      Tx_Count->SetPlainText(std::to_string(n));
      engine::Object& face = Tx_Count->object();
      // A pop still running from an earlier enable would pull against the new scale.
      engine::tween::Kill(face);
      face.SetLocalScale({kPopFrom, kPopFrom, 1.0f});
      engine::tween::Scale(face, 1.0f, kPopSeconds).SetEase(engine::tween::Ease::kOutBack);
    }
    Sound_Count();
    // Longer than the 0.35 s pop, so each number settles before the next; three ticks take 2.4 s.
    co_await engine::Seconds(kTickSeconds);
  }
  Active_Off();
}

void Countdown::Sound_Count() {
  if (Sound_2_Manager::inst) Sound_2_Manager::inst->S2_Ingame_Countdown();
}

// Switches nothing off itself; that is left to the hub's call.
void Countdown::Active_Off() {
  if (Ingame_Manager* hub = Ingame_Manager::inst.Get()) hub->Countdown_OffandStart();
}
