/*
 * Plays the boss call as one routine that moves the ribbon and pulses the edge frame by frame.
 * Announce fills in the texts and face first, then restarts the routine and jolts the camera. Both
 * the end of the routine and the disabling of the component go through Hide, so the ribbon's
 * active flag also tells whether a call is showing.
 */
#include "battle/flow/Boss_Alarm.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/flow/Camera_Effect.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kEdgePulses = 3.0f;  // over the whole call

void SetX(engine::Object& object, float x) {
  if (auto* rect = object.GetComponent<engine::RectTransform>()) rect->anchored_position.x = x;
}

// Boss numbers start at 0 but the text keys at 1: boss 0 reads "Boss_Name_1". Without a language
// manager the text is empty.
std::string Words(const char* key, int boss) {
  LanguageManager* words = LanguageManager::Instance();
  return words ? words->translate(fmt::format("{}{}", key, boss + 1)) : std::string();
}

}  // namespace

void Boss_Alarm::Announce(int boss, const engine::Sprite& icon) {
  if (Icon) Icon->SetSprite(icon);
  if (Tx_Name) Tx_Name->SetText(Words("Boss_Name_", boss));
  if (Tx_Skill) Tx_Skill->SetText(Words("Boss_Skill_", boss));
  // The running call is stopped first; two routines would fight over the ribbon's x and the edge's
  // alpha.
  StopRoutine(showing_);
  showing_ = StartRoutine(Cor_Announce());
  if (engine::Object* camera = world().FindObject("Main Camera"))
    if (auto* shake = camera->GetComponent<Camera_Effect>()) shake->SmallShake();
}

bool Boss_Alarm::Showing() const {
  return Ribbon && Ribbon->ActiveSelf();
}

// A call cut short never reaches its own Hide, and the ribbon and edge would still be switched on
// at the next enable.
void Boss_Alarm::OnDisable() {
  Hide();
}

void Boss_Alarm::Hide() {
  if (Ribbon) Ribbon->SetActive(false);
  if (Edge) Edge->object().SetActive(false);
}

engine::Routine Boss_Alarm::Cor_Announce() {
  if (Ribbon) Ribbon->SetActive(true);
  if (Edge) Edge->object().SetActive(true);
  const float total = kInSeconds + kHoldSeconds + kOutSeconds;
  for (float t = 0.0f; t < total; t += world().time().unscaled_delta) {
    // In from the right, a slow drift through the hold, out to the left.
    float x = 0.0f;
    // The three stretches meet without a jump: x runs from 1200 to 0, drifts to -40 during the
    // hold, then leaves towards -1240.
    if (t < kInSeconds)
      x = kSweep * (1.0f - engine::tween::Evaluate(engine::tween::Ease::kOutCubic, t / kInSeconds));
    else if (t < kInSeconds + kHoldSeconds)
      x = -40.0f * (t - kInSeconds) / kHoldSeconds;
    else
      x = -40.0f - kSweep * engine::tween::Evaluate(engine::tween::Ease::kInCubic,
                                                    (t - kInSeconds - kHoldSeconds) / kOutSeconds);
    if (Ribbon) SetX(*Ribbon, x);
    if (Edge) {
      engine::Color red = Edge->GetColor();
      // Squaring the sine keeps the alpha from going negative and gives three equal pulses over
      // the 1.86 s, peaking at 0.7 near 0.31, 0.93 and 1.55 s and starting and ending at 0.
      red.a = kEdgeAlpha * std::sin(kPi * kEdgePulses * t / total) *
              std::sin(kPi * kEdgePulses * t / total);
      Edge->SetColor(red);
    }
    co_await engine::NextFrame();
  }
  Hide();
}
