#include "battle/board/BrokenTile_Pop.h"

#include "battle/Battle_Hub.h"
#include "engine/core/Object.h"
#include "engine/ui/kit/Popup.h"

void BrokenTile_Pop::SetPop() {
  bFixed = false;
  Battle_Hub* hub = Battle_Hub::Current();
  if (Hide && hub) Hide->SetActive(hub->Ingame_Gold < kRepairPrice);
}

void BrokenTile_Pop::FixTile() {
  Battle_Hub* hub = Battle_Hub::Current();
  // The button lies under the cover while the souls fall short, so the price is checked here
  // too: a press that reaches the button without the souls must not repair for free.
  if (bFixed || !hub || hub->Ingame_Gold < kRepairPrice) return;
  bFixed = true;
  hub->AddGold(-kRepairPrice);
  hub->FixTile();
  PopOff();
}

// "Off": the popup scales out over its fading dim and hides itself at the end.
void BrokenTile_Pop::PopOff() {
  if (auto* popup = object().GetComponent<engine::Popup>()) {
    popup->Close();
    return;
  }
  object().SetActive(false);
}
