#pragma once
// One reward slot of the star track: the reward's picture and amount, and its state (locked,
// claimable with a glowing marker, or claimed with a check mark and grey pictures). Pressing a
// claimable slot claims it.

#include "core/Product_Type.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class Star_Item final : public engine::Component {
 public:
  Product_Type Item = Product_Type::PRODUCT_GOLD;
  int Index = 0;  // milestone 0 to 6
  bool bOpen = false, bGet = false, bCheck = false;
  bool VIP = false;  // on the VVIP track
  int Count = 0;

  engine::Handle<engine::Button> Item_Bttn;
  engine::Handle<engine::Object> Check, GetIcon;
  engine::Handle<engine::Image> IconImage;  // the frame
  engine::Handle<engine::Image> Icon;       // the reward's picture
  engine::Handle<engine::Text> Tx_Count;

  // Shows one reward.
  void Set_Item(Product_Type type, int count);
  void Open_Item();     // claimable
  void OpenGet_Item();  // claimed
  void Close_Item();    // not reached, or the VVIP track without VVIP
  // The slot's button.
  void GetItem();

  // The picture of a reward kind.
  static const char* RewardArt(Product_Type type);

 private:
  void Tint(bool grey_pictures, bool grey_frame);
};
