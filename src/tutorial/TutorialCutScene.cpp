/*
 * Plays one comic page as a timed coroutine that walks cutSceneStep from its present value to
 * kLastStep, waiting between picture effects. The step is a member because taps read it: a tap
 * stops the coroutine, puts the step's pictures in their shown state and starts a new coroutine
 * one step further. The two pages have separate sequences, and step 4 of either shows no picture
 * but tells the popup to move on. The helpers at the end start tweens and return at once, so the
 * coroutine's waits alone set the pace.
 */
#include "tutorial/TutorialCutScene.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/TutorialCutScenePopup.h"

namespace {

constexpr float kOffPage = 1080.0f;  // a picture waiting beyond the right edge
constexpr float kSwayDegrees = 2.0f;
constexpr float kShakeVibrato = 40.0f;

using Popup = TutorialCutScenePopup;

engine::RectTransform* Rect(engine::Image* img) {
  return img ? img->object().GetComponent<engine::RectTransform>() : nullptr;
}

void SetAlpha(engine::Image& img, float alpha) {
  engine::Color color = img.GetColor();
  color.a = alpha;
  img.SetColor(color);
}

}  // namespace

// An index past the list or a dead handle gives null, and the picture moves below skip null, so a
// page with fewer pictures still plays with its timing unchanged.
engine::Image* TutorialCutScene::Picture(int index) const {
  return index >= 0 && index < static_cast<int>(cutImageList.size()) ? cutImageList[index].Get()
                                                                     : nullptr;
}

// Leaves cutSceneStep as it is. The old routine is stopped first, so two never drive the same
// pictures.
void TutorialCutScene::Play(int pageNum) {
  page = pageNum;
  StopRoutine(running_);
  running_ = StartRoutine(SetCurrentPage_Col());
}

void TutorialCutScene::SkipCutScene() {
  StopRoutine(running_);
  for (auto& img : cutImageList)
    if (img) {
      // Scale and sway tweens are keyed to the object and fades to the image, so both targets are
      // killed.
      engine::tween::Kill(img->object());
      engine::tween::Kill(*img);
      img->object().SetActive(false);
    }
}

void TutorialCutScene::TabCutScene() {
  StopRoutine(running_);
  if (page == 0)
    TabCutScenePage1(cutSceneStep);
  else
    TabCutScenePage2(cutSceneStep);
  // The last step turns the page; nothing plays on after it.
  if (cutSceneStep >= kLastStep) return;
  // Moved on before the routine starts, or the finished step would replay: a tap in step 1 shows
  // picture 3 and resumes at step 2, and a tap in step 3 resumes at step 4, which turns the page.
  cutSceneStep += 1;
  running_ = StartRoutine(SetCurrentPage_Col());
}

engine::Routine TutorialCutScene::SetCurrentPage_Col() {
  for (int i = cutSceneStep; i <= kLastStep; ++i) {
    cutSceneStep = i;
    if (page == 0) {
      switch (i) {
        case 0:
          if (engine::Image* back = Picture(0)) back->object().SetActive(true);
          // With the default tuning this step lasts 5 + 0.6 + 5 = 10.6 seconds.
          co_await engine::Seconds(delayTime);
          FadeInImage(Picture(1), false);
          ScaleImage(Picture(1), false);
          FadeInImage(Picture(2), false);
          co_await engine::Seconds(fadeDuration);
          RotateImage(Picture(2));
          co_await engine::Seconds(delayTime);
          break;
        case 1:
          FadeInImage(Picture(3), false);
          co_await engine::Seconds(delayTime);
          break;
        case 2:
          if (Popup* comic = popup.Get(); comic && comic->skipButton)
            comic->skipButton->SetActive(true);
          FadeInImage(Picture(4), false);
          co_await engine::Seconds(delayTime);
          break;
        case 3:
          ShakeImage(Picture(5), 1);
          co_await engine::Seconds(shakeDuration);
          PunchScaleImage(Picture(6));
          co_await engine::Seconds(delayTime);
          break;
        default:
          // On this page SetChangeStep calls SkipCutScene, which stops this very routine, so only
          // co_return follows.
          if (Popup* comic = popup.Get()) comic->SetChangeStep(Popup::CutSceneStep::Step2);
          co_return;
      }
    } else {
      switch (i) {
        case 0:
          // With moveDuration 0.8 the second picture sets off at 0.4 s while the first is still
          // sliding; at 0.8 s the first is sent on from -118 to 0, and at 1.6 s the second shakes.
          MoveImage(Picture(0), -118.0f, false);
          co_await engine::Seconds(0.5f * moveDuration);
          MoveImage(Picture(1), 76.0f, false);
          co_await engine::Seconds(0.5f * moveDuration);
          MoveImage(Picture(0), 0.0f, true);
          co_await engine::Seconds(moveDuration);
          ShakeImage(Picture(1), 1);
          co_await engine::Seconds(0.5f * delayTime);
          break;
        case 1:
          FadeInImage(Picture(2), false);
          PunchScaleImage(Picture(2));
          ShakeImage(Picture(2), 2);
          co_await engine::Seconds(delayTime);
          break;
        case 2:
          FadeInImage(Picture(3), false);
          co_await engine::Seconds(delayTime);
          break;
        case 3:
          if (engine::Image* dawn = Picture(4)) dawn->object().SetActive(true);
          FadeInImage(Picture(5), true);
          co_await engine::Seconds(delayTime);
          // The float third argument picks the overload that moves to a point; a bool there would
          // pick the horizontal slide, which starts beyond the right edge when false.
          MoveImage(Picture(5), -80.0f, 128.0f);
          ScaleImage(Picture(5), true);
          co_await engine::Seconds(0.3f);
          ShakeImage(Picture(5), 1);
          co_await engine::Seconds(delayTime);
          break;
        default:
          if (Popup* comic = popup.Get()) comic->SetChangeStep(Popup::CutSceneStep::End);
          co_return;
      }
    }
  }
}

void TutorialCutScene::TabCutScenePage1(int step) {
  cutSceneStep = step;
  switch (step) {
    case 0:
      SkipFadeInImage(Picture(1));
      SkipFadeInImage(Picture(2));
      break;
    case 1:
      SkipFadeInImage(Picture(3));
      break;
    case 2:
      SkipFadeInImage(Picture(4));
      break;
    case 3:
      SkipFadeInImage(Picture(5));
      SkipFadeInImage(Picture(6));
      break;
    default:
      if (Popup* comic = popup.Get()) comic->SetChangeStep(Popup::CutSceneStep::Step2);
      break;
  }
}

// Step 0 lets both pictures glide on from where they are to their resting places, 76 and 0,
// instead of snapping there; the later picture steps show theirs at full opacity at once.
void TutorialCutScene::TabCutScenePage2(int step) {
  cutSceneStep = step;
  switch (step) {
    case 0:
      MoveImage(Picture(1), 76.0f, true);
      MoveImage(Picture(0), 0.0f, true);
      break;
    case 1:
      SkipFadeInImage(Picture(2));
      break;
    case 2:
      SkipFadeInImage(Picture(3));
      break;
    case 3:
      if (engine::Image* dawn = Picture(4)) dawn->object().SetActive(true);
      SkipFadeInImage(Picture(5));
      break;
    default:
      if (Popup* comic = popup.Get()) comic->SetChangeStep(Popup::CutSceneStep::End);
      break;
  }
}

// ---- Picture moves --------------------------------------------------------------------------

void TutorialCutScene::FadeInImage(engine::Image* img, bool isSlow) {
  if (!img) return;
  img->object().SetActive(true);
  // Cleared before the tween starts, so the picture does not flash at full opacity.
  SetAlpha(*img, 0.0f);
  engine::tween::Fade(*img, 1.0f, isSlow ? slowFadeDuration : fadeDuration);
}

void TutorialCutScene::SkipFadeInImage(engine::Image* img) {
  if (!img) return;
  img->object().SetActive(true);
  // A fade still running would overwrite the full alpha set next.
  engine::tween::Kill(*img);
  SetAlpha(*img, 1.0f);
}

void TutorialCutScene::ShakeImage(engine::Image* img, int count) {
  engine::RectTransform* rect = Rect(img);
  if (!rect) return;
  img->object().SetActive(true);
  SetAlpha(*img, 1.0f);
  // The count is raised to at least 1, so zero or a negative number still shakes once.
  engine::tween::Shake(
      *rect, [rect] { return rect->anchored_position; },
      [rect](glm::vec2 p) { rect->anchored_position = p; }, glm::vec2(shakePower, shakePower),
      shakeDuration, static_cast<int>(kShakeVibrato))
      .SetLoops(std::max(1, count), engine::tween::LoopType::kRestart);
}

void TutorialCutScene::MoveImage(engine::Image* img, float offset, bool countinueMove) {
  engine::RectTransform* rect = Rect(img);
  if (!rect) return;
  img->object().SetActive(true);
  SetAlpha(*img, 1.0f);
  engine::tween::Kill(*rect);
  if (!countinueMove) rect->anchored_position.x = kOffPage;
  engine::tween::To(
      *rect, [rect] { return rect->anchored_position.x; },
      [rect](float x) { rect->anchored_position.x = x; }, offset, moveDuration)
      .SetEase(engine::tween::Ease::kOutQuad);
}

// Runs from the present position on both axes and neither activates the picture nor sets its
// alpha, so the caller must have shown it first.
void TutorialCutScene::MoveImage(engine::Image* img, float x, float y) {
  engine::RectTransform* rect = Rect(img);
  if (!rect) return;
  engine::tween::To(
      *rect, [rect] { return rect->anchored_position; },
      [rect](glm::vec2 p) { rect->anchored_position = p; }, glm::vec2(x, y), moveDuration)
      .SetEase(engine::tween::Ease::kOutQuad);
}

void TutorialCutScene::ScaleImage(engine::Image* img, bool outExpo) {
  if (!img) return;
  engine::tween::Scale(img->object(), scaleEndValue, scaleDuration)
      .SetEase(outExpo ? engine::tween::Ease::kOutExpo : engine::tween::Ease::kLinear);
}

void TutorialCutScene::PunchScaleImage(engine::Image* img) {
  if (!img) return;
  img->object().SetActive(true);
  engine::tween::PunchScale(img->object(), glm::vec3(punchScaleSize, punchScaleSize, 0.0f),
                            punchScaleDuration);
}

// Swings back and forth without end; it is keyed to the object, where SkipCutScene finds and stops
// it.
void TutorialCutScene::RotateImage(engine::Image* img) {
  if (!img) return;
  engine::tween::LocalRotate(img->object(), kSwayDegrees, rotateDuration)
      .SetEase(engine::tween::Ease::kInOutSine)
      .SetLoops(-1, engine::tween::LoopType::kYoyo);
}
