#include "Stage_Player.h"

#include <glm/geometric.hpp>
#include <vector>

#include "Game_Session.h"
#include "app/scenes/SceneList.h"
#include "battle/board/CreateTower.h"
#include "battle/board/PowerUp_Bttn.h"
#include "battle/board/PowerUp_Ctr.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Continue_Pop.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Random_Buff.h"
#include "battle/flow/Win_Pop.h"
#include "data/Player_Manager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"

namespace {

// A hand is not a machine: after each action the player watches for a moment.
constexpr int kFramesAfterTap = 6;
constexpr int kFramesAfterDrag = 18;
constexpr int kDragSteps = 8;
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

bool AtRest(const Tower& unit) {
  return !unit.bDrag &&
         glm::distance(glm::vec2(unit.object().Position()), glm::vec2(unit.OriginPos)) < kAtRest;
}

}  // namespace

void Stage_Player::Act() {
  if (done_) return;
  if (gesture_) {
    if (gesture_->Feed(session_)) return;
    gesture_.reset();
  }
  if (home_frames_ >= 0) {
    ++home_frames_;
    if (session_.World().ActiveScene() != kPart1BattleScene || home_frames_ > kFramesToLeave)
      done_ = true;
    return;
  }
  Ingame_Manager* hub = Ingame_Manager::inst.Get();
  if (!hub) return;
  KeepSpeed(*hub);
  if (wait_ > 0) {
    --wait_;
    return;
  }
  Decide(*hub);
}

void Stage_Player::Decide(Ingame_Manager& hub) {
  if (AnswerEnd(hub) || AnswerContinue(hub) || TakeStartBuff(hub)) return;
  if (style_.idle || hub.EndGame) return;
  if (TrySummon(hub) || TryMerge(hub) || TryPowerUp(hub)) return;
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
  }
  engine::Object& popup = *hub.Popup_List[won ? Ingame_Manager::kPopWin : Ingame_Manager::kPopLose];
  if (engine::Object* home = ButtonLabelled(popup, "Battle_Home"); home && TapControl(*home))
    home_frames_ = 0;
  else
    Wait(kFramesAfterTap);
  return true;
}

bool Stage_Player::AnswerContinue(Ingame_Manager& hub) {
  if (!Shown(hub, Ingame_Manager::kPopContinue)) return false;
  // With the dia for it the player buys the second chance; otherwise the countdown runs out.
  const Player_Manager* player = Player_Manager::inst.Get();
  if (player && player->CheckDia(Continue_Pop::kDiaPrice))
    if (engine::Object* dia =
            ButtonLabelled(*hub.Popup_List[Ingame_Manager::kPopContinue], "Battle_Continue_Dia"))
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

bool Stage_Player::TrySummon(Ingame_Manager& hub) {
  const CreateTower* summon = hub.Create_Btn.Get();
  if (!summon || !summon->Btn_Create || !summon->Btn_Create->Interactable()) return false;
  if (hub.GetEmptyTile() == 0) return false;
  return TapControl(summon->object());
}

bool Stage_Player::TryMerge(Ingame_Manager& hub) {
  if (!hub.Tower_Ctr) return false;
  const std::vector<Tower*> units = UnitsOf(*hub.Tower_Ctr);
  const Tower* from = nullptr;
  const Tower* onto = nullptr;
  // The lowest stars first: they are the cheapest to lose and the board fills with them.
  for (size_t i = 0; i < units.size(); ++i)
    for (size_t j = i + 1; j < units.size(); ++j) {
      const Tower& a = *units[i];
      const Tower& b = *units[j];
      if (a.DevelopIdx != b.DevelopIdx || a.TowerStar != b.TowerStar ||
          a.TowerStar >= Tower::kMaxStar || !AtRest(a) || !AtRest(b))
        continue;
      if (!from || a.TowerStar < from->TowerStar) {
        from = &a;
        onto = &b;
      }
    }
  if (!from) return false;
  const auto a = session_.ScreenPointOfField(from->OriginPos);
  const auto b = session_.ScreenPointOfField(onto->OriginPos);
  if (!a || !b || !Within(session_.Under(*a), from->object())) return false;
  gesture_ = Pointer_Gesture::Drag(*a, *b, kDragSteps);
  gesture_->Feed(session_);
  Wait(kFramesAfterDrag);
  return true;
}

bool Stage_Player::TryPowerUp(Ingame_Manager& hub) {
  // Levels are worth buying once the board is full: then souls have nothing better to do.
  if (hub.GetEmptyTile() > 0 || !hub.PowerUp_Ctr || !hub.Tower_Ctr) return false;
  PowerUp_Bttn* best = nullptr;
  int best_weight = 0;
  for (const auto& handle : hub.PowerUp_Ctr->PowerUp_List) {
    PowerUp_Bttn* button = handle.Get();
    if (!button || !button->Btn_PowerUp || !button->Btn_PowerUp->Interactable()) continue;
    int weight = 0;
    for (const Tower* unit : UnitsOf(*hub.Tower_Ctr))
      if (unit->Deck_Index == button->Index) weight += unit->TowerStar;
    if (weight > best_weight) {
      best = button;
      best_weight = weight;
    }
  }
  return best && TapControl(best->Btn_PowerUp->object());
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

engine::Object* Stage_Player::ButtonLabelled(engine::Object& root, const char* key) {
  std::vector<engine::Button*> buttons;
  root.GetComponentsInChildren(buttons, true);
  const std::string wanted = LanguageManager::Instance()->translate(key);
  for (engine::Button* button : buttons)
    if (auto* label = button->object().GetComponentInChildren<engine::Text>(true))
      if (label->GetText() == wanted && button->object().ActiveInHierarchy())
        return &button->object();
  return nullptr;
}
