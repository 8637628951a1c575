#pragma once
// Lobby popup 9: confirms buying a quantity of gold, dia, energy or box keys for gold or dia.
// It checks the connection and the price, charges, grants with a fly-in and reports the sale.

#include <functional>

#include "economy/Shop_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Goods_Pop final : public engine::Component {
 public:
  engine::Handle<engine::Image> Goods_Image_2, Price_Image;
  engine::Handle<engine::Text> Tx_ProductsName, Tx_Count, Tx_Price;
  GOODS_TYPE type = GOODS_TYPE::GOLD;
  int index = 0;  // the picture tier, or the key kind
  int count = 0;
  float price = 0.0f;  // 0: free

  // Gold, dia, energy, or keys of the first kind. `action` runs after a purchase.
  void SetGoods_Pop(GOODS_TYPE type, PRICE_TYPE price_Type, int count, float price,
                    std::function<void()> action);
  // Keys of kind `index` (0 to 7).
  void SetGoodsKey_Pop(int index, PRICE_TYPE price_Type, int count, float price,
                       std::function<void()> action);
  void BuyItem();
  void PopOff();

  void SetIndex();
  bool isCheckPrice(int price) const;
  void SetBuyItem();

 private:
  // After the connection check: charge, grant, run the action.
  void Purchase();
  void ShowCountAndPrice();
  void SetPriceIcon();

  PRICE_TYPE price_Type = PRICE_TYPE::GOLD;
  std::function<void()> actionItem;
  bool checking_ = false;  // the buy press is waiting for the connection check
};
