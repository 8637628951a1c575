#pragma once
// The lesson's overlay: the explanation box, the dim that a tap on it moves past, the pointers
// of each step, the dark layer over the board with the covers of the HUD, the highlights and
// the drag guide on the units, and the skip question. Which step shows what is in
// SetActiveUI_Col; the director calls SetActiveUI at every step.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
class Button;
}  // namespace engine
class Tower;
class TutorialWorldBack;
class TutorialQuest;

class TutorialUIPopup final : public engine::Component {
 public:
  // Covers of the bottom HUD: one per power-up button, then the summon button's.
  static constexpr int kPowerUpCovers = 5;
  static constexpr int kSummonCover = 5;

  engine::Handle<engine::Object> bg;  // the dim; a tap on it calls BgNextStep
  engine::Handle<engine::Text> tutorial_Text;
  engine::Handle<engine::Object> textBox;  // the panel behind the text
  // The line under the explanation at every step that a tap (or a press on the dark board)
  // moves past; the other steps wait for something else and leave it out.
  engine::Handle<engine::Object> tapCue;
  // Step pointers by index: 0 the start buff's badge, 1 the summon button and its "OK", 2 the
  // souls, 3 the start buff's card in the power-up bar, 4 the monsters' road.
  std::vector<engine::Handle<engine::Object>> tutorialUI;
  engine::Handle<engine::Object> allTowerCreateGuide;  // summon until the souls are spent
  engine::Handle<engine::Button> createStepButton;     // its "next", live at 0 souls
  engine::Handle<TutorialWorldBack> ingameBlack;       // the dark layer over the board
  engine::Handle<engine::Object> tutorialGuardian;     // the pointer at the keep
  std::vector<engine::Handle<engine::Object>> topUIHideArr;
  std::vector<engine::Handle<engine::Object>> bottomHideArr;
  engine::Handle<engine::Object> skipTutorialBtn;
  engine::Handle<engine::Object> skipQuestion;
  engine::Handle<engine::Object> guideMove;  // the hand that shows a drag, in the field
  // The path of that drag: dots from the unit to pick up to an arrowhead at the one to drop
  // it on. Its children are the dots, then the head.
  engine::Handle<engine::Object> guideArrow;
  engine::Handle<TutorialQuest> questUI;  // the copy of the running quest, steps 22 and 23

  void SetActiveBg(bool isActive);
  void SetAcvieTutorialText(bool isActive);
  void DisableTutorialUI();
  // Darkens the board and covers the HUD, or lifts both.
  void TutorialHide(bool isActive);
  void TopUIHide(bool isActive);
  void BottomHide(bool isActive);
  // Hides the step's pointers and shows the current step's after `delay` seconds of game time.
  void SetActiveUI(float delay);

  // Controls.
  void NextStepButton();
  void BgNextStep();
  void CreateTowerStepButton();
  void SkipPopupEnableButton();
  void SkipPopupDisableButton();
  // The countdown's pause before the first wave.
  void PlayWave_UI();

  // A glow around `unit`, drawn with the unit above the dark layer; gone with the returned
  // object.
  engine::Object& MakeHighlight(Tower& unit);
  // The hand moves from one unit of the list to another, again and again.
  void SetGuideActive(int from, int to);
  void HideMoveGuide();
  void ShowFinger(int position, bool on);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Routine SetActiveUI_Col(float delay);
  void ShowUI(int index, bool on);
  void SetText(const char* key);

  // Whether the current step moves on with a tap on the dim or a press on the dark board.
  static bool WaitsForTap(int step);
  void ShowTapCue(bool on);
  void LayGuideArrow(glm::vec3 from, glm::vec3 to);
  // Copies the running quest onto the card and shows it.
  void ShowQuestCopy();

  engine::Handle<engine::Object> finger_;
  // The explanation box as it was laid out, without the tap line.
  glm::vec2 textAt_{0.0f};
  glm::vec2 textSize_{0.0f};
};
