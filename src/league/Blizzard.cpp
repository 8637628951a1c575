/*
 * Plays one blizzard per activation: enabling restarts a routine that fades the snow in, waits,
 * fades it out and deactivates both the snow and its own object.
 */
#include "league/Blizzard.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void Blizzard::OnEnable() {
  StopAllRoutines();
  StartRoutine(Cor_Blizzard());
}

engine::Routine Blizzard::Cor_Blizzard() {
  if (engine::Image* snow = Blizzard_UI.Get()) {
    engine::tween::Kill(*snow);
    engine::Color color = snow->GetColor();
    color.a = 0.0f;
    snow->SetColor(color);
    snow->object().SetActive(true);
    engine::tween::Fade(*snow, 1.0f, kFade);
  }
  // The two waits add up to kLength: 4.5 s, then 0.5 s.
  co_await engine::Seconds(kLength - kFade);
  // The fade-out is cut short when the blizzard ends.
  if (engine::Image* snow = Blizzard_UI.Get()) engine::tween::Fade(*snow, 0.0f, kFade + 0.2f);
  co_await engine::Seconds(kFade);
  if (engine::Image* snow = Blizzard_UI.Get()) {
    engine::tween::Kill(*snow);
    snow->object().SetActive(false);
  }
  object().SetActive(false);
}
