#pragma once
// The intro comic before the lesson: two pages that play by themselves, a tap that hurries the
// current picture, and a skip button that shows from the middle of the first page. Its end
// moves the lesson to the start buff.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine
class TutorialCutScene;

class TutorialCutScenePopup final : public engine::Component {
 public:
  enum class CutSceneStep : int { Step1 = 0, Step2 = 1, End = 2 };
  static constexpr float kFadeOutSeconds = 1.5f;

  CutSceneStep step = CutSceneStep::Step1;
  std::array<engine::Handle<TutorialCutScene>, 2> cutsceneList;
  engine::Handle<engine::Object> skipButton;
  engine::Handle<engine::Button> skipButtonScript;
  engine::Handle<engine::CanvasGroup> group;  // fades the whole comic out at the end

  void SetChangeStep(CutSceneStep next);
  void SkipButton();
  void TabButton();

 protected:
  void OnStart() override;

 private:
  void ShowPage(int index, bool on);
};
