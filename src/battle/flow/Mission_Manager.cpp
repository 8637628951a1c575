/*
 * Runs one mission at a time. Start_Mission draws a mission whose goal is still open, takes the
 * starting progress, subscribes to the hub events that can move it and draws a reward. Those
 * events reach Progress, Progress_Gold or RealTimeCheck_Tower, which refresh Check_Count and the
 * texts and call Done at the goal. A claim goes through Set_SReward; Reward_On then grants the
 * reward and Complate_Mission starts the next mission. Offered, BoardCount and Subscribe all
 * branch on the mission number, so a changed mission has to agree in all three.
 */
#include "battle/flow/Mission_Manager.h"

#include <algorithm>
#include <string>

#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Board_Count.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/L_Reward.h"
#include "battle/flow/Mission_Icon.h"
#include "battle/flow/S_Reward.h"
#include "battle/flow/SoulBezier_Ctr.h"
#include "cards/Card_Text.h"
#include "data/Data_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"

engine::Handle<Mission_Manager> Mission_Manager::inst;

namespace {

// Offered writes its slot lists out as 0 to 4, so raising this number alone would make the
// shuffles run past their end.
constexpr int kDeckCount = 5;
// Summons that lift the missions to the next level.
constexpr int kNormalFrom = 20;
constexpr int kHardFrom = 50;
// Fallbacks when no mission of a level is offered: always offered.
constexpr int kFallbackLow = 2;
constexpr int kFallbackHard = 14;
// Seconds Cor_SoulReward waits before it adds the souls.
constexpr float kSoulDelay = 0.2f;
// The reward line and the all-done line, as the panel was written.
constexpr const char* kRewardPrefix = "<color=#00E5FF>\xEB\xB3\xB4\xEC\x83\x81 : </color> ";
constexpr const char* kAllDone =
    "\xEB\xAA\xA8\xEB\x93\xA0 \xED\x80\x98\xEC\x8A\xA4\xED\x8A\xB8\xEB\xA5\xBC "
    "\xEC\x99\x84\xEB\xA3\x8C\xED\x96\x88\xEC\x8A\xB5\xEB\x8B\x88\xEB\x8B\xA4.";

// Null while there is no battle hub, so every caller tests the result first.
Ingame_Manager* Hub() {
  return Ingame_Manager::inst.Get();
}

int CardsWithStar(int star) {
  return board_count::CardsWithStar(star, kDeckCount);
}

// Missions counted by a handler of their own; the rest are counted from the board.
bool PlusOne(int mission) {
  return mission == 2 || mission == 12 || mission == 14;
}
// Progress here is the souls held now, not the souls earned, so spending them moves the mission
// backwards.
bool SoulsMission(int mission) {
  return mission == 4 || mission == 10 || mission == 16;
}
// Apart from 16, these all set Complete_Index in Offered, which SetTexts needs to look up the
// card's name.
bool SlotNamed(int mission) {
  return mission == 3 || mission == 5 || mission == 9 || mission == 11 || mission == 13 ||
         mission == 15 || mission == 16;
}

}  // namespace

void Mission_Manager::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
}

void Mission_Manager::OnStart() {
  for (auto& icon : Icon_List)
    if (icon) {
      if (icon->Active_Effect) icon->Active_Effect->SetActive(false);
      // Start_Mission switches the panel and the reward line back on but not the icons, so an icon
      // hidden here stays hidden until its own object is switched on.
      icon->object().SetActive(false);
    }
  if (Mission_Panel) Mission_Panel->SetActive(false);
  if (Tx_Reward) Tx_Reward->object().SetActive(false);
}

void Mission_Manager::Start_Mission() {
  CallBack_Off();  // a mission started over a running one counts once
  Ingame_Manager* hub = Hub();
  const int summons = hub ? hub->CreateCount : 0;
  // 0 to 19 summons give level 0, 20 to 49 level 1, and 50 or more level 2. The level is read
  // afresh for each mission, so it can rise in the middle of a battle.
  Mission_Lv = summons < kNormalFrom ? 0 : summons < kHardFrom ? 1 : 2;
  if (Mission_Panel) Mission_Panel->SetActive(true);
  if (Tx_Reward) Tx_Reward->object().SetActive(true);

  Complete = false;
  Complete_Index = Complete_Level = -1;
  engine::Random& random = world().random();
  Mission_List.clear();
  for (int i = 0; i < kPerLevel; ++i) Mission_List.push_back(Mission_Lv * kPerLevel + i);
  // Shuffles the level's six missions in place: each position swaps with itself or a later one.
  // Level 1 fills the list with 6 to 11. Range has to leave out its upper end, or the index would
  // pass the list.
  for (int i = 0; i < kPerLevel; ++i)
    std::swap(Mission_List[i], Mission_List[random.Range(i, kPerLevel)]);
  Select_Mission = -1;
  // The search stops at the first mission accepted because Offered also writes the goal: one more
  // call would overwrite Complete_Count with another mission's number.
  for (int mission : Mission_List)
    if (Offered(mission)) {
      Select_Mission = mission;
      break;
    }
  // Missions 2, 12 and 14 are accepted whenever there is a hub, so levels 0 and 2 find one in
  // their own list. Level 1 has no such mission and can run out; it then borrows mission 2.
  // Offered is called again for its side effect, the goal.
  if (Select_Mission < 0) {
    Select_Mission = Mission_Lv < 2 ? kFallbackLow : kFallbackHard;
    Offered(Select_Mission);
  }
  // Event missions count from zero, while souls and board missions start from what the player
  // already has. BoardCount reads Complete_Index and Complete_Level, so this has to follow the
  // draw.
  Check_Count = PlusOne(Select_Mission)        ? 0
                : SoulsMission(Select_Mission) ? (hub ? hub->Ingame_Gold : 0)
                                               : BoardCount();
  Subscribe();

  // The reward is drawn from all eight whatever the level. Text keys start at 1, so reward 2 reads
  // Mission_Reward_3.
  Select_Reward = random.Range(0, kRewardCount);
  if (const LanguageManager* text = LanguageManager::Instance(); text && Tx_Reward) {
    Tx_Reward->SetText(kRewardPrefix +
                       text->translate("Mission_Reward_" + std::to_string(Select_Reward + 1)));
    text->SetKessrinsFont(*Tx_Reward);
  }
  if (ClearCnt < static_cast<int>(Icon_List.size()) && Icon_List[ClearCnt])
    Icon_List[ClearCnt]->StartIcon();
  SetTexts();
  if (Check_Count >= Complete_Count) Done();
}

// Tells whether the mission still has something left to do and, as a side effect, sets its goal,
// slot and star level. Goal and level are written even when the answer is false. Each test
// compares against the goal in the measure BoardCount uses, so an accepted mission starts short of
// it; change a goal and its test together.
bool Mission_Manager::Offered(int mission) {
  Ingame_Manager* hub = Hub();
  if (!hub) return false;
  engine::Random& random = world().random();
  // Tries the slots in random order and keeps the first that fits. If none does, Complete_Index is
  // left as it was.
  auto pick_slot = [&](auto fits) {
    std::vector<int> slots{0, 1, 2, 3, 4};
    for (int i = 0; i < kDeckCount; ++i) std::swap(slots[i], slots[random.Range(i, kDeckCount)]);
    for (int slot : slots)
      if (fits(slot)) {
        Complete_Index = slot;
        return true;
      }
    return false;
  };
  // A tenth of mission 16's goal, so the souls tests below compare against the goals themselves.
  // With 3 summons the step is 40, and mission 4 asks for 3 * 200 + 200 = 800, which is 20 * 40.
  // The goal is fixed at the draw; later summons don't raise it.
  const int step = hub->CreateCount * 10 + 10;
  // Missions 0 and 6 were written for six cards; a deck holds five, so five is the goal.
  switch (mission) {
    case 0:
      Complete_Count = kDeckCount;
      Complete_Level = 1;
      return CardsWithStar(1) < kDeckCount;
    case 1:
      Complete_Count = 2;
      Complete_Level = 3;
      return board_count::UnitsAt(3) < 2;
    case 2:
      Complete_Count = 50;
      return true;
    case 3:
      Complete_Count = 5;
      return pick_slot([](int s) { return board_count::SlotUnits(s) < 5; });
    case 4:
      Complete_Count = hub->CreateCount * 200 + 200;
      return hub->Ingame_Gold < 20 * step;
    case 5:
      Complete_Count = 1;
      Complete_Level = 4;
      return pick_slot([](int s) { return board_count::SlotUnits(s, 4) == 0; });
    case 6:
      Complete_Count = kDeckCount;
      Complete_Level = 2;
      return CardsWithStar(2) < kDeckCount;
    case 7:
      Complete_Count = 4;
      Complete_Level = 3;
      return board_count::UnitsAt(3) < 4;
    case 8:
      Complete_Count = hub->GetTotalTile();
      return hub->GetEmptyTile() > 3;
    case 9:
      Complete_Count = 6;
      return pick_slot([](int s) { return board_count::SlotUnits(s) < 6; });
    case 10:
      Complete_Count = hub->CreateCount * 150 + 150;
      return hub->Ingame_Gold < 15 * step;
    case 11:
      Complete_Count = 2;
      Complete_Level = 4;
      return pick_slot([](int s) { return board_count::SlotUnits(s, 4) < 2; });
    case 12:
      Complete_Count = 7;
      return true;
    case 13: {
      Complete_Count = 5;
      Upgrade_List = {0, 1, 2, 3, 4};
      for (int i = 0; i < kDeckCount; ++i)
        std::swap(Upgrade_List[i], Upgrade_List[random.Range(i, kDeckCount)]);
      // A card below power 6 qualifies because BoardCount takes one off the power: power 5 counts
      // as 4 of 5.
      for (int slot : Upgrade_List)
        if (hub->GetDeckPower(slot) < 6) {
          Complete_Index = slot;
          return true;
        }
      return false;
    }
    case 14:
      Complete_Count = 80;
      return true;
    case 15:
      Complete_Count = 7;
      return pick_slot([](int s) { return board_count::SlotUnits(s) < 7; });
    case 16:
      Complete_Count = hub->CreateCount * 100 + 100;
      return hub->Ingame_Gold < 10 * step;
    case 17:
      Complete_Count = 4;
      Complete_Level = 5;
      return board_count::UnitsAt(5) < 4;
    default:
      return false;
  }
}

// Measures the running mission from the board as it stands, so missed or repeated events can't
// skew it. Missions that can't be measured this way keep their present count.
int Mission_Manager::BoardCount() const {
  Ingame_Manager* hub = Hub();
  if (!hub) return 0;
  switch (Select_Mission) {
    case 0:
    case 6:
      return CardsWithStar(Complete_Level);
    case 1:
    case 7:
    case 17:
      return board_count::UnitsAt(Complete_Level);
    case 3:
    case 9:
    case 15:
      return board_count::SlotUnits(Complete_Index);
    case 5:
    case 11:
      return board_count::SlotUnits(Complete_Index, Complete_Level);
    case 8:
      return hub->GetTotalTile() - hub->GetEmptyTile();
    case 13:
      // Counts steps above power 1, so a card at power 3 shows 2 of 5 and the goal is met at power
      // 6.
      return hub->GetDeckPower(Complete_Index) - 1;
    default:
      return Check_Count;
  }
}

void Mission_Manager::Subscribe() {
  Ingame_Manager* hub = Hub();
  if (!hub) return;
  if (SoulsMission(Select_Mission)) {
    hub->GoldAction.Subscribe(this, &Mission_Manager::Progress_Gold);
    return;
  }
  if (Select_Mission == 2 || Select_Mission == 14) {
    hub->Ac_TowerSkill.Subscribe(this, &Mission_Manager::Progress);
    return;
  }
  if (Select_Mission == 12) {
    hub->Ac_TowerMerge.Subscribe(this, &Mission_Manager::Progress);
    return;
  }
  if (Select_Mission == 13) {
    hub->Ac_TowerUpgrade.Subscribe(this, &Mission_Manager::Progress);
    return;
  }
  // The board missions follow every change of the board.
  for (auto* event : {&hub->Ac_TowerCreate, &hub->Ac_TowerMerge, &hub->Ac_SeedAction,
                      &hub->Ac_G33Action, &hub->Ac_TowerUpgrade})
    event->Subscribe(this, &Mission_Manager::RealTimeCheck_Tower);
}

// Covers every event Subscribe can use, so it needs no record of which mission was running.
void Mission_Manager::CallBack_Off() {
  Ingame_Manager* hub = Hub();
  if (!hub) return;
  for (auto* event : {&hub->Ac_TowerCreate, &hub->Ac_TowerMerge, &hub->Ac_SeedAction,
                      &hub->Ac_G33Action, &hub->Ac_TowerUpgrade, &hub->Ac_TowerSkill})
    event->Unsubscribe(this);
  hub->GoldAction.Unsubscribe(this);
}

void Mission_Manager::Progress() {
  if (Complete) return;
  // An event mission gains one per call, so it must be hooked to a single event; a board mission
  // can be recounted any number of times.
  Check_Count = PlusOne(Select_Mission) ? Check_Count + 1 : BoardCount();
  SetTexts();
  if (Check_Count >= Complete_Count) Done();
}

// The amount passed in is ignored: the hub's total is read again, so gains and spending are
// handled alike.
void Mission_Manager::Progress_Gold(int /*amount*/) {
  if (Complete) return;
  if (Ingame_Manager* hub = Hub()) Check_Count = hub->Ingame_Gold;
  SetTexts();
  if (Check_Count >= Complete_Count) Done();
}

void Mission_Manager::RealTimeCheck_Tower() {
  // This method is public and may be called during any mission. Without the test, a stray call
  // would add one to missions 2, 12 and 14 through Progress.
  if (Complete || PlusOne(Select_Mission) || SoulsMission(Select_Mission)) return;
  Progress();
}

// Unhooks first, so later events leave the finished count alone. This often runs inside the event
// that met the goal, so the event must allow an unsubscribe while it is being raised.
void Mission_Manager::Done() {
  CallBack_Off();
  if (Ps_CompleteEffect) Ps_CompleteEffect->Play();
  Complete = true;
  if (ClearCnt < static_cast<int>(Icon_List.size()) && Icon_List[ClearCnt])
    Icon_List[ClearCnt]->SetPossible();
}

void Mission_Manager::SetTexts() {
  const LanguageManager* text = LanguageManager::Instance();
  if (Tx_Mission && text) {
    std::string prefix;
    // Mission 16 names no card but keeps the blank.
    if (SlotNamed(Select_Mission))
      prefix =
          (Select_Mission != 16 ? CardNameOf(Tower_Ctr::DeckCard(Complete_Index)) : std::string()) +
          " ";
    Tx_Mission->SetText(prefix +
                        text->translate("Mission_Ex_" + std::to_string(Select_Mission + 1)));
    text->SetKessrinsFont(*Tx_Mission);
  }
  if (Tx_MissionCnt) {
    Tx_MissionCnt->SetPlainText("( " + std::to_string(Check_Count) + " / " +
                                std::to_string(Complete_Count) + " )");
    if (text) text->SetKessrinsFont(*Tx_MissionCnt);
  }
  if (Mission_Gage) {
    glm::vec3 scale = Mission_Gage->LocalScale();
    // 30 of 50 gives 0.6. The clamp keeps the bar inside its track when the count overshoots, and
    // a goal of 0 shows a full bar instead of dividing by zero.
    scale.x = Complete_Count > 0
                  ? std::clamp(static_cast<float>(Check_Count) / static_cast<float>(Complete_Count),
                               0.0f, 1.0f)
                  : 1.0f;
    Mission_Gage->SetLocalScale(scale);
  }
}

void Mission_Manager::Set_SReward(int idx) {
  if (Ingame_Manager* hub = Hub()) hub->SetGameSpeed(GAMESPEED::Speed_Stop);
  if (idx == kCardChoice) {
    if (L_Reward) {
      L_Reward->object().SetActive(true);
      L_Reward->SetPanel();
    }
    return;
  }
  if (S_Reward) {
    S_Reward->object().SetActive(true);
    S_Reward->SetPanel(idx);
  }
}

void Mission_Manager::Reward_On() {
  if (Ingame_Manager* hub = Hub()) hub->SetGameSpeed(GAMESPEED::Speed_Normal);
  if (S_Reward) S_Reward->object().SetActive(false);
  // Has to come before Complate_Mission, because Start_Mission draws a new Select_Reward over this
  // one.
  Grant(Select_Reward);
  Complate_Mission();
}

void Mission_Manager::Grant(int reward) {
  Ingame_Manager* hub = Hub();
  if (!hub) return;
  switch (reward) {
    case 0:
      if (SoulBezier_Ctr::inst) SoulBezier_Ctr::inst->StartBezier();
      StartRoutine(Cor_SoulReward());
      break;
    case 1:
      hub->Random_SpeedBuff_Once();
      break;
    case 3:
      hub->Random_RangeBuff_Once();
      break;
    case 4:
      hub->SetGoalLifePercent(20);
      break;
    case 5:
      hub->RandomPowerUp();
      break;
    case 6:
      hub->RandomTowerLevelUp();
      break;
    case 7:
      hub->Create_Swamp();
      break;
    default:
      break;  // 2, the card choice, is granted by its own panel
  }
}

engine::Routine Mission_Manager::Cor_SoulReward() {
  co_await engine::Seconds(kSoulDelay);
  // Paid after the wait, when Reward_On has already started the next mission, so a souls mission
  // drawn there begins without this sum. The hub is looked up again because it may have gone
  // meanwhile. With 10 summons it pays 220.
  if (Ingame_Manager* hub = Hub()) hub->AddGold(hub->CreateCount * 20 + 20);
}

void Mission_Manager::Complate_Mission() {
  // ClearCnt is the index of the running mission, 0 to 4, and also picks its icon. It isn't raised
  // after the fifth, so it stays a valid index.
  const bool last = ClearCnt >= kMissionCount - 1;
  if (Data_Manager::inst && Data_Manager::inst->Game_Mode == GAMEMODE::Mode_Special_2) {
    if (last) {
      if (Ingame_Manager* hub = Hub()) hub->WinPop_On_Special();
      return;
    }
  } else if (last) {
    if (Tx_Mission) Tx_Mission->SetText(kAllDone);
    if (Tx_MissionCnt) Tx_MissionCnt->SetPlainText("");
    return;
  }
  ClearCnt += 1;
  Start_Mission();
}
