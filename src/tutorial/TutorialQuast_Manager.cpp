/*
 * Answers the quest tracker's questions from a table with one row per quest: when it may be
 * offered, what it counts and which battle events re-check it. A quest number is an index into
 * that table, the level times kPerLevel plus the place within the level. Offered settles
 * Goal_Index and Goal_Count, which Count and CardName read later, so it has to accept a quest
 * before those two mean anything. In wave 1 the quest named by the lesson data takes over the
 * progress rule and the card. Rewards go out through the lesson's director, whose step also
 * decides whether a clear may sparkle.
 */
#include "tutorial/TutorialQuast_Manager.h"

#include <algorithm>
#include <numeric>

#include "battle/flow/Board_Count.h"
#include "battle/flow/Sound_2_Manager.h"
#include "cards/Card_Text.h"
#include "data/Data_Manager.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "tutorial/TutorialDataManager.h"
#include "tutorial/TutorialManager.h"

namespace {

// What a lesson quest asks before it is offered.
enum class Offer {
  Always,
  NotEveryCardAt,
  EmptyTiles,
  // This rule, CardAtBelow and Power also choose the deck slot the quest is about; the other rules
  // leave Goal_Index as it was.
  CardBelow,
  CardAtBelow,
  StarBelow,
  Power,
  Souls
};
// What it counts.
enum class Progress {
  PlusOne,
  // From here down, progress is read from the current state and not added up, so it can fall
  // again, for example when souls are spent.
  CardsAt,
  FilledTiles,
  CardUnits,
  UnitsAt,
  CardUnitsAt,
  CardPower,
  Souls
};
// The events it follows.
enum Events : unsigned {
  // One bit per event, so a row can follow several; Subscribe tests them one by one.
  kCreate = 1u << 0,
  kMerge = 1u << 1,
  kSeed = 1u << 2,
  kCopy = 1u << 3,
  kSkill = 1u << 4,
  kUpgrade = 1u << 5,
  kKill = 1u << 6,
  kGold = 1u << 7,
};
constexpr unsigned kBoard = kCreate | kMerge | kSeed | kCopy;

// Goals that are not a plain number.
constexpr int kAllTiles = -1;
// Negative, so neither marker can be mistaken for a plain goal. Offered replaces both with real
// numbers.
constexpr int kSoulsGoal = -2;

// Fields that a row's rules do not read are left at 0.
struct Lesson_Quest {
  Offer offer;
  int star;   // the star the offer and the progress rule name
  int count;  // the offer's count, the power to reach, or the souls multiple
  int goal;
  Progress progress;
  unsigned events;
};

constexpr int kDeck = Quast_Manager::kDeckCount;

// By level (easy, normal, hard), ten each.
constexpr Lesson_Quest kQuests[] = {
    {Offer::NotEveryCardAt, 1, 0, kDeck, Progress::CardsAt, kCreate | kSeed | kCopy},
    {Offer::Always, 0, 0, 8, Progress::PlusOne, kCreate},
    {Offer::EmptyTiles, 0, 3, kAllTiles, Progress::FilledTiles, kCreate | kMerge},
    {Offer::CardBelow, 0, 4, 4, Progress::CardUnits, kBoard},
    {Offer::StarBelow, 3, 2, 2, Progress::UnitsAt, kBoard},
    {Offer::CardAtBelow, 2, 1, 1, Progress::CardUnitsAt, kBoard},
    {Offer::Always, 0, 0, 5, Progress::PlusOne, kMerge},
    {Offer::Always, 0, 0, 50, Progress::PlusOne, kKill},
    {Offer::Always, 0, 0, 40, Progress::PlusOne, kSkill},
    {Offer::Power, 0, 3, 3, Progress::CardPower, kUpgrade},

    {Offer::Always, 0, 0, 10, Progress::PlusOne, kCreate},
    {Offer::EmptyTiles, 0, 3, kAllTiles, Progress::FilledTiles, kCreate},
    {Offer::NotEveryCardAt, 1, 0, kDeck, Progress::CardsAt, kCreate | kSeed | kCopy},
    {Offer::CardAtBelow, 3, 2, 2, Progress::CardUnitsAt, kBoard},
    {Offer::CardAtBelow, 4, 1, 1, Progress::CardUnitsAt, kBoard},
    {Offer::Always, 0, 0, 7, Progress::PlusOne, kMerge},
    {Offer::Souls, 0, 15, kSoulsGoal, Progress::Souls, kGold},
    {Offer::Always, 0, 0, 80, Progress::PlusOne, kKill},
    {Offer::Always, 0, 0, 70, Progress::PlusOne, kSkill},
    {Offer::Power, 0, 5, 5, Progress::CardPower, kUpgrade},

    {Offer::Always, 0, 0, 15, Progress::PlusOne, kCreate},
    {Offer::EmptyTiles, 0, 3, kAllTiles, Progress::FilledTiles, kCreate},
    {Offer::NotEveryCardAt, 1, 0, kDeck, Progress::CardsAt, kCreate | kSeed | kCopy},
    {Offer::StarBelow, 6, 1, 1, Progress::UnitsAt, kBoard},
    {Offer::CardAtBelow, 4, 2, 2, Progress::CardUnitsAt, kBoard},
    {Offer::CardAtBelow, 5, 1, 1, Progress::CardUnitsAt, kBoard},
    {Offer::Souls, 0, 10, kSoulsGoal, Progress::Souls, kGold},
    {Offer::Always, 0, 0, 120, Progress::PlusOne, kKill},
    {Offer::Always, 0, 0, 100, Progress::PlusOne, kSkill},
    {Offer::Power, 0, 6, 6, Progress::CardPower, kUpgrade},
};
// Guards the total only. The order of the rows matters too, because the level picks its block of
// rows by position.
static_assert(std::size(kQuests) == 3 * Quast_Manager::kPerLevel);

// Null for a number outside the table, including the -1 that Quest_Type starts with; each caller
// checks for it.
const Lesson_Quest* Row(int quest) {
  return quest >= 0 && quest < static_cast<int>(std::size(kQuests)) ? &kQuests[quest] : nullptr;
}

// Summons so far that make the quests normal, then hard.
constexpr int kNormalFrom = 20;
constexpr int kHardFrom = 50;
constexpr int kEasyOrderWave = 3;  // the wave whose easy quests are tried in plain order
constexpr int kScriptCard = TutorialDataManager::kStartBuffSlot;

// With 12 summons and a multiple of 15 this is 15 * (10 * 12 + 10) = 1950.
int SoulsNeeded(const Battle_Hub& hub, int multiple) {
  return multiple * (10 * hub.CreateCount + 10);
}

}  // namespace

int TutorialQuast_Manager::RewardFor(int cleared) {
  return cleared <= 0 ? kRewardSpeed : cleared == 1 ? kRewardRange : kRewardLife;
}

bool TutorialQuast_Manager::InWave(int wave) const {
  const Battle_Hub* hub = Hub();
  return hub && hub->Wave_Count == wave;
}

// 19 summons are still easy, 20 to 49 normal, 50 and more hard. Without a hub the count is taken
// as 0, which gives easy.
Quest_Level TutorialQuast_Manager::PickLevel() const {
  const int summons = Hub() ? Hub()->CreateCount : 0;
  return summons < kNormalFrom ? Quest_Level::LV_EASY
         : summons < kHardFrom ? Quest_Level::LV_NORMAL
                               : Quest_Level::LV_HARD;
}

std::array<int, Quast_Manager::kPerLevel> TutorialQuast_Manager::CandidateOrder(Quest_Level level) {
  std::array<int, kPerLevel> order{};
  std::iota(order.begin(), order.end(), 0);
  // Only the first place is overwritten: a questIndex of 3 gives 3, 1, 2, 3, 4 and so on, and
  // quest 0 is then not in the list.
  if (level == Quest_Level::LV_EASY && InWave(1)) {
    // The script's quest comes first; the rest stay in order, so it may stand twice.
    if (const TutorialDataManager* data = TutorialDataManager::inst.Get())
      order[0] = data->questIndex;
    return order;
  }
  if (level == Quest_Level::LV_EASY && InWave(kEasyOrderWave)) return order;
  return Quast_Manager::CandidateOrder(level);
}

// In wave 1 the picked quest is ignored in favour of the script's row: level value 1 and
// questIndex 3 give row 13. Without lesson data the picked quest stands.
int TutorialQuast_Manager::ProgressQuest(int picked) {
  const TutorialDataManager* data = TutorialDataManager::inst.Get();
  Quest_Type =
      InWave(1) && data ? static_cast<int>(Quest_Lv) * kPerLevel + data->questIndex : picked;
  return Quest_Type;
}

// Any reward other than the speed and range ones ends in the goal life branch. Without a director
// nothing is granted.
void TutorialQuast_Manager::Grant(int reward) {
  TutorialManager* director = TutorialManager::Instance.Get();
  if (!director) return;
  if (reward == kRewardSpeed)
    director->Random_SpeedBuff_Once();
  else if (reward == kRewardRange)
    director->Random_RangeBuff_Once();
  else
    director->SetGoalLifePercent(kGoalLifeReward);
}

// Not a plain getter: in wave 1 it also moves Goal_Index to the script's card, and later counts by
// card follow that slot. A Goal_Index of -1 means a quest without a card and gives an empty name.
std::string TutorialQuast_Manager::CardName() {
  const TutorialDataManager* data = TutorialDataManager::inst.Get();
  if (Goal_Index == -1 || !data || !Data_Manager::inst) return {};
  // The script's quest of wave 1 is about the start buff's card.
  if (InWave(1)) Goal_Index = kScriptCard;
  if (Goal_Index < 0 || Goal_Index >= static_cast<int>(data->deckList.size())) return {};
  return CardNameOf(data->deckList[static_cast<size_t>(Goal_Index)]);
}

// A soul quest skips the sound and sparkles at any step; other quests play the sound and sparkle
// only once the quests are explained.
void TutorialQuast_Manager::Celebrate(bool souls) {
  if (!souls)
    if (Sound_2_Manager* sound = Sound_2_Manager::inst.Get()) sound->S2_Ingame_Quest_Success();
  // Before the lesson has explained the quests, a clear passes quietly.
  const TutorialManager* director = TutorialManager::Instance.Get();
  // Strictly later than QuestInfo, since the entry action of that step plays the sparkles itself.
  // No director counts as not explained.
  const bool explained = director && director->t_Step > StepOf(TutorialStep::QuestInfo);
  if (engine::ParticleSystem* sparkles = Ps_Complete.Get(); sparkles && (souls || explained)) {
    // Clearing first removes particles left from an earlier clear, so the effect starts afresh.
    sparkles->Stop(engine::ParticleSystem::StopMode::kClear);
    sparkles->Play();
  }
}

// Writes the quest's card and goal only when it returns true; a refused quest leaves both as they
// were, so candidates can be tried one after another.
bool TutorialQuast_Manager::Offered(int quest) {
  const Lesson_Quest* row = Row(quest);
  Battle_Hub* hub = Hub();
  if (!row || !hub) return false;
  // Deck slots in random order; the first that fits is the quest's card.
  const auto pick_slot = [&](auto fits) {
    engine::Random& random = world().random();
    std::array<int, kDeckCount> slots{0, 1, 2, 3, 4};
    // Each place swaps with itself or a later one, so every slot stays in the list exactly once.
    for (int i = 0; i < kDeckCount; ++i) std::swap(slots[i], slots[random.Range(i, kDeckCount)]);
    for (int slot : slots)
      if (fits(slot)) {
        Goal_Index = slot;
        return true;
      }
    return false;
  };
  bool offered = true;
  switch (row->offer) {
    case Offer::Always:
      break;
    case Offer::NotEveryCardAt:
      offered = board_count::CardsWithStar(row->star, kDeckCount) < kDeckCount;
      break;
    case Offer::EmptyTiles:
      // Strictly more: a count of 3 needs at least four empty tiles.
      offered = hub->GetEmptyTile() > row->count;
      break;
    case Offer::CardBelow:
      // The count equals the goal in these rows, so a card that already meets the goal is not
      // chosen.
      offered = pick_slot([&](int s) { return board_count::SlotUnits(s) < row->count; });
      break;
    case Offer::CardAtBelow:
      offered = pick_slot([&](int s) { return board_count::SlotUnits(s, row->star) < row->count; });
      break;
    case Offer::StarBelow:
      offered = board_count::UnitsAt(row->star) < row->count;
      break;
    case Offer::Power:
      // Slots are tried in order here, not shuffled: with a count of 3 and powers 3, 4, 2, 1, 5
      // the quest is about slot 2.
      offered = false;
      for (int slot = 0; slot < kDeckCount && !offered; ++slot)
        if (hub->GetDeckPower(slot) < row->count) {
          Goal_Index = slot;
          offered = true;
        }
      break;
    case Offer::Souls:
      // The margin keeps away quests that are nearly done: for a goal of 1950 the player must hold
      // fewer than 1450 souls.
      offered = hub->Ingame_Gold + kSoulsMargin < SoulsNeeded(*hub, row->count);
      break;
  }
  if (!offered) return false;
  // Worked out once, when the quest is offered. Later summons do not raise a soul goal that is
  // already set.
  Goal_Count = row->goal == kAllTiles    ? hub->GetTotalTile()
               : row->goal == kSoulsGoal ? SoulsNeeded(*hub, row->count)
                                         : row->goal;
  return true;
}

// For an unknown quest or without a hub the present count is handed back, so progress stays
// unchanged.
int TutorialQuast_Manager::Count(int quest) const {
  const Lesson_Quest* row = Row(quest);
  Battle_Hub* hub = Hub();
  if (!row || !hub) return Current_Count;
  switch (row->progress) {
    case Progress::PlusOne:
      return Current_Count;
    case Progress::CardsAt:
      return board_count::CardsWithStar(row->star, kDeckCount);
    // Relies on Goal_Count being the tile total set by Offered: 20 tiles with 5 empty give 15.
    case Progress::FilledTiles:
      // A broken tile counts as empty, so the board cannot be filled while one is left.
      return Goal_Count - hub->GetEmptyTile();
    case Progress::CardUnits:
      return board_count::SlotUnits(Goal_Index);
    case Progress::UnitsAt:
      return board_count::UnitsAt(row->star);
    case Progress::CardUnitsAt:
      return board_count::SlotUnits(Goal_Index, row->star);
    case Progress::CardPower:
      return hub->GetDeckPower(Goal_Index);
    case Progress::Souls:
      return hub->Ingame_Gold;
  }
  return Current_Count;
}

bool TutorialQuast_Manager::Plus_One(int quest) const {
  const Lesson_Quest* row = Row(quest);
  return row && row->progress == Progress::PlusOne;
}

// Every event joined here leads to the same re-check, so a row with several bits is checked again
// on each of them.
void TutorialQuast_Manager::Subscribe(int quest) {
  const Lesson_Quest* row = Row(quest);
  Battle_Hub* hub = Hub();
  if (!row || !hub) return;
  Quast_Manager* self = this;
  const auto join = [self](engine::Event<>& event) {
    event.Subscribe(self, &Quast_Manager::RealTime_Check);
  };
  if (row->events & kCreate) join(hub->Ac_TowerCreate);
  if (row->events & kMerge) join(hub->Ac_TowerMerge);
  if (row->events & kSeed) join(hub->Ac_SeedAction);
  if (row->events & kCopy) join(hub->Ac_G33Action);
  if (row->events & kSkill) join(hub->Ac_TowerSkill);
  if (row->events & kUpgrade) join(hub->Ac_TowerUpgrade);
  if (row->events & kKill) join(hub->Ac_KillCount);
  // Souls have their own handler and bypass join, which takes only events without arguments.
  if (row->events & kGold) hub->GoldAction.Subscribe(self, &Quast_Manager::RealTime_Check_Gold);
}
