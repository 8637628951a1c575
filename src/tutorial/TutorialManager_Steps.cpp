// The entry action of each lesson step, and the highlights that show the player which unit a
// step is about.
#include <algorithm>

#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Sound_2_Manager.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "tutorial/TutorialCutScenePopup.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialQuast_Manager.h"
#include "tutorial/TutorialUIPopup.h"

namespace {

// Overlay delays by step: the explanations after the start buff and the boss come a moment
// after the step begins, the others at once.
constexpr float kShortDelay = 0.1f;
constexpr float kLongDelay = 1.0f;

// Units the lesson addresses by their place in the controller's list.
constexpr int kBuffUnit = 0;
// Zero-based indexes into Tower_List, so the three units after the one at position 0. They name
// places and not units: when a unit leaves the list, the same number can mean another one.
constexpr int kFirstUnit = 1;
constexpr int kSecondUnit = 2;
constexpr int kThirdUnit = 3;

}  // namespace

// The step number moves first, so the entry action and whatever it calls already see the new step.
void TutorialManager::ChangeTutorialStep() {
  t_Step += 1;
  TutorialChangeStep();
}

// A position that is negative or past the end gives null, as does a list entry whose unit is gone,
// so callers test the result and need no range check.
Tower* TutorialManager::UnitAt(int position) const {
  if (!Tower_Ctr || position < 0) return nullptr;
  const auto& list = Tower_Ctr->Tower_List;
  return position < static_cast<int>(list.size()) ? list[position].Get() : nullptr;
}

// Compares addresses, so two units of the same card and star are still told apart. The -1 for a
// unit not in the list can be passed on: UnitAt, IsHighlighted and SetHighlight all accept it.
int TutorialManager::PositionOf(const Tower& unit) const {
  if (!Tower_Ctr) return -1;
  const auto& list = Tower_Ctr->Tower_List;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].Get() == &unit) return static_cast<int>(i);
  return -1;
}

// Highlights grows only when SetHighlight needs it, so a position past its end simply has no mark
// yet.
bool TutorialManager::IsHighlighted(int position) const {
  return position >= 0 && position < static_cast<int>(Highlights.size()) && Highlights[position];
}

void TutorialManager::SetHighlight(int position, bool on) {
  if (position < 0) return;
  // Must come before the reference below is taken, since a resize can move the elements. Position
  // 2 on an empty list gives three empty handles.
  if (static_cast<int>(Highlights.size()) <= position) Highlights.resize(position + 1);
  engine::Handle<engine::Object>& mark = Highlights[position];
  // Handled before the unit is looked up, so a mark can be removed even after its unit has left
  // the list.
  if (!on) {
    if (mark) world().Destroy(*mark);
    mark.Reset();
    return;
  }
  Tower* unit = UnitAt(position);
  // An existing mark is kept, even if another unit now stands at this position. To move a mark to
  // the new unit, switch the position off first.
  if (!unit || mark || !t_ui) return;
  mark = &t_ui->MakeHighlight(*unit);
}

void TutorialManager::TutorialChangeStep() {
  TutorialUIPopup* overlay = t_ui.Get();
  const auto show = [overlay](float delay) {
    if (overlay) overlay->SetActiveUI(delay);
  };
  switch (static_cast<TutorialStep>(t_Step)) {
    case TutorialStep::CutScene:
      if (TutorialCutScenePopup* comic = cutScenePopup.Get()) {
        comic->object().SetActive(true);
        comic->SetChangeStep(TutorialCutScenePopup::CutSceneStep::Step1);
      }
      break;
    case TutorialStep::StartBuff:
      StartBuffPop_On();
      break;
    case TutorialStep::BuffInfo:
    case TutorialStep::GadianInfo:
    case TutorialStep::CreateTowerInfo:
    case TutorialStep::SoulInfo:
    case TutorialStep::AllTowerCreateUI:
      show(kShortDelay);
      break;
    case TutorialStep::AllTowerCreate:
    case TutorialStep::PlayWaveInfo:
    case TutorialStep::TowerPowerUpBella:
    case TutorialStep::PlayWave3Ready:
    case TutorialStep::TowerSkillFullInfo:
      show(0.0f);
      break;
    case TutorialStep::TowerInfoUI:
    case TutorialStep::BossInfo:
      show(kLongDelay);
      break;
    case TutorialStep::TowerClickUI:
      SetHighlight(kSecondUnit, true);
      show(0.0f);
      break;
    case TutorialStep::TowerSwitchInfoUI:
      // The mark goes away during the explanation; the TowerSwitch step puts it back for the drag.
      SetHighlight(kSecondUnit, false);
      show(0.0f);
      break;
    case TutorialStep::TowerSwitch:
      // The information panel of the tap before would lie over the drag.
      InfoPanel_Off();
      SetHighlight(kSecondUnit, true);
      SetHighlight(kThirdUnit, true);
      show(0.0f);
      break;
    case TutorialStep::TowerMargeInfoUI:
      SetHighlight(kSecondUnit, false);
      SetHighlight(kThirdUnit, false);
      show(0.0f);
      break;
    case TutorialStep::TowerMarge:
      SetHighlight(kFirstUnit, true);
      SetHighlight(kSecondUnit, true);
      show(0.0f);
      break;
    case TutorialStep::TowerMargeEndInfo:
      // The merged pair left the list; its highlights go with them.
      for (size_t i = 0; i < Highlights.size(); ++i) SetHighlight(static_cast<int>(i), false);
      // The last unit of the list gets the mark: with four units, position 3.
      if (Tower_Ctr && !Tower_Ctr->Tower_List.empty())
        SetHighlight(static_cast<int>(Tower_Ctr->Tower_List.size()) - 1, true);
      show(0.0f);
      break;
    case TutorialStep::TowerSkillInfo:
      // Clears all marks, because the TowerMargeEndInfo step marks whichever unit is last and that
      // position is not fixed. Switching off inside the current size never resizes the list during
      // the loop.
      for (size_t i = 0; i < Highlights.size(); ++i) SetHighlight(static_cast<int>(i), false);
      SetHighlight(kBuffUnit, true);
      if (Tower* unit = UnitAt(kBuffUnit)) {
        // The count is filled before SetSkillGage runs, so the gauge is set from a full count.
        unit->SkillActCount = unit->SkillMaxCount;
        unit->SetSkillGage();
      }
      show(0.0f);
      break;
    case TutorialStep::PlayWave2:
      show(0.0f);
      SetHighlight(kBuffUnit, false);
      StartWave();
      break;
    case TutorialStep::TowerPowerUpDeckInfo:
      AddGold(kPowerUpGift);
      show(0.0f);
      break;
    case TutorialStep::StopGameQuestInfo:
      // The game stands still from here; the entry of QuestInfo sets the speed back to 1.
      SetGameSpeed(0);
      if (Sound_2_Manager* sound = Sound_2_Manager::inst.Get()) sound->S2_Ingame_Quest_Success();
      show(0.0f);
      break;
    case TutorialStep::QuestInfo:
      SetGameSpeed(1);
      // The tracker is held by its base type. The cast gives null for a missing tracker or one of
      // another kind, and the sparkles are then skipped. They are played here because Celebrate
      // holds them back until the step is past QuestInfo.
      if (auto* quests = dynamic_cast<TutorialQuast_Manager*>(Quast_Manager::inst.Get()))
        if (engine::ParticleSystem* sparkles = quests->Ps_Complete.Get()) sparkles->Play();
      show(0.0f);
      break;
    case TutorialStep::PlayWave3:
      show(0.0f);
      StartWave();
      break;
    case TutorialStep::TutorialEnd:
      break;
  }
}
