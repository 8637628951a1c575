#pragma once
// The box purchase popup (lobby popup 8): what a box holds (a row per card grade, the bonus gold
// and dia, and for the unit boxes the chance of each card), its price or the player's keys for
// it, and the buy button, which asks the web service to open the box. The price comes off the
// player's copy only once the service has answered.

#include <array>
#include <functional>
#include <vector>

#include "cards/Box_Table.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class BoxInfo_Pop final : public engine::Component {
 public:
  // ---- Scene data ----
  engine::Handle<engine::Image> Box_Iamge;
  engine::Handle<engine::Text> Tx_BoxName;
  std::array<engine::Handle<engine::Object>, 4> CardSet_List;  // the grade rows
  std::array<engine::Handle<engine::Text>, 4> CardCount_List;
  std::array<engine::Handle<engine::Image>, 4> CardSet_Icon;  // each row's grade back
  std::array<engine::Handle<engine::Text>, 4> CardGrade_Text;
  // Bonus slot 0 shows gold and dia together, slot 1 one of them.
  std::array<engine::Handle<engine::Object>, 2> goodsArr;
  engine::Handle<engine::Text> goldText, diaText, goodsText;
  engine::Handle<engine::Image> goodsIcon;
  engine::Handle<engine::Image> Ig_PriceIcon;
  engine::Handle<engine::Text> Tx_Price;
  engine::Handle<engine::Object> Free;
  engine::Handle<engine::Object> Btn_Buy;
  engine::Handle<engine::Object> Hide;
  engine::Handle<engine::Object> Btn_Probability;
  engine::Handle<engine::Object> Box_Probability;  // the odds panel
  // The odds panel's entries: card picture and chance.
  struct Card_Probability {
    engine::Handle<engine::Object> root;
    engine::Handle<engine::Image> Ig_Card;
    engine::Handle<engine::Text> Tx_Probability;
  };
  std::vector<Card_Probability> Card_List;

  // ---- State ----
  BOX_TYPE Type = BOX_TYPE::Box_Gold;
  BoxInfo_Data data;

  void SetBoxPop(int boxType, std::function<void()> action);
  void Buy_Box();
  void BuyItemSuccess();
  // True when the player can pay `count` of `token`; otherwise closes the popup and opens the
  // matching shortage popup.
  bool isCheckPrice(TOKEN_TYPE token, int count);
  void PopOff();
  void Box_Probability_On();
  void Box_Probability_Off();

  // The chance text of the odds panel: "12.5%".
  static std::string ChanceText(float percent);

 private:
  void SetPrice();
  void RequestBox(TOKEN_TYPE token, int amount);
  // Settles the box that was asked for, paid with `paid`.
  void BuyItemSuccess(BOX_TYPE type, const BoxInfo_Data& bought,
                      const std::function<void()>& action, TOKEN_TYPE paid);
  std::function<void()> actionItem;
  bool checking_ = false;  // the buy press is waiting for the connection check
};
