/*
 * Switches the stars off, then a coroutine lights as many as the keep reports, each shrinking from
 * 1.6 to full size with a sound.
 */
#include "tutorial/TutorialWin_Pop.h"

#include "battle/flow/Goal.h"
#include "battle/flow/Sound_1_Manager.h"
#include "engine/tween/Tweens.h"
#include "tutorial/TutorialManager.h"

void TutorialWin_Pop::Win_Result() {
  for (auto& star : Starts)
    if (star) star->SetActive(false);
  const TutorialManager* director = TutorialManager::Instance.Get();
  // Without a director or a keep the result falls back to one star.
  ResultStar = director && director->Goal ? director->Goal->GetResultStar() : 1;
  StartRoutine(StarAaction(ResultStar));
}

engine::Routine TutorialWin_Pop::StarAaction(int result) {
  co_await engine::Seconds(kFirstStar);
  // The list's size caps the loop, and an empty star handle still gets its sound and pause.
  for (int i = 0; i < result && i < static_cast<int>(Starts.size()); ++i) {
    if (engine::Object* star = Starts[i].Get()) {
      star->SetActive(true);
      star->SetLocalScale(glm::vec3(1.6f));
      engine::tween::Scale(*star, 1.0f, 0.25f).SetEase(engine::tween::Ease::kOutBack);
    }
    if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Result_Star();
    co_await engine::Seconds(kStarStep);
  }
}
