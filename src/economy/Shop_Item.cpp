/*
 * Opens the goods popup with this card's goods, quantity and price.
 */
#include "economy/Shop_Item.h"

#include "lobby/Main_Manager.h"

void Shop_Item::ShopItemButton() {
  if (Main_Manager* hub = Main_Manager::inst.Get())
    hub->GoodsPop_On(static_cast<int>(type), static_cast<int>(price_Type), count, float(price));
}
