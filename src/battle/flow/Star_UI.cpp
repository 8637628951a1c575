/*
 * Shows the goal's star rating by growing and shrinking star objects. A routine compares the
 * rating with OldStarCount each frame and moves one star at a time, so a fall from 3 to 1 takes
 * two frames. In between, the lit stars pulse at intervals.
 */
#include "battle/flow/Star_UI.h"

#include "battle/flow/Goal.h"
#include "battle/flow/Ingame_Manager.h"
#include "data/Data_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace tween = engine::tween;

namespace {
constexpr float kMoveSeconds = 0.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseStep = 0.1f;
}  // namespace

void Star_UI::OnStart() {
  // Without a Data_Manager the mode counts as normal and the stars stay.
  if (Data_Manager::inst && Data_Manager::inst->Game_Mode != GAMEMODE::Mode_Normal) {
    object().SetActive(false);
    return;
  }
  StartRoutine(Cor_Follow());
}

engine::Routine Star_UI::Cor_Follow() {
  co_await engine::Seconds(kStartDelay);
  float pulse = 0.0f;
  for (;;) {
    pulse += world().time().delta;
    if (pulse >= kPulseSeconds) {
      OnIdleAction();
      pulse = 0.0f;
    }
    const Ingame_Manager* hub = Ingame_Manager::inst.Get();
    if (hub && hub->Goal) {
      const int result = hub->Goal->GetResultStar();
      if (result < OldStarCount)
        OnOutStar();
      else if (result > OldStarCount)
        OnInStar();
    }
    co_await engine::NextFrame();
  }
}

void Star_UI::OnOutStar() {
  if (OldStarCount < 1) return;
  if (OldStarCount <= static_cast<int>(Star_List.size()))
    if (engine::Object* star = Star_List[OldStarCount - 1].Get()) {
      // Ends a running pulse, which would otherwise pull the scale back to 1.
      tween::Kill(*star);
      tween::Scale(*star, 0.0f, kMoveSeconds).SetEase(tween::Ease::kInBack);
    }
  OldStarCount -= 1;
}

void Star_UI::OnInStar() {
  if (OldStarCount >= 3) return;
  if (OldStarCount < static_cast<int>(Star_List.size()))
    if (engine::Object* star = Star_List[OldStarCount].Get()) {
      tween::Kill(*star);
      tween::Scale(*star, 1.0f, kMoveSeconds).SetEase(tween::Ease::kOutBack);
    }
  // Counts even when the star object is missing, so the routine still catches up with the rating.
  OldStarCount += 1;
}

void Star_UI::OnIdleAction() {
  for (int i = 0; i < OldStarCount && i < static_cast<int>(Star_List.size()); ++i)
    if (engine::Object* star = Star_List[i].Get()) {
      tween::Kill(*star);
      tween::Scale(*star, kPulseScale, kPulseStep).SetEase(tween::Ease::kLinear);
      // Starts when the growth to 1.2 ends, at 0.1 seconds, so a pulse lasts 0.2.
      tween::Scale(*star, 1.0f, kPulseStep).SetDelay(kPulseStep).SetEase(tween::Ease::kLinear);
    }
}
