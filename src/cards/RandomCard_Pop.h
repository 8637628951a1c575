#pragma once
// The random-card popup (lobby popup 13): copies of one card drawn at random from a grade. It
// shows the grade's card back, charges the gold price if there is one, draws and saves the
// card, then shakes the back and flashes it into the drawn card. Serves the daily shop's random
// offers, the daily missions' card rewards and the emergency call's reward.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

class RandomCard_Pop final : public engine::Component {
 public:
  engine::Handle<engine::Object> Card;  // what shakes
  engine::Handle<engine::Image> Card_Image, Card_Hide;
  engine::Handle<engine::Text> Tx_Count, Tx_Btn, Tx_Price;
  engine::Handle<engine::Text> Tx_Name;  // the drawn card's name, empty until it is revealed
  engine::Handle<engine::Object> priceGo, buyButton, quitButton, Hide_Btn;
  engine::Handle<engine::ParticleSystem> Ps_Effect;

  int Grade = 0;
  int Count = 0;
  int price = 0;
  int Index = 0;    // the drawn unit type
  int DvIndex = 0;  // its card index
  bool Open = false;
  bool GetCard = false;
  bool Emergency = false;  // the grant is the emergency call's reward

  static constexpr float kFlashSeconds = 1.0f;

  // Waits for the main button.
  void SetPop(int grade, int count, int price, std::function<void()> action);
  // Opens the card at once, without buttons; the main button comes with the revealed card.
  void RandomCard_Pop_Normal(int grade, int count, int price, std::function<void()> action);
  // The emergency call's reward: waits for the main button; the grant claims the call.
  void SetPop_Emergency_Reward(int grade, int count, int price);
  // The main button: draw and reveal, then close.
  void CardOpen();

  // A card index of `grade` drawn evenly from the card table, or -1 when it has none.
  static int DrawCard(int grade, int roll_below_count);

 private:
  void SetUp(int grade, int count, int price, std::function<void()> action);
  engine::Routine Cor_CardOpen();
  std::function<void()> actionItem;
};
