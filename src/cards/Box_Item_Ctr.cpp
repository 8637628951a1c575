/*
 * Swaps a shelf box between its price tag and its key tag by the player's key count, refreshing
 * once on enable and again on the key event until it is disabled.
 */
#include "cards/Box_Item_Ctr.h"

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

void Box_Item_Ctr::OnEnable() {
  if (Data_Manager* data = Data_Manager::inst.Get())
    data->AC_Key.Subscribe(this, &Box_Item_Ctr::RefreshKey);
  RefreshKey(0);
}

void Box_Item_Ctr::OnDisable() {
  if (Data_Manager* data = Data_Manager::inst.Get()) data->AC_Key.Unsubscribe(this);
}

void Box_Item_Ctr::RefreshKey(int) {
  const Player_Manager* player = Player_Manager::inst.Get();
  const bool premium =
      type == BOX_TYPE::Box_Gold || type == BOX_TYPE::Box_Dia || type == BOX_TYPE::Box_Soul;
  // The cast relies on box kinds 0 to 2 having the same numbers as their key kinds. Without a
  // player the count is 0, so the price shows.
  const int count =
      player && premium ? player->GetKey(static_cast<KEY_TYPE>(static_cast<int>(type))) : 0;
  if (Price_Dia) Price_Dia->SetActive(count < 1);
  if (Price_Key) Price_Key->SetActive(count >= 1);
  if (count >= 1 && Tx_KeyCount) Tx_KeyCount->SetPlainText("x" + engine::Format("{0:N0}", count));
}
