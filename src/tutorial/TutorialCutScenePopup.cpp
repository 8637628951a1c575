/*
 * Drives the intro comic through SetChangeStep, the one place where a page starts or the comic
 * ends. Page 0 calls it with Step2 and page 1 with End when their sequences run out, while
 * SkipButton jumps to End directly. End hands over to the lesson first and then fades the comic
 * out on top of it, so the two overlap for kFadeOutSeconds.
 */
#include "tutorial/TutorialCutScenePopup.h"

#include "battle/flow/BGM_Manager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "online/Analytics_Manager.h"
#include "online/InstallTracking.h"
#include "tutorial/TutorialCutScene.h"
#include "tutorial/TutorialManager.h"

void TutorialCutScenePopup::OnStart() {
  if (BGM_Manager* music = BGM_Manager::inst.Get()) music->Play_CutScene_BGM();
}

// Takes index 0 or 1 only.
void TutorialCutScenePopup::ShowPage(int index, bool on) {
  if (TutorialCutScene* page = cutsceneList[index].Get()) page->object().SetActive(on);
}

void TutorialCutScenePopup::SetChangeStep(CutSceneStep next) {
  step = next;
  TutorialCutScene* first = cutsceneList[0].Get();
  TutorialCutScene* second = cutsceneList[1].Get();
  switch (next) {
    case CutSceneStep::Step1:
      if (Analytics_Manager* analytics = Analytics_Manager::inst.Get()) analytics->Tut_0_Start();
      if (InstallTracking* tracking = InstallTracking::inst.Get())
        tracking->TrackEvent("tut_0_start");
      if (skipButton) skipButton->SetActive(false);
      ShowPage(0, true);
      ShowPage(1, false);
      if (first) first->Play(0);
      break;
    case CutSceneStep::Step2:
      if (skipButton) skipButton->SetActive(true);
      ShowPage(0, false);
      if (first) first->SkipCutScene();
      ShowPage(1, true);
      if (second) second->Play(1);
      break;
    case CutSceneStep::End: {
      ShowPage(0, false);
      if (BGM_Manager* music = BGM_Manager::inst.Get()) music->BGM_Stop();
      if (TutorialManager* director = TutorialManager::Instance.Get())
        director->ChangeTutorialStep();
      engine::CanvasGroup* fade = group.Get();
      // Without a group there is nothing to fade, so the comic closes at once.
      if (!fade) {
        ShowPage(1, false);
        object().SetActive(false);
        break;
      }
      // The lesson is under the fading comic and takes the taps from now on.
      fade->blocks_raycasts = false;
      // The callback runs 1.5 seconds later; the handle reads null if the comic has been destroyed
      // by then.
      const engine::Handle<TutorialCutScenePopup> self(this);
      engine::tween::To(
          *fade, [fade] { return fade->alpha; }, [fade](float a) { fade->alpha = a; }, 0.0f,
          kFadeOutSeconds)
          .OnComplete(this, [self] {
            TutorialCutScenePopup* comic = self.Get();
            if (!comic) return;
            if (TutorialCutScene* page = comic->cutsceneList[1].Get()) page->SkipCutScene();
            comic->ShowPage(1, false);
            comic->object().SetActive(false);
          });
      break;
    }
  }
}

void TutorialCutScenePopup::SkipButton() {
  // A second End would call ChangeTutorialStep again and push the lesson one step too far.
  if (step == CutSceneStep::End) return;
  if (skipButtonScript) skipButtonScript->interactable = false;
  for (auto& page : cutsceneList)
    if (page) page->SkipCutScene();
  SetChangeStep(CutSceneStep::End);
}

void TutorialCutScenePopup::TabButton() {
  // During the fade the step is End, and a tap on the page's last step would otherwise report End
  // once more.
  if (step == CutSceneStep::End) return;
  if (const engine::Button* skip = skipButtonScript.Get(); skip && !skip->interactable) return;
  if (TutorialCutScene* page = cutsceneList[step == CutSceneStep::Step1 ? 0 : 1].Get())
    page->TabCutScene();
}
