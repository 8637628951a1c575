/*
 * Plays a timed arrival effect once a stored mark says a call has come. A routine polls for the
 * mark, hands the effect to the announcement queue and ends; the queue's turn runs OnPopup, whose
 * closing fade calls SetUp, which hides the parts and starts the polling again. A mark set during
 * an arrival therefore stays in the preferences until the next round of polling.
 */
#include "economy/missions/EmergencyOpen.h"

#include "economy/Emergency_Manager.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lobby/Notice_Popup_Manager.h"
#include "platform/Preferences.h"

namespace {

constexpr float kCheckEvery = 1.0f;
constexpr float kFadeIn = 0.5f, kHold = 1.5f, kFadeOut = 0.5f;
constexpr float kTurnSeconds = 3.0f;
constexpr float kSweep = 0.7f;
constexpr float kButtonWait = 2.0f, kButtonPop = 0.5f;

}  // namespace

void EmergencyOpen::OnCreated() {
  SetUp();
}

void EmergencyOpen::SetUp() {
  if (bg) {
    bg->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    bg->object().SetActive(false);
  }
  if (icons) icons->SetActive(false);
  StartRoutine(CheckEmergency());
}

engine::Routine EmergencyOpen::CheckEmergency() {
  platform::Preferences& preferences = platform::Preferences::Instance();
  for (;;) {
    co_await engine::Seconds(kCheckEvery);
    if (!Emergency_Manager::Unlocked() || !preferences.GetBool("EmergencyState")) continue;
    // Cleared and saved before queueing, so the same mark is not announced again after a restart.
    preferences.SetBool("EmergencyState", false);
    preferences.Save();
    Notice_Popup_Manager* queue = Notice_Popup_Manager::inst.Get();
    if (queue && bg) {
      const engine::Handle<EmergencyOpen> self(this);
      queue->AddEmergencyPop(bg->object(), [self] {
        if (EmergencyOpen* open = self.Get()) open->OnPopup();
      });
    }
    co_return;
  }
}

void EmergencyOpen::OnPopup() {
  if (!bg) return;
  engine::Object& dim = bg->object();
  dim.SetActive(true);
  engine::tween::Fade(*bg, kDim, kFadeIn);
  const engine::Handle<EmergencyOpen> self(this);
  // The delay counts from the popup's start, not from the end of the fade-in: the dim is full at
  // 0.5 s, starts to fade at 1.5 s and is gone at 2.0 s.
  engine::tween::Fade(*bg, 0.0f, kFadeOut).SetDelay(kHold).OnComplete(this, [self] {
    if (EmergencyOpen* open = self.Get()) open->SetUp();
  });
  if (rotateBG) {
    // The turn loops without end, so one left from an earlier arrival is stopped before another
    // starts.
    engine::tween::Kill(*rotateBG);
    engine::tween::LocalRotate(*rotateBG, rotateBG->LocalRotation() + 360.0f, kTurnSeconds)
        .SetLoops(-1, engine::tween::LoopType::kIncremental);
  }
  if (icons && baseRectTransform) {
    auto* strip = icons->GetComponent<engine::RectTransform>();
    const float w = baseRectTransform->size.x;
    if (strip) {
      strip->anchored_position.x = -w;
      icons->SetActive(true);
      const auto get = [strip] { return strip->anchored_position.x; };
      const auto set = [strip](float x) { strip->anchored_position.x = x; };
      engine::tween::To(*icons, get, set, 0.0f, kSweep).SetEase(engine::tween::Ease::kOutExpo);
      // Waits 1.4 s: the strip arrives at 0.7 s, rests for 0.7 s, then leaves on the right.
      engine::tween::To(*icons, get, set, w, kSweep)
          .SetDelay(kSweep * 2.0f)
          .SetEase(engine::tween::Ease::kInExpo);
    }
  }
  if (emergencyButton) {
    // Hidden at once; the 2.0 s wait equals kHold + kFadeOut, so the button grows back as the dim
    // goes.
    emergencyButton->SetLocalScale(glm::vec3(0.0f));
    engine::tween::Scale(*emergencyButton, 1.0f, kButtonPop)
        .SetDelay(kButtonWait)
        .SetEase(engine::tween::Ease::kOutBack);
  }
}
