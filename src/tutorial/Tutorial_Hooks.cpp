/*
 * Answers the battle's questions from the director's current step, which is read afresh on each
 * call; no progress is stored here. The Allow_ methods compare that step with fixed ones, so they
 * depend on the order of the TutorialStep values. The Pick_ methods return the script's choice, or
 * an empty optional where it has none. The On_ notices advance the step only while the matching
 * step is running.
 */
#include "tutorial/Tutorial_Hooks.h"

#include "battle/board/Tower.h"
#include "core/records/Tower_Info.h"
#include "tutorial/TutorialDataManager.h"
#include "tutorial/TutorialManager.h"

namespace {

constexpr int kFirstUnit = 1;
constexpr int kSwapTarget = 3;
constexpr int kPowerGoal = 2;  // the second power-up step asks for a card above this level

// An index outside the list gives -1, which the callers treat as the script having no entry.
int At(const std::vector<int>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : -1;
}

// Pete answers touches from the early steps; every other unit only once the second wave nears.
bool EarlyUnit(const Tower& unit) {
  return unit.Info && unit.Info->Type == Tower_Type::Tower_1;
}

}  // namespace

int Tutorial_Hooks::Step() const {
  return director_.t_Step;
}

int Tutorial_Hooks::Position(const Tower& unit) const {
  return director_.PositionOf(unit);
}

bool Tutorial_Hooks::Highlighted(const Tower& unit) const {
  return director_.IsHighlighted(Position(unit));
}

bool Tutorial_Hooks::Allow_Summon() const {
  // This is a list of permitted steps, so a newly added step refuses summoning until it is named
  // here.
  switch (static_cast<TutorialStep>(Step())) {
    case TutorialStep::CreateTowerInfo:
    case TutorialStep::AllTowerCreate:
    case TutorialStep::PlayWaveInfo:
    case TutorialStep::PlayWave2:
    case TutorialStep::PlayWave3:
      return true;
    default:
      return false;
  }
}

bool Tutorial_Hooks::Allow_Drag(const Tower& unit) const {
  const int step = Step();
  if (!EarlyUnit(unit)) return step >= StepOf(TutorialStep::PlayWave2);
  if (step < StepOf(TutorialStep::TowerSwitchInfoUI)) return false;
  // At the merge the first unit stays put: the second is dragged onto it.
  return !(step == StepOf(TutorialStep::TowerMarge) && Position(unit) == kFirstUnit);
}

bool Tutorial_Hooks::Allow_Tap(const Tower& unit) const {
  const int step = Step();
  if (!EarlyUnit(unit)) return step >= StepOf(TutorialStep::PlayWave2);
  // Up to and including TowerClickUI an early unit takes a tap only while it is highlighted.
  if (step <= StepOf(TutorialStep::TowerClickUI) && !Highlighted(unit)) return false;
  return !(step == StepOf(TutorialStep::TowerMarge) && Position(unit) == kFirstUnit);
}

bool Tutorial_Hooks::Allow_Merge(const Tower& /*unit*/, const Tower& /*target*/) const {
  return Step() > StepOf(TutorialStep::TowerMargeInfoUI);
}

bool Tutorial_Hooks::Allow_Swap(const Tower& /*unit*/, const Tower& target) const {
  const int step = Step();
  if (step == StepOf(TutorialStep::TowerSwitch)) return Position(target) == kSwapTarget;
  // The comparison is strict, so at the merge step itself a swap is still refused.
  return step > StepOf(TutorialStep::TowerMarge);
}

bool Tutorial_Hooks::Allow_PowerUp(int deck_slot) const {
  const int step = Step();
  // Both power-ups the lesson asks for are of the start buff's card.
  if (step == StepOf(TutorialStep::TowerPowerUpDeckInfo) ||
      step == StepOf(TutorialStep::TowerPowerUpBella))
    return deck_slot == TutorialDataManager::kStartBuffSlot;
  // Apart from the two steps above, each step up to TowerPowerUpBella refuses all cards; later
  // ones accept any.
  return step > StepOf(TutorialStep::TowerPowerUpBella);
}

std::optional<Tile_Pick> Tutorial_Hooks::Pick_SummonTile(int create_count) const {
  const TutorialDataManager* data = TutorialDataManager::inst.Get();
  if (!data) return std::nullopt;
  // Zone and tile are read at the same index, so the two lists must stay in step; if either lacks
  // an entry, no tile is picked.
  const int zone = At(data->createTowerTilePartArr, create_count);
  const int tile = At(data->createTowerTileIndexArr, create_count);
  if (zone < 0 || tile < 0) return std::nullopt;
  return Tile_Pick{zone, tile};
}

std::optional<int> Tutorial_Hooks::Pick_SummonSlot(int create_count) const {
  const TutorialDataManager* data = TutorialDataManager::inst.Get();
  const int slot = data ? At(data->createTowerTypeArr, create_count) : -1;
  if (slot < 0) return std::nullopt;
  return slot;
}

std::optional<int> Tutorial_Hooks::Pick_StartBuffSlot() const {
  return TutorialDataManager::kStartBuffSlot;
}

std::optional<int> Tutorial_Hooks::Pick_MergeSlot() const {
  // The merge result is fixed at this one step; later merges get no scripted slot.
  if (Step() != StepOf(TutorialStep::TowerMarge)) return std::nullopt;
  return TutorialDataManager::kMergeSlot;
}

void Tutorial_Hooks::On_Merged() {
  // Merging stays allowed after this step, so without the check each later merge would push the
  // lesson on.
  if (Step() == StepOf(TutorialStep::TowerMarge)) director_.ChangeTutorialStep();
}

void Tutorial_Hooks::On_Swapped() {
  if (Step() == StepOf(TutorialStep::TowerSwitch)) director_.ChangeTutorialStep();
}

void Tutorial_Hooks::On_Tapped(const Tower& /*unit*/) {
  if (Step() == StepOf(TutorialStep::TowerClickUI)) director_.ChangeTutorialStep();
}

void Tutorial_Hooks::On_PoweredUp(int deck_slot) {
  const int step = Step();
  if (step == StepOf(TutorialStep::TowerPowerUpDeckInfo)) {
    director_.ChangeTutorialStep();
  } else if (step == StepOf(TutorialStep::TowerPowerUpBella) &&
             deck_slot == TutorialDataManager::kStartBuffSlot &&
             director_.GetDeckPower(deck_slot) > kPowerGoal) {
    // With a goal of 2, a GetDeckPower of 2 leaves the step waiting and 3 ends it.
    director_.ChangeTutorialStep();
  }
}
