/*
 * Shows a box's key count, read afresh from the player whenever the key event fires.
 */
#include "cards/KessrinBox_Item_Ctr.h"

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

void KessrinBox_Item_Ctr::OnEnable() {
  if (Data_Manager* data = Data_Manager::inst.Get())
    data->AC_Key.Subscribe(this, &KessrinBox_Item_Ctr::RefreshKey);
  // Key changes made while the item was disabled went unheard, so it catches up here.
  RefreshKey(0);
}

void KessrinBox_Item_Ctr::OnDisable() {
  if (Data_Manager* data = Data_Manager::inst.Get()) data->AC_Key.Unsubscribe(this);
}

void KessrinBox_Item_Ctr::RefreshKey(int) {
  const Player_Manager* player = Player_Manager::inst.Get();
  // The box type's number doubles as the key type; other boxes show x0.
  const int count =
      player && IsUnitBox(type) ? player->GetKey(static_cast<KEY_TYPE>(static_cast<int>(type))) : 0;
  if (Tx_KeyCount) Tx_KeyCount->SetPlainText("x" + engine::Format("{0:N0}", count));
}
