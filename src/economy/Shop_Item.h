#pragma once
// A goods card of the Shop page: a quantity of gold or energy for gold or dia, bought in the
// goods popup.

#include "economy/Shop_Types.h"
#include "engine/core/Component.h"

class Shop_Item final : public engine::Component {
 public:
  GOODS_TYPE type = GOODS_TYPE::GOLD;
  PRICE_TYPE price_Type = PRICE_TYPE::DIA;
  int count = 0;
  int price = 0;

  void ShopItemButton();
};
