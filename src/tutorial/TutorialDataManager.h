#pragma once
// The lesson's script values: the fixed deck, the start souls, the waves, the start buff, the
// first quest, the goal's bonus and the scripted summons. LessonScript() derives them from what
// the lesson's steps need, and CheckLessonData says what a changed script would break.
#include <string>
#include <vector>

#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class TutorialDataManager final : public engine::Component {
 public:
  static engine::Handle<TutorialDataManager> inst;

  std::vector<Tower_Type> deckList;             // unit type by deck slot
  std::string filePath = "Tutorial/Tutorial/";  // folder of the map tables (stage 0)
  int TutorialStartCoin = 0;
  int waveMax = 0;
  int startBuffIndex = 0;  // Start_Buff value shown by the picker
  int questIndex = 0;
  int goalAddHp = 0;
  // Summon n (while the director's CreateCount is n): a position in the list of zones with free
  // tiles, a position in that zone's free tiles, and a deck slot.
  std::vector<int> createTowerTilePartArr;
  std::vector<int> createTowerTileIndexArr;
  std::vector<int> createTowerTypeArr;
  int waveAddSoul = 0;  // a cleared wave pays its number times this

  // Deck slots the lesson names.
  static constexpr int kStartBuffSlot = 4;  // the 3-star unit of the start buff
  static constexpr int kMergeSlot = 3;      // the result of the scripted merge
  static constexpr int kStartBuff = 5;      // Buff_06: one 3-star unit

  // Fills this with the lesson's values.
  void LessonScript();

 protected:
  void OnCreated() override;
};

// The summons the lesson makes before it may go on with no souls left: the n-th costs 10 x n.
int ScriptedSummonPrice(int summons);
// Empty when the data fits the lesson, else what does not.
std::string CheckLessonData(const TutorialDataManager& data);
