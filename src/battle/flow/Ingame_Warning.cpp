/*
 * Runs one endless routine that fades the panel up and down, half of speed each way: at 1, 0.5
 * seconds up to 0.8 and 0.5 back to 0. Routine and fade are both stopped before a restart, so two
 * pulses never overlap.
 */
#include "battle/flow/Ingame_Warning.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void Ingame_Warning::OnAction() {
  StopRoutine(pulse_);
  if (panel) engine::tween::Kill(*panel);
  pulse_ = StartRoutine(Cor_Pulse());
}

void Ingame_Warning::OffAction() {
  StopRoutine(pulse_);
  pulse_ = {};
  if (!panel) return;
  engine::tween::Kill(*panel);
  engine::Color colour = panel->GetColor();
  colour.a = 0.0f;
  panel->SetColor(colour);
}

engine::Routine Ingame_Warning::Cor_Pulse() {
  const float half = speed * 0.5f;
  while (true) {
    if (panel) engine::tween::Fade(*panel, kPulseAlpha, half);
    co_await engine::Seconds(half);
    if (panel) engine::tween::Fade(*panel, 0.0f, half);
    co_await engine::Seconds(half);
  }
}
