#pragma once
// The box-opening screen, the game's big moment: the opened box drops in, and each tap shakes it
// open and fires one card out of it to turn face up in the middle; after the last card a result
// sheet lists them all with the bonus gold and dia. The contents always come from the web
// service's reply; the cards are credited to the profile copy when the sheet shows and the
// currencies when the screen closes. One per lobby scene.

#include <array>
#include <string>
#include <vector>

#include "cards/Box_Types.h"
#include "cards/RewardBoxManager.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
}
class Box_Ani;
class Box_Result_Ctr;
class Get_Card;

class BoxOpen_Manager final : public engine::Component {
 public:
  using Reward_Cards = RewardBoxManager::Reward_Cards;

  static engine::Handle<BoxOpen_Manager> inst;

  // ---- Scene data ----
  std::array<engine::Handle<Box_Ani>, kBoxKinds> BoxImage_List;
  engine::Handle<engine::Object> Result_Panel;
  engine::Handle<Get_Card> GetCard;
  engine::Handle<Box_Result_Ctr> Result_Ctr;
  engine::Handle<engine::Object> StartPos, EndPos;  // the shot flies from the box to the card
  engine::Handle<engine::Object> Shot;              // the flying light that carries a card
  // Indexed by card grade.
  std::array<engine::Handle<engine::ParticleSystem>, 4> Ps_Muzzle, Ps_Shot, Ps_Hit;
  engine::Handle<engine::Object> Box_Pop;
  engine::Handle<engine::Object> Enter_Btn;
  engine::Handle<engine::Object> Tap_Hint;  // "Tap!" under the box while a tap opens a card

  // ---- State ----
  int Dia = 0, Gold = 0;
  std::vector<Reward_Cards> Card_List;
  std::string CardName;
  bool isTouch = false;
  bool isOpen = false;
  bool isSkip = false;
  int Index = 0;
  int OpenCount = 0;
  int Grade = 0;
  Box_State State = Box_State::Box_Appear;

  // Seconds from a tap until its card shows, while the shot flies.
  static constexpr float kShotSeconds = 0.4f;
  static constexpr int kShotPath = 1;         // the cubic curve
  static constexpr float kShotArrive = 0.1f;  // seconds the shot takes to land
  static constexpr float kEnterDelay = 1.5f;

  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

  // The contents of a box the service has stored. The copy in memory takes them while the
  // screen plays (the cards at the result sheet, the bonus gold and dia on closing), so the
  // saves of those fields wait from the screen's opening until its closing.
  void SetBoxInfo(int dia, int gold, std::vector<Reward_Cards> cards);
  void BoxActive_On(int boxType);
  void BoxActive_Off();
  // A tap on the screen.
  void PiceOpen();
  // The reveal has counted its card.
  void AddCount();
  // The continue button: closes the screen and credits the gold and dia.
  void Pop_Off();
  void SetBoxState(Box_State state);
  void EnterBtn_On();
  void EnterBtn_Off();

 private:
  void ReleaseSaves();
  // Adds to the profile copy what the service stored for this box and the screen has not
  // handed over yet: the cards before their sheet shows, the gold and dia before the close.
  // A screen torn down with its lobby leaves the deck's marks alone.
  void CreditCards(bool mark_deck = true);
  void CreditMoney();
  bool holding_saves_ = false;
  bool cards_due_ = false;
  void Check_Grade(int card);
  void Card_Open();
  void SkipCardOpen();
  void Set_Result();
  void Fly_Shot();
  engine::Routine Cor_Reveal(int grade, int card, int count, std::string name);
  engine::Routine Cor_EnterBtn();
  engine::RoutineHandle Cor_CardOpen;
  engine::RoutineHandle enter_routine_;
};
