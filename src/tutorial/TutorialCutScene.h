#pragma once
// One page of the intro comic: its pictures appear in a fixed sequence (fades, slides, shakes,
// swells and a slow sway), step by step, and a tap finishes the current step at once and goes
// on with the next. The tuning values are the scene's.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}
class TutorialCutScenePopup;

class TutorialCutScene final : public engine::Component {
 public:
  static constexpr int kLastStep = 4;  // the step that turns the page

  // Tuning, in seconds unless said otherwise.
  float fadeDuration = 0.6f;
  float slowFadeDuration = 1.4f;
  float shakeDuration = 0.5f;
  float shakePower = 18.0f;  // canvas pixels
  float moveDuration = 0.8f;
  float rotateDuration = 2.0f;
  float scaleEndValue = 1.08f;
  float scaleDuration = 1.5f;
  float punchScaleSize = 0.12f;
  float punchScaleDuration = 0.5f;
  float delayTime = 5.0f;

  int page = 0;
  int cutSceneStep = 0;
  std::vector<engine::Handle<engine::Image>> cutImageList;
  engine::Handle<TutorialCutScenePopup> popup;

  // Plays the page's sequence from the current step on.
  void Play(int pageNum);
  // Stops the sequence and hides every picture.
  void SkipCutScene();
  // Finishes the current step at once and plays on from the next.
  void TabCutScene();

 private:
  engine::Routine SetCurrentPage_Col();
  void TabCutScenePage1(int step);
  void TabCutScenePage2(int step);

  engine::Image* Picture(int index) const;
  void FadeInImage(engine::Image* img, bool isSlow);
  void SkipFadeInImage(engine::Image* img);
  void ShakeImage(engine::Image* img, int count);
  // Slides a picture to x = offset, from the far right unless it goes on from where it is.
  void MoveImage(engine::Image* img, float offset, bool countinueMove);
  void MoveImage(engine::Image* img, float x, float y);
  void ScaleImage(engine::Image* img, bool outExpo);
  void PunchScaleImage(engine::Image* img);
  void RotateImage(engine::Image* img);

  engine::RoutineHandle running_;
};
