#include "tutorial/TutorialDataManager.h"

#include <fmt/format.h>

#include "engine/core/Object.h"

engine::Handle<TutorialDataManager> TutorialDataManager::inst;

namespace {

// Pete (00) three times: unit 1 and unit 2 merge at the merge step and unit 2 is tapped at the
// info step, so both must be the unit that reacts to touches that early, and unit 3, the swap's
// target, must be one too, or it cannot even be lifted when the player drags it the other way.
// The fourth is Neon, to show a second card.
constexpr int kScriptSlots[] = {0, 0, 0, 1};
// All on the first zone with free tiles: its first free tiles in order, so units 1 to 3 stand
// side by side (the start buff's unit holds the zone's tile 1).
constexpr int kScriptZones[] = {0, 0, 0, 0};
constexpr int kScriptTiles[] = {0, 0, 0, 0};
constexpr int kWaves = 3;  // started at the two play steps and the last one
constexpr int kWaveSoul = 50;
constexpr int kFirstQuest = 0;

}  // namespace

void TutorialDataManager::OnCreated() {
  if (!inst) inst = this;
}

int ScriptedSummonPrice(int summons) {
  // 10 + 20 + ... + 10 x summons.
  return 10 * summons * (summons + 1) / 2;
}

void TutorialDataManager::LessonScript() {
  deckList = {Tower_Type::Tower_1, Tower_Type::Tower_2, Tower_Type::Tower_8, Tower_Type::Tower_13,
              Tower_Type::Tower_25};
  createTowerTypeArr.assign(std::begin(kScriptSlots), std::end(kScriptSlots));
  createTowerTilePartArr.assign(std::begin(kScriptZones), std::end(kScriptZones));
  createTowerTileIndexArr.assign(std::begin(kScriptTiles), std::end(kScriptTiles));
  // The summon step is left only with no souls at all, so the start souls pay for exactly the
  // scripted summons.
  TutorialStartCoin = ScriptedSummonPrice(static_cast<int>(createTowerTypeArr.size()));
  waveMax = kWaves;
  startBuffIndex = kStartBuff;
  questIndex = kFirstQuest;
  goalAddHp = 0;
  waveAddSoul = kWaveSoul;
}

std::string CheckLessonData(const TutorialDataManager& data) {
  constexpr size_t kDeck = 5;
  constexpr size_t kMinSummons = 3;  // units 1 to 3 of the lesson
  if (data.deckList.size() != kDeck)
    return fmt::format("the deck holds {} cards, not 5", data.deckList.size());
  const size_t n = data.createTowerTypeArr.size();
  if (data.createTowerTilePartArr.size() != n || data.createTowerTileIndexArr.size() != n)
    return "the three summon lists differ in length";
  if (n < kMinSummons) return "the script makes fewer than the three summons the lesson points at";
  for (size_t i = 0; i < n; ++i)
    if (data.createTowerTypeArr[i] < 0 || data.createTowerTypeArr[i] >= static_cast<int>(kDeck))
      return fmt::format("summon {} names deck slot {}", i, data.createTowerTypeArr[i]);
  for (size_t i = 0; i < kMinSummons; ++i)
    if (data.deckList[data.createTowerTypeArr[i]] != Tower_Type::Tower_1)
      return fmt::format("summon {} is not Pete, the unit that answers the first touches", i);
  if (data.createTowerTypeArr[0] != data.createTowerTypeArr[1])
    return "units 1 and 2 are not one card, so they cannot merge";
  if (data.TutorialStartCoin != ScriptedSummonPrice(static_cast<int>(n)))
    return fmt::format("{} start souls do not pay for exactly the {} scripted summons",
                       data.TutorialStartCoin, n);
  if (data.waveMax != 3) return "the lesson starts exactly three waves";
  if (data.startBuffIndex != TutorialDataManager::kStartBuff)
    return "the start buff shown is not the 3-star unit the lesson places";
  return {};
}
