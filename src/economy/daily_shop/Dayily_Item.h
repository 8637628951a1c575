#pragma once
// One offer of the daily shop on the Shop page: what it is, how many and for what price, and a
// sold-out cover once bought. Pressing it opens the popup that sells that kind of goods, which
// reports back when the purchase went through.

#include "core/records/UserRecord.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class Dayily_Item final : public engine::Component {
 public:
  engine::Handle<engine::Text> Tx_Name, Tx_Count, Tx_Price;
  engine::Handle<engine::Image> Item_Image, Price_Icon;
  engine::Handle<engine::Object> Hide;  // the sold-out cover
  engine::Handle<engine::Button> Button;
  int Index = 0;  // the slot, 0 to 5
  core::Dayily_Data Data;

  // Shows the offer of slot `idx` and puts it into the player's offers.
  void Set_Item(int idx, const core::Dayily_Data& data);
  void Set_UI();
  // The sold-out cover and the button follow the bought flag.
  void Divide_Item();
  void BuyItem();
  // Run by the selling popup once the purchase went through: the offer is sold out, stored so.
  void BuyItemComplete();
};
