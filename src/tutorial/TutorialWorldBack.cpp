#include "tutorial/TutorialWorldBack.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "tutorial/TutorialManager.h"

void TutorialWorldBack::OnFrame() {
  const auto* input = world().GetSystem<engine::Input>();
  TutorialManager* director = TutorialManager::Instance.Get();
  // A quick tap may go down and up within one frame; it counts as a press too.
  if (!input || !director || !isActive) return;
  if (!input->PointerHeld() && !input->PointerWentDown()) return;
  if (director->Step(TutorialStep::GadianInfo) || director->Step(TutorialStep::TowerMargeEndInfo) ||
      director->Step(TutorialStep::TowerSkillFullInfo)) {
    isActive = false;
    director->ChangeTutorialStep();
  }
}
