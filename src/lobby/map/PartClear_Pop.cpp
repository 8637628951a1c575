/*
 * Plays the part clear banner as one timed routine. SetPartClear_Pop hands OnAction to the
 * announcement queue as a callback, and the queue decides when it runs. OnAction starts
 * UpdateOpenAction, which resets the pieces through StartState, moves them with tweens and paces
 * itself with waits. The tweens run beside the routine, so each wait has to leave them the time
 * they need.
 */
#include "lobby/map/PartClear_Pop.h"

#include <algorithm>
#include "data/Player_Manager.h"

#include "engine/tween/Tweens.h"
#include "lobby/Notice_Popup_Manager.h"
#include "lobby/map/Map_Art.h"

namespace {

namespace tween = engine::tween;

}  // namespace

void PartClear_Pop::SetPartClear_Pop() {
  if (Notice_Popup_Manager* queue = Notice_Popup_Manager::inst.Get())
    queue->AddPartClearPop(object(), [this] { OnAction(); });
  StartState();
}

void PartClear_Pop::OnAction() {
  // Stopping the earlier run first keeps two timelines from moving the same pieces.
  StopRoutine(open_action_);
  open_action_ = StartRoutine(UpdateOpenAction());
}

void PartClear_Pop::StartState() {
  if (engine::Object* icon = IconAnimator.Get()) icon->SetActive(false);
  for (const auto& line : {Tx_Description_1, Tx_Description_2})
    if (engine::Object* o = line.Get()) o->SetLocalScale(glm::vec3(0.0f));
  if (engine::Image* back = Background.Get()) {
    back->object().SetActive(true);
    back->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  }
  const float width = BaseRectTransform ? BaseRectTransform->size.x : 0.0f;
  // The banner waits one full width to the left; it later slides to 0 and leaves at +width on the
  // right.
  if (engine::RectTransform* items = Items.Get()) items->anchored_position = {-width, 0.0f};
}

// Endless turns of the rays, one full turn every `seconds_per_turn`.
void PartClear_Pop::Spin(float seconds_per_turn) {
  engine::Object* rays = IconBackground.Get();
  if (!rays) return;
  // The old endless turn must end before a new one starts. The new turn begins at the current
  // angle, so a change of speed makes no jump.
  tween::Kill(*rays);
  tween::LocalRotate(*rays, rays->LocalRotation() + 360.0f, seconds_per_turn)
      .SetEase(tween::Ease::kLinear)
      .SetLoops(-1, tween::LoopType::kIncremental);
}

engine::Routine PartClear_Pop::UpdateOpenAction() {
  const Player_Manager* player = Player_Manager::inst.Get();
  const int part = player ? player->SelectPart : 1;
  // Repeated here because an earlier run leaves the banner on the right and the lines at full
  // size.
  StartState();
  map_art::SetPicture(Part_Icon.Get(), "lobby/map/part_" + std::to_string(std::clamp(part, 1, 5)));
  const float width = BaseRectTransform ? BaseRectTransform->size.x : 0.0f;
  co_await engine::Seconds(0.5f);

  engine::RectTransform* items = Items.Get();
  // The tween's lambdas copy the pointer, so they don't depend on this helper staying alive.
  const auto slide = [this, items](float x, float seconds, tween::Ease ease) {
    if (!items) return;
    tween::To(
        *this, [items] { return items->anchored_position.x; },
        [items](float at) { items->anchored_position.x = at; }, x, seconds)
        .SetEase(ease);
  };
  if (engine::Image* back = Background.Get()) tween::Fade(*back, 0.7f, 0.5f);
  slide(0.0f, 0.7f, tween::Ease::kOutExpo);
  Spin(3.5f);
  co_await engine::Seconds(0.5f);

  if (engine::Object* icon = IconAnimator.Get()) {
    icon->SetActive(true);
    tween::PunchScale(*icon, glm::vec3(0.25f), 0.6f, 6);
  }
  // The rays speed up from 3.5 to 2 seconds a turn as the icon lands.
  Spin(2.0f);
  co_await engine::Seconds(0.7f);

  if (engine::Object* line = Tx_Description_1.Get())
    tween::Scale(*line, 1.0f, 0.3f).SetEase(tween::Ease::kOutBack);
  // Parts 1 and 2 show both lines and take 4.2 seconds in all; later parts skip the second line
  // and take 3.7.
  if (part > 2) {
    co_await engine::Seconds(1.0f);
  } else {
    co_await engine::Seconds(0.5f);
    if (engine::Object* line = Tx_Description_2.Get())
      tween::Scale(*line, 1.0f, 0.3f).SetEase(tween::Ease::kOutBack);
    co_await engine::Seconds(1.0f);
  }

  if (engine::Image* back = Background.Get()) tween::Fade(*back, 0.0f, 0.5f).SetDelay(0.5f);
  slide(width, 0.7f, tween::Ease::kInExpo);
  // The fade ends after 0.5 of delay and 0.5 of fading, the slide after 0.7, so one second lets
  // both finish before the popup is switched off.
  co_await engine::Seconds(1.0f);
  object().SetActive(false);
}
