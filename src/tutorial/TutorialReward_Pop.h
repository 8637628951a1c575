#pragma once
// Lobby popup 18, the starter reward: a player who finished the lesson finds six cards waiting
// at the first lobby start after it. The cards are granted (and saved) when the popup opens;
// closing it hands over to the lobby, which asks for a nickname when none is set.
#include <vector>

#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class TutorialReward_Pop final : public engine::Component {
 public:
  // The starter cards by unit type; the last comes at level 3.
  static constexpr Tower_Type kStarterCards[] = {Tower_Type::Tower_1, Tower_Type::Tower_2,
                                                 Tower_Type::Tower_3, Tower_Type::Tower_4,
                                                 Tower_Type::Tower_5, Tower_Type::Tower_10};

  std::vector<int> indexTower;                          // card indices of the last grant
  std::vector<engine::Handle<engine::Image>> Ig_Cards;  // the pictures, in the order above
  std::vector<engine::Handle<engine::Text>> Tx_Names;   // each picture's card name, under it

  // Whether the profile is owed the starter cards: the lesson finished, the cards not granted.
  static bool RewardDue();
  // Grants the six cards once and saves them.
  void SetTutorialPopup();
  void CloseButton();

 private:
  void ShowCards();
};
