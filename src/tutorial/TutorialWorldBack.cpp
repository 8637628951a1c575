#include "tutorial/TutorialWorldBack.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "tutorial/TutorialManager.h"

void TutorialWorldBack::OnFrame() {
  const auto* input = world().GetSystem<engine::Input>();
  TutorialManager* director = TutorialManager::Instance.Get();
  if (!input || !director || !isActive || !input->PointerHeld()) return;
  if (director->Step(TutorialStep::GadianInfo) || director->Step(TutorialStep::TowerMargeEndInfo) ||
      director->Step(TutorialStep::TowerSkillFullInfo)) {
    isActive = false;
    director->ChangeTutorialStep();
  }
}
