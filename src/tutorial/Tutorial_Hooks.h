#pragma once
// The lesson's answers to the shared battle classes: what the player may do at the current step
// and which tile, card and merge result the script picks. The notices move the lesson on when
// the player has done what the step asks.
#include "battle/Battle_Hooks.h"

class TutorialManager;

class Tutorial_Hooks final : public Battle_Hooks {
 public:
  explicit Tutorial_Hooks(TutorialManager& director) : director_(director) {}

  bool Allow_Summon() const override;
  bool Allow_Drag(const Tower& unit) const override;
  bool Allow_Tap(const Tower& unit) const override;
  bool Allow_Merge(const Tower& unit, const Tower& target) const override;
  bool Allow_Swap(const Tower& unit, const Tower& target) const override;
  bool Allow_PowerUp(int deck_slot) const override;

  std::optional<Tile_Pick> Pick_SummonTile(int create_count) const override;
  std::optional<int> Pick_SummonSlot(int create_count) const override;
  std::optional<int> Pick_StartBuffSlot() const override;
  std::optional<int> Pick_MergeSlot() const override;

  void On_Merged() override;
  void On_Swapped() override;
  void On_Tapped(const Tower& unit) override;
  void On_PoweredUp(int deck_slot) override;

 private:
  int Step() const;
  // The unit's place in the controller's list (0 the start buff's, 1 to 3 the first summons).
  int Position(const Tower& unit) const;
  bool Highlighted(const Tower& unit) const;

  TutorialManager& director_;
};
