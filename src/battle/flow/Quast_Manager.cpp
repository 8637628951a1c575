/*
 * Runs the quests one after another without a claim. Start_Quest picks a level from the number
 * cleared, draws a quest that is still open, subscribes to its events and draws a reward. Events
 * come back through RealTime_Check or RealTime_Check_Gold into Check, which updates the count and
 * either redraws the texts or calls Clear. Clear grants the reward and calls Start_Quest again,
 * until kQuestCount quests are done. A Select_Quest of -1 means none is running, and Check and
 * SetQuest_Text then do nothing. Init resets the state but doesn't start a quest.
 */
#include "battle/flow/Quast_Manager.h"

#include <fmt/format.h>
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Board_Count.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Sound_2_Manager.h"
#include "cards/Card_Text.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"

engine::Handle<Quast_Manager> Quast_Manager::inst;

namespace {

// A quest's id: level x 10 + its index within the level.
constexpr int kEasy = 0, kNormal = 10, kHard = 20;
// Souls quests are offered only while the souls lie this far below their goal.
constexpr int kSoulsMargin = 500;
// The one quest whose goal can change while it runs; see Refresh_TileQuest.
constexpr int kTileQuest = kNormal + 6;

int CardsWithStar(int star) {
  return board_count::CardsWithStar(star, Quast_Manager::kDeckCount);
}

}  // namespace

Battle_Hub* Quast_Manager::Hub() const {
  return Battle_Hub::Current();
}

// Quests that count events (summons, merges, kills, skills) instead of measuring a state. Check
// adds one per event, so Subscribe must hook each of these to exactly one event, and a quest
// missing here would stay at its starting count.
bool Quast_Manager::Plus_One(int quest) const {
  switch (quest) {
    case kEasy + 1:
    case kEasy + 6:
    case kEasy + 7:
    case kEasy + 8:
    case kNormal + 0:
    case kNormal + 5:
    case kNormal + 7:
    case kNormal + 8:
    case kHard + 0:
    case kHard + 1:
    case kHard + 7:
    case kHard + 8:
      return true;
    default:
      return false;
  }
}

void Quast_Manager::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
}

void Quast_Manager::Init() {
  CallBack_Off();
  Clear_Count = 0;
  Select_Quest = -1;
  progress_quest_ = -1;
  Select_Reward = 0;
  Goal_Index = -1;
  Current_Count = 0;
  // 0 is also a real reward number, so Clear_Count, not the value, tells which entries have been
  // filled.
  Reward_Index.fill(0);
  Hide_Quest();
}

void Quast_Manager::Hide_Quest() {
  for (auto* text : {Tx_QuEst.Get(), Tx_Reward.Get(), Tx_QuestCount.Get()})
    if (text) text->SetPlainText(" ");
  if (Ig_QuastBar) Ig_QuastBar->SetLocalScale({1.0f, 1.0f, 1.0f});
}

int Quast_Manager::QuestKey() const {
  return Select_Quest + 1;  // Select_Quest already carries the level's offset
}

void Quast_Manager::Start_Quest() {
  CallBack_Off();
  Battle_Hub* hub = Hub();
  if (Clear_Count >= kQuestCount) {
    if (hub && Data_Manager::inst && Data_Manager::inst->Game_Mode == GAMEMODE::Mode_Special_2) {
      // Infinite is switched off before the win popup is asked for.
      hub->Infinite = false;
      hub->WinPop_On_Special();
    }
    const LanguageManager* text = LanguageManager::Instance();
    if (Tx_QuEst) Tx_QuEst->SetText(text ? text->translate("Mission_Clear") : "");
    if (Tx_Reward) Tx_Reward->SetPlainText(" ");
    if (Tx_QuestCount) Tx_QuestCount->SetPlainText("Clear");
    if (Ig_QuastBar) Ig_QuastBar->SetLocalScale({1.0f, 1.0f, 1.0f});
    // Keeps the finished texts in place, since SetQuest_Text returns at once while no quest is
    // selected.
    Select_Quest = -1;
    return;
  }
  Quest_Lv = PickLevel();
  const std::array<int, kPerLevel> order = CandidateOrder(Quest_Lv);
  // Relies on the levels being numbered 0, 1 and 2 in step with kEasy, kNormal and kHard: normal
  // gives 10, so index 3 is quest 13.
  const int base = static_cast<int>(Quest_Lv) * kPerLevel;
  // Must be cleared for each draw: a slot left from the last quest would put its card's name
  // before a quest about no card.
  Goal_Index = -1;
  Select_Quest = -1;
  // Every level has four quests that are accepted whenever there is a hub, so the search needs no
  // fallback. Without a hub it finds none and Select_Quest stays -1.
  for (int index : order)
    if (Offered(base + index)) {
      Select_Quest = base + index;
      break;
    }
  progress_quest_ = ProgressQuest(Select_Quest);
  // progress_quest_ decides how progress is counted, while Select_Quest decides the text and the
  // events. Count reads Goal_Index, so this has to come after the draw.
  Current_Count = Plus_One(progress_quest_) ? 0 : Count(progress_quest_);
  Subscribe(Select_Quest);
  Select_Reward = PickReward();
  SetQuest_Text();
}

// Goes by quests cleared, not by summons: the first two are easy, the next two normal and the rest
// hard.
Quest_Level Quast_Manager::PickLevel() const {
  return Clear_Count <= 1   ? Quest_Level::LV_EASY
         : Clear_Count <= 3 ? Quest_Level::LV_NORMAL
                            : Quest_Level::LV_HARD;
}

std::array<int, Quast_Manager::kPerLevel> Quast_Manager::CandidateOrder(Quest_Level /*level*/) {
  engine::Random& random = world().random();
  std::array<int, kPerLevel> order{};
  std::iota(order.begin(), order.end(), 0);
  // Each place swaps with itself or a later one, so every index stays in the list exactly once and
  // the always accepted quests can't be lost.
  for (int i = 0; i < kPerLevel; ++i) std::swap(order[i], order[random.Range(i, kPerLevel)]);
  return order;
}

// Range leaves out its upper end, so easy gives 0 to 3, normal 4 to 7 and hard 8 to 12. Together
// they cover the cases in Grant; a new reward needs both places changed.
int Quast_Manager::PickReward() {
  engine::Random& random = world().random();
  return Quest_Lv == Quest_Level::LV_EASY     ? random.Range(0, 4)
         : Quest_Lv == Quest_Level::LV_NORMAL ? random.Range(4, 8)
                                              : random.Range(8, 13);
}

// Tells whether the quest is still open and writes its goal, even when it refuses. Goal_Index, by
// contrast, is set only on acceptance, so it stays -1 for quests about no card. The board and
// power tests mirror Count, so an accepted quest starts below its goal.
bool Quast_Manager::Offered(int quest) {
  Battle_Hub* hub = Hub();
  if (!hub) return false;
  engine::Random& random = world().random();
  // Slots tried in random order; the first that fits is the quest's card.
  auto pick_slot = [&](auto fits) {
    std::array<int, kDeckCount> slots{0, 1, 2, 3, 4};
    for (int i = 0; i < kDeckCount; ++i) std::swap(slots[i], slots[random.Range(i, kDeckCount)]);
    for (int slot : slots)
      if (fits(slot)) {
        Goal_Index = slot;
        return true;
      }
    return false;
  };
  // Unlike pick_slot this isn't random: the lowest slot below the given power is taken.
  auto first_power_below = [&](int power) {
    for (int slot = 0; slot < kDeckCount; ++slot)
      if (hub->GetDeckPower(slot) < power) {
        Goal_Index = slot;
        return true;
      }
    return false;
  };
  // The souls goals are multiples of this step. With 19 summons it is 200: quest 2 asks for 19 *
  // 30 + 30 = 600, and the margin lets it be offered only below 100 souls.
  const int price_step = hub->CreateCount * 10 + 10;
  switch (quest) {
    case kEasy + 0:
      Goal_Count = 5;
      return CardsWithStar(1) < kDeckCount;
    case kEasy + 2:
      Goal_Count = hub->CreateCount * 30 + 30;
      return hub->Ingame_Gold + kSoulsMargin < 3 * price_step;
    case kEasy + 3:
      Goal_Count = 3;
      return pick_slot([](int s) { return board_count::SlotUnits(s) < 3; });
    case kEasy + 4:
      Goal_Count = 3;
      return board_count::UnitsAt(2) < 3;
    case kEasy + 5:
      Goal_Count = 1;
      return pick_slot([](int s) { return board_count::SlotUnits(s, 2) == 0; });
    case kEasy + 1:
      Goal_Count = 5;
      return true;
    case kEasy + 6:
      Goal_Count = 3;
      return true;
    case kEasy + 7:
      Goal_Count = 30;
      return true;
    case kEasy + 8:
      Goal_Count = 20;
      return true;
    case kEasy + 9:
      Goal_Count = 3;
      return first_power_below(3);
    case kNormal + 0:
      Goal_Count = 10;
      return true;
    case kNormal + 1:
      Goal_Count = 1;
      return board_count::UnitsAt(4) == 0;
    case kNormal + 2:
      Goal_Count = 5;
      return CardsWithStar(2) < kDeckCount;
    case kNormal + 3:
      Goal_Count = 2;
      return board_count::UnitsAt(3) < 2;
    case kNormal + 4:
      Goal_Count = 1;
      return pick_slot([](int s) { return board_count::SlotUnits(s, 3) == 0; });
    case kNormal + 5:
      Goal_Count = 8;
      return true;
    case kNormal + 6:
      Goal_Count = hub->GetTotalTile();
      return hub->GetEmptyTile() > 3;
    case kNormal + 7:
      Goal_Count = 60;
      return true;
    case kNormal + 8:
      Goal_Count = 50;
      return true;
    case kNormal + 9:
      Goal_Count = 4;
      return first_power_below(4);
    case kHard + 0:
      Goal_Count = 15;
      return true;
    case kHard + 1:
      Goal_Count = 10;
      return true;
    case kHard + 2:
      Goal_Count = 4;
      return board_count::UnitsAt(3) < 4;
    case kHard + 3:
      Goal_Count = 2;
      return board_count::UnitsAt(4) < 2;
    case kHard + 4:
      Goal_Count = 1;
      return pick_slot([](int s) { return board_count::SlotUnits(s, 4) == 0; });
    case kHard + 5:
      Goal_Count = 2;
      return board_count::UnitsAt(5) < 2;
    case kHard + 6:
      Goal_Count = hub->CreateCount * 50 + 50;
      return hub->Ingame_Gold + kSoulsMargin < 5 * price_step;
    case kHard + 7:
      Goal_Count = 100;
      return true;
    case kHard + 8:
      Goal_Count = 100;
      return true;
    case kHard + 9:
      Goal_Count = 5;
      return first_power_below(5);
    default:
      return false;
  }
}

// Reads the progress from the present state, so it can fall as well as rise, for example when
// souls are spent. Event quests keep the count they have.
int Quast_Manager::Count(int quest) const {
  Battle_Hub* hub = Hub();
  if (!hub) return 0;
  switch (quest) {
    case kEasy + 0:
      return CardsWithStar(1);
    case kEasy + 2:
    case kHard + 6:
      return hub->Ingame_Gold;
    case kEasy + 3:
      return board_count::SlotUnits(Goal_Index);
    case kEasy + 4:
      return board_count::UnitsAt(2);
    case kEasy + 5:
      return board_count::SlotUnits(Goal_Index, 2);
    case kEasy + 9:
    case kNormal + 9:
    case kHard + 9:
      // The power itself is the progress, so a card at power 2 starts at 2 of 3.
      return hub->GetDeckPower(Goal_Index);
    case kNormal + 1:
      return board_count::UnitsAt(4);
    case kNormal + 2:
      return CardsWithStar(2);
    case kNormal + 3:
    case kHard + 2:
      return board_count::UnitsAt(3);
    case kNormal + 4:
      return board_count::SlotUnits(Goal_Index, 3);
    case kNormal + 6:
      return hub->GetTotalTile() - hub->GetEmptyTile();
    case kHard + 3:
      return board_count::UnitsAt(4);
    case kHard + 4:
      return board_count::SlotUnits(Goal_Index, 4);
    case kHard + 5:
      return board_count::UnitsAt(5);
    default:
      return Current_Count;
  }
}

// Hooks the quest to the events that can move it. Start_Quest calls CallBack_Off beforehand, so
// hooks from the last quest don't pile up.
void Quast_Manager::Subscribe(int quest) {
  Battle_Hub* hub = Hub();
  if (!hub) return;
  auto on = [&](engine::Event<>& event) { event.Subscribe(this, &Quast_Manager::RealTime_Check); };
  switch (quest) {
    case kEasy + 1:
    case kNormal + 0:
    case kHard + 0:
      on(hub->Ac_TowerCreate);
      return;
    case kEasy + 6:
    case kNormal + 5:
    case kHard + 1:
      on(hub->Ac_TowerMerge);
      return;
    case kEasy + 7:
    case kNormal + 7:
    case kHard + 7:
      on(hub->Ac_KillCount);
      return;
    case kEasy + 8:
    case kNormal + 8:
    case kHard + 8:
      on(hub->Ac_TowerSkill);
      return;
    case kEasy + 9:
    case kNormal + 9:
    case kHard + 9:
      on(hub->Ac_TowerUpgrade);
      return;
    case kEasy + 2:
    case kHard + 6:
    // The tile quest is recounted here, when GoldAction is raised, and not by the board events
    // below.
    case kTileQuest:
      hub->GoldAction.Subscribe(this, &Quast_Manager::RealTime_Check_Gold);
      return;
    default:  // board quests
      on(hub->Ac_TowerCreate);
      on(hub->Ac_TowerMerge);
      on(hub->Ac_SeedAction);
      on(hub->Ac_G33Action);
  }
}

// Covers every event Subscribe can use, so it works without knowing which quest was running. An
// event added there must be added here too, or a finished quest would go on listening.
void Quast_Manager::CallBack_Off() {
  Battle_Hub* hub = Hub();
  if (!hub) return;
  for (auto* event :
       {&hub->Ac_TowerCreate, &hub->Ac_SeedAction, &hub->Ac_G33Action, &hub->Ac_TowerMerge,
        &hub->Ac_TowerUpgrade, &hub->Ac_TowerSkill, &hub->Ac_KillCount})
    event->Unsubscribe(this);
  hub->GoldAction.Unsubscribe(this);
}

void Quast_Manager::RealTime_Check() {
  Check(false);
}

void Quast_Manager::RealTime_Check_Gold(int /*amount*/) {
  Check(true);
}

// The flag only tells which kind of event led here and is handed on to Celebrate; the counting is
// the same for both. On success no text is redrawn here, because Clear leads to Start_Quest, which
// draws the next quest's.
void Quast_Manager::Check(bool souls) {
  if (Select_Quest < 0) return;
  Current_Count = Plus_One(progress_quest_) ? Current_Count + 1 : Count(progress_quest_);
  if (Current_Count >= Goal_Count)
    Clear(souls);
  else
    SetQuest_Text();
}

// Reads the goal again after the number of tiles has changed. The count isn't taken again and the
// quest can't finish here; both wait for the next Check.
void Quast_Manager::Refresh_TileQuest() {
  if (Select_Quest != kTileQuest || !Hub()) return;
  Goal_Count = Hub()->GetTotalTile();
  SetQuest_Text();
}

void Quast_Manager::Celebrate(bool /*souls*/) {
  if (Sound_2_Manager::inst) Sound_2_Manager::inst->S2_Ingame_Quest_Success();
  if (engine::ParticleSystem* sparkles = Ps_Complete.Get()) {
    // Clearing first lets the sparkles start afresh when two quests end close together.
    sparkles->Stop(engine::ParticleSystem::StopMode::kClear);
    sparkles->Play();
  }
}

void Quast_Manager::Clear(bool souls) {
  Celebrate(souls);
  // Unhooked before the reward is granted, so nothing the reward sets off on the board can
  // re-enter Check and clear the same quest twice.
  CallBack_Off();
  const int reward = Select_Reward;
  if (Battle_Hub* hub = Hub()) hub->RewardPop_On(reward);
  // Granted before Start_Quest, so the next draw and its starting count already see the board as
  // the reward leaves it. Quest progress goes on even if Grant finds no hub.
  Grant(reward);
  if (Clear_Count < kQuestCount) Reward_Index[Clear_Count] = reward;
  Clear_Count += 1;
  Start_Quest();
}

void Quast_Manager::Grant(int reward) {
  // The story battle's rewards reach past the shared hub: its swamps, fires and power-ups.
  Ingame_Manager* hub = Ingame_Manager::inst.Get();
  if (!hub) return;
  switch (reward) {
    case 0:
      hub->Random_SpeedBuff_Once();
      break;
    case 1:
      hub->Random_RangeBuff_Once();
      break;
    case 2:
      hub->RandomTowerLevelUp();
      break;
    case 3:
      hub->RandomPowerUp();
      break;
    case 4:
      // Grows with the summons made: 9 summons pay 200 souls.
      hub->AddGold(hub->CreateCount * 20 + 20);
      break;
    case 5:
      hub->SetGoalLifePercent(20);
      break;
    case 6:
      hub->Create_Swamp();
      break;
    case 7:
      hub->Set_GroundFire();
      break;
    case 8:
      hub->RandomPowerUp_Max();
      break;
    case 9:
      hub->SetGoalMaxLife();
      break;
    case 10:
      hub->StartFireLine();
      break;
    case 11:
      hub->Set_Gravity(true);
      break;
    case 12:
      hub->AllTower_LevelUp(1);
      break;
    default:
      break;
  }
}

// The name of the card the quest is about, found by using Goal_Index as a place in the selected
// deck. An empty result stands for no card, a missing manager or a slot outside the deck, and
// SetQuest_Text then leaves out the prefix and its blank.
std::string Quast_Manager::CardName() {
  if (Goal_Index == -1 || !Player_Manager::inst || !Data_Manager::inst) return {};
  const auto* deck = Player_Manager::inst->SelectedDeck();
  if (!deck || Goal_Index < 0 || Goal_Index >= static_cast<int>(deck->size())) return {};
  return CardNameOf(static_cast<Tower_Type>((*deck)[Goal_Index]));
}

void Quast_Manager::SetQuest_Text() {
  if (Select_Quest < 0) return;
  const LanguageManager* text = LanguageManager::Instance();
  const std::string prefix = CardName();
  const std::string goal = text ? text->translate(fmt::format("Mission_Ex_{}", QuestKey())) : "";
  // A quest about no card starts with its goal, not with a blank.
  if (Tx_QuEst) Tx_QuEst->SetText(prefix.empty() ? goal : prefix + " " + goal);
  if (Tx_QuestCount)
    Tx_QuestCount->SetPlainText(fmt::format("( {} / {} )", Current_Count, Goal_Count));
  // 3 of 5 gives a scale of 0.6. An overshoot stops at 1, and a goal of 0 shows a full bar instead
  // of dividing by zero.
  if (Ig_QuastBar)
    Ig_QuastBar->SetLocalScale(
        {Goal_Count > 0 ? std::min(1.0f, static_cast<float>(Current_Count) / Goal_Count) : 1.0f,
         1.0f, 1.0f});
  if (Tx_Reward && text)
    Tx_Reward->SetText(text->translate(fmt::format("Mission_Reward_{}", Select_Reward + 1)));
}
