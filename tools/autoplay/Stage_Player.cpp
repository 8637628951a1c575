#include "Stage_Player.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>
#include <vector>

#include "Game_Session.h"
#include "battle/board/CreateTower.h"
#include "battle/board/PowerUp_Bttn.h"
#include "battle/board/PowerUp_Ctr.h"
#include "battle/board/Tile.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tile_Zone.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Continue_Pop.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Quast_Manager.h"
#include "battle/flow/Random_Buff.h"
#include "battle/flow/Win_Pop.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/Monster_Ctr.h"
#include "core/records/Tower_Info.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "league/League_End_Pop.h"
#include "lobby/LanguageManager.h"

namespace {

// A hand is not a machine: after each action the player watches for a moment.
constexpr int kFramesAfterTap = 6;
constexpr int kFramesAfterDrag = 18;
constexpr int kDragSteps = 8;
constexpr int kDragHold = 4;         // frames on the target before lifting: a few physics steps
constexpr int kFramesToLeave = 600;  // after pressing home, at most this long to the lobby
constexpr float kAtRest = 0.02f;     // world units from its tile's centre: the unit stands still

bool Shown(const Ingame_Manager& hub, size_t popup) {
  return popup < hub.Popup_List.size() && hub.Popup_List[popup] &&
         hub.Popup_List[popup]->ActiveInHierarchy();
}

bool Within(const engine::Object* hit, const engine::Object& root) {
  for (; hit; hit = hit->Parent())
    if (hit == &root) return true;
  return false;
}

// The units standing on the board, in the order they came.
std::vector<Tower*> UnitsOf(const Tower_Ctr& units) {
  std::vector<Tower*> list;
  for (const auto& handle : units.Tower_List)
    if (Tower* unit = handle.Get(); unit && !unit->object().Destroying()) list.push_back(unit);
  return list;
}

// The number a price label shows; a label without one reads as priceless.
int ShownNumber(const engine::Text* label) {
  if (!label) return std::numeric_limits<int>::max();
  int value = 0;
  bool any = false;
  for (const char c : label->GetText())
    if (c >= '0' && c <= '9' && value < std::numeric_limits<int>::max() / 10) {
      value = value * 10 + (c - '0');
      any = true;
    }
  return any ? value : std::numeric_limits<int>::max();
}

// Tiles a summon can take: neither held by a unit nor broken.
int FreeTiles(const Ingame_Manager& hub) {
  int count = 0;
  if (const Tile_Ctr* board = hub.Tile_Ctr.Get())
    for (const auto& zone : board->TileZone_List)
      if (zone)
        for (const auto& tile : zone->Tile_List)
          if (tile && tile->IsFree()) ++count;
  return count;
}

// What a quest asks of the player, by its number (easy 0-9, normal 10-19, hard 20-29).
enum class Quest_Aim { kPlay, kSouls, kMerges, kPower };
Quest_Aim QuestAimOf(int quest) {
  switch (quest) {
    case 2:  // souls to a goal
    case 26:
      return Quest_Aim::kSouls;
    case 4:  // units at a star, merges
    case 5:
    case 6:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
      return Quest_Aim::kMerges;
    case 9:  // a card's power
    case 19:
    case 29:
      return Quest_Aim::kPower;
    default:
      return Quest_Aim::kPlay;
  }
}

// The share of its road that a monster has walked: the waypoints behind it and the stretch
// toward the next, over the road's whole length.
float RoadShare(const Monster& monster) {
  const auto& path = monster.MovePath;
  float total = 0.0f;
  float walked = 0.0f;
  for (size_t i = 1; i < path.size(); ++i) {
    const engine::Object* from = path[i - 1].Get();
    const engine::Object* to = path[i].Get();
    if (!from || !to) return 0.0f;
    const glm::vec2 a(from->Position());
    const glm::vec2 b(to->Position());
    const float length = glm::distance(a, b);
    total += length;
    if (static_cast<int>(i) < monster.PathIdx) {
      walked += length;
    } else if (static_cast<int>(i) == monster.PathIdx) {
      walked += glm::clamp(length - glm::distance(glm::vec2(monster.object().Position()), b), 0.0f,
                           length);
    }
  }
  return total > 0.0f ? walked / total : 0.0f;
}

bool AtRest(const Tower& unit) {
  return !unit.bDrag &&
         glm::distance(glm::vec2(unit.object().Position()), glm::vec2(unit.OriginPos)) < kAtRest;
}

}  // namespace

std::string Stage_Player::UseCards(int level, const std::vector<int>& deck,
                                   const std::vector<int>& card_levels) {
  Player_Manager* player = Player_Manager::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!player || !data) return "the battle found no profile";
  if (!card_levels.empty() && card_levels.size() != deck.size())
    return "--card-levels: one level for each card of the deck";
  for (core::UserCard& card : player->UserCard) card.Level = level;
  if (deck.empty()) return {};
  std::vector<int> types;
  for (size_t slot = 0; slot < deck.size(); ++slot) {
    const int index = deck[slot];
    const core::Tower_Info* found = nullptr;
    for (const auto& info : data->TowerInfo_List)
      if (info && info->Develop_Idx == index) found = info.get();
    if (!found || index < 0 || static_cast<size_t>(index) >= player->UserCard.size())
      return fmt::format("--deck: there is no card {}", index);
    types.push_back(static_cast<int>(found->Type));
    if (!card_levels.empty())
      player->UserCard[static_cast<size_t>(index)].Level = card_levels[slot];
  }
  player->SelectDeck = 0;
  player->Deck_1 = types;
  return {};
}

Stage_Player::Stage_Player(Game_Session& session, Style style)
    : session_(session), style_(style), battle_scene_(session.World().ActiveScene()) {}

void Stage_Player::Act() {
  if (done_) return;
  if (gesture_) {
    if (gesture_->Feed(session_)) return;
    gesture_.reset();
  }
  if (home_frames_ >= 0) {
    ++home_frames_;
    if (session_.World().ActiveScene() != battle_scene_ || home_frames_ > kFramesToLeave)
      done_ = true;
    return;
  }
  Ingame_Manager* hub = Ingame_Manager::inst.Get();
  if (!hub) return;
  WatchBosses(*hub);
  WatchReach(*hub);
  KeepSpeed(*hub);
  if (wait_ > 0) {
    --wait_;
    return;
  }
  Decide(*hub);
}

void Stage_Player::Decide(Ingame_Manager& hub) {
  if (AnswerEnd(hub) || AnswerLeagueEnd(hub) || AnswerContinue(hub) || TakeStartBuff(hub) ||
      TakeLeagueBuffs(hub))
    return;
  if (style_.idle || hub.EndGame) return;
  if (FollowQuest(hub)) return;
  // Souls go where they buy the most attack: a summon adds a new unit's base attack, a power
  // level adds the card's level step to each of its units on the board. When the better buy is
  // not affordable yet the player saves for it. Equal units are merged only on a full board, to
  // make room: a merge keeps the attack but leaves one shooter where there were two, and the
  // roads need shooters near every stretch.
  if (style_.merges && FreeTiles(hub) == 0 && TryMerge(hub)) return;
  engine::Object* best = nullptr;
  float best_value = 0.0f;
  bool affordable = false;
  const auto consider = [&](engine::Object& control, float attack, int price, bool ready) {
    if (price <= 0 || attack <= 0.0f) return;
    const float value = attack / static_cast<float>(price);
    if (value <= best_value) return;
    best = &control;
    best_value = value;
    affordable = ready;
  };
  if (CreateTower* summon = hub.Create_Btn.Get(); summon && FreeTiles(hub) > 0)
    consider(summon->object(), DeckBaseAttack(), ShownNumber(summon->Tx_Price.Get()),
             SummonReady(hub));
  if (hub.PowerUp_Ctr && hub.Tower_Ctr)
    for (const auto& handle : hub.PowerUp_Ctr->PowerUp_List) {
      PowerUp_Bttn* button = handle.Get();
      if (!button || !button->Btn_PowerUp || (button->MaxText && button->MaxText->ActiveSelf()))
        continue;
      float attack = 0.0f;
      for (const Tower* unit : UnitsOf(*hub.Tower_Ctr))
        if (unit->Deck_Index == button->Index && unit->Info) attack += unit->Info->Att_Power;
      consider(button->Btn_PowerUp->object(), attack, ShownNumber(button->Tx_Price.Get()),
               button->Btn_PowerUp->Interactable());
    }
  if (best && affordable) TapControl(*best);
}

bool Stage_Player::FollowQuest(Ingame_Manager& hub) {
  // Where the fifth quest wins the battle, the player works at the quest the panel shows: it
  // keeps souls for a souls quest, merges any pair for a merge or star quest, and buys the named
  // card's power for a power quest. Other quests come with ordinary play.
  const Data_Manager* data = Data_Manager::inst.Get();
  const Quast_Manager* quests = Quast_Manager::inst.Get();
  if (!data || data->Game_Mode != GAMEMODE::Mode_Special_2 || !quests) return false;
  switch (QuestAimOf(quests->Select_Quest)) {
    case Quest_Aim::kSouls:
      if (FreeTiles(hub) == 0) TryMerge(hub);  // merges are free
      return true;
    case Quest_Aim::kMerges:
      return TryMerge(hub);
    case Quest_Aim::kPower:
      if (hub.PowerUp_Ctr)
        for (const auto& handle : hub.PowerUp_Ctr->PowerUp_List)
          if (PowerUp_Bttn* button = handle.Get();
              button && button->Index == quests->Goal_Index && button->Btn_PowerUp) {
            if (button->Btn_PowerUp->Interactable()) TapControl(button->Btn_PowerUp->object());
            return true;
          }
      return false;
    case Quest_Aim::kPlay:
      return false;
  }
  return false;
}

bool Stage_Player::AnswerEnd(Ingame_Manager& hub) {
  const bool won = Shown(hub, Ingame_Manager::kPopWin);
  const bool lost = Shown(hub, Ingame_Manager::kPopLose);
  if (!won && !lost) return false;
  if (report_.outcome == Outcome::kPlaying) {
    report_.outcome = won ? Outcome::kWon : Outcome::kLost;
    report_.waves = hub.Wave_Count - 1;
    const Win_Pop* pop = hub.Popup_List[Ingame_Manager::kPopWin]->GetComponent<Win_Pop>();
    report_.stars = won && pop ? pop->ResultStar : 0;
    report_.souls = hub.Ingame_Gold;
    if (const Goal* keep = hub.Goal.Get()) {
      report_.life = keep->Goal_Life;
      report_.max_life = keep->Max_Life;
    }
  }
  engine::Object& popup = *hub.Popup_List[won ? Ingame_Manager::kPopWin : Ingame_Manager::kPopLose];
  if (engine::Object* home = Game_Session::ButtonLabelled(popup, "Battle_Home");
      home && TapControl(*home))
    home_frames_ = 0;
  else
    Wait(kFramesAfterTap);
  return true;
}

bool Stage_Player::AnswerLeagueEnd(Ingame_Manager& hub) {
  if (!hub.League || !Shown(hub, Ingame_Manager::kPopLeagueEnd)) return false;
  const auto* pop = hub.Popup_List[Ingame_Manager::kPopLeagueEnd]->GetComponent<League_End_Pop>();
  report_.outcome = Outcome::kRunOver;
  if (pop) report_.league_ms = pop->NowTime;
  // Home is offered once the time has been sent and the rankings read.
  if (engine::Object* home = Game_Session::ButtonLabelled(
          *hub.Popup_List[Ingame_Manager::kPopLeagueEnd], "League_Home");
      home && TapControl(*home))
    home_frames_ = 0;
  else
    Wait(kFramesAfterTap);
  return true;
}

bool Stage_Player::TakeLeagueBuffs(Ingame_Manager& hub) {
  if (!hub.League || !Shown(hub, Ingame_Manager::kPopLeagueStartBuff)) return false;
  // Each tap on the picker turns the next card; the third hands the buffs to the run.
  TapControl(*hub.Popup_List[Ingame_Manager::kPopLeagueStartBuff]);
  Wait(kFramesAfterTap * 4);
  return true;
}

bool Stage_Player::AnswerContinue(Ingame_Manager& hub) {
  // A league scene keeps its buff picker in the continue offer's place.
  if (hub.League || !Shown(hub, Ingame_Manager::kPopContinue)) return false;
  // With the dia for it the player buys the second chance; otherwise the countdown runs out.
  const Player_Manager* player = Player_Manager::inst.Get();
  if (player && player->CheckDia(Continue_Pop::kDiaPrice))
    if (engine::Object* dia = Game_Session::ButtonLabelled(
            *hub.Popup_List[Ingame_Manager::kPopContinue], "Battle_Continue_Dia"))
      TapControl(*dia);
  Wait(kFramesAfterTap);
  return true;
}

bool Stage_Player::TakeStartBuff(Ingame_Manager& hub) {
  if (!Shown(hub, Ingame_Manager::kPopStartBuff)) return false;
  const auto* card = hub.Popup_List[Ingame_Manager::kPopStartBuff]->GetComponent<Random_Buff>();
  if (card && card->Card_Back && card->Card_Back->ActiveInHierarchy())
    TapControl(*card->Card_Back);
  else if (card && card->Btn_Start && card->Btn_Start->ActiveInHierarchy())
    TapControl(*card->Btn_Start);
  Wait(kFramesAfterTap * 4);
  return true;
}

bool Stage_Player::SummonReady(Ingame_Manager& hub) const {
  const CreateTower* summon = hub.Create_Btn.Get();
  return summon && summon->Btn_Create && summon->Btn_Create->Interactable() && FreeTiles(hub) > 0;
}

bool Stage_Player::TryMerge(Ingame_Manager& hub) {
  if (!hub.Tower_Ctr) return false;
  const std::vector<Tower*> units = UnitsOf(*hub.Tower_Ctr);
  // Both still standing after the last drag between them: that drop did not take, so the player
  // leaves the pair alone until the board changes, and tries another.
  if (units.size() != units_at_last_drag_) failed_.clear();
  if (last_from_ && last_onto_) failed_.push_back({last_from_, last_onto_});
  last_from_ = last_onto_ = {};
  const auto failed = [this](const Tower& a, const Tower& b) {
    for (const auto& [x, y] : failed_)
      if (x.Get() == &a && y.Get() == &b) return true;
    return false;
  };
  Tower* from = nullptr;
  Tower* onto = nullptr;
  // The lowest stars first: they are the cheapest to lose and the board fills with them.
  for (size_t i = 0; i < units.size(); ++i)
    for (size_t j = i + 1; j < units.size(); ++j) {
      Tower& a = *units[i];
      Tower& b = *units[j];
      if (a.DevelopIdx != b.DevelopIdx || a.TowerStar != b.TowerStar ||
          a.TowerStar >= Tower::kMaxStar || !AtRest(a) || !AtRest(b))
        continue;
      if (failed(a, b)) continue;
      if (!from || a.TowerStar < from->TowerStar) {
        from = &a;
        onto = &b;
      }
    }
  if (!from) return false;
  const auto a = session_.ScreenPointOfField(from->OriginPos);
  const auto b = session_.ScreenPointOfField(onto->OriginPos);
  if (!a || !b || !Within(session_.Under(*a), from->object())) return false;
  last_from_ = from;
  last_onto_ = onto;
  units_at_last_drag_ = units.size();
  gesture_ = Pointer_Gesture::Drag(*a, *b, kDragSteps, kDragHold);
  gesture_->Feed(session_);
  Wait(kFramesAfterDrag);
  return true;
}

float Stage_Player::DeckBaseAttack() const {
  // The mean base attack of the deck's cards: what a summon adds on average.
  const Player_Manager* player = Player_Manager::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  const std::vector<int>* deck = player ? player->SelectedDeck() : nullptr;
  if (!deck || !data || deck->empty()) return 0.0f;
  float sum = 0.0f;
  for (int card : *deck)
    if (const core::Tower_Info* info = data->GetTower_Info(static_cast<Tower_Type>(card)))
      sum += static_cast<float>(info->Att_Base);
  return sum / static_cast<float>(deck->size());
}

void Stage_Player::WatchBosses(Ingame_Manager& hub) {
  // Also after the end: the last boss's death may be what ended the battle.
  if (!hub.Monster_Ctr) return;
  const std::vector<engine::Handle<Monster>>& bosses = hub.Monster_Ctr->Boss_List;
  if (boss_alive_.size() != bosses.size()) boss_alive_.assign(bosses.size(), false);
  for (size_t i = 0; i < bosses.size(); ++i) {
    const Monster* boss = bosses[i].Get();
    if (!boss) continue;
    if (boss->Live) report_.bosses_seen.insert(boss->DVIdx);
    if (boss_alive_[i] && !boss->Live) report_.bosses_killed.insert(boss->DVIdx);
    boss_alive_[i] = boss->Live;
  }
}

void Stage_Player::WatchReach(const Ingame_Manager& hub) {
  const Monster_Ctr* spawner = hub.Monster_Ctr.Get();
  if (!spawner || hub.EndGame) return;
  const auto watch = [](const std::vector<engine::Handle<Monster>>& pool, float& reach) {
    for (const auto& handle : pool)
      if (const Monster* monster = handle.Get(); monster && monster->Live)
        reach = std::max(reach, RoadShare(*monster));
  };
  for (const auto* pool : {&spawner->NormalMonster_List, &spawner->SpeedMonster_List,
                           &spawner->SlowMonster_List, &spawner->MidBoss_List})
    watch(*pool, report_.reach);
  watch(spawner->Boss_List, report_.boss_reach);
}

void Stage_Player::KeepSpeed(Ingame_Manager& hub) {
  // The end popups, the continue offer and the pause put the speed back; the player's chosen
  // speed returns once the battle runs again.
  if (style_.speed <= 1 || hub.EndGame || hub.GameSpeed != GAMESPEED::Speed_Normal) return;
  if (Shown(hub, Ingame_Manager::kPopContinue) || Shown(hub, Ingame_Manager::kPopPause)) return;
  hub.SetGameSpeed(static_cast<GAMESPEED>(style_.speed));
}

bool Stage_Player::TapControl(engine::Object& control) {
  const glm::vec2 at = session_.ScreenPointOfControl(control);
  if (!Within(session_.Under(at), control)) return false;
  gesture_ = Pointer_Gesture::Tap(at);
  gesture_->Feed(session_);
  Wait(kFramesAfterTap);
  return true;
}
