#pragma once
// The power-up bar of the battle HUD: one button per deck slot, in slot order. It passes the
// souls changes, restarts, recounts and price changes on to every button.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class PowerUp_Bttn;

class PowerUp_Ctr final : public engine::Component {
 public:
  std::vector<engine::Handle<PowerUp_Bttn>> PowerUp_List;  // entry i is deck slot i

  void Init();
  void RefreshBtn(int amount);
  void Refresh_TowerCount();
  // A reward: deck slot `slot` goes to the maximum level.
  void MaxPower(int slot);
  // The league discount changed.
  void Refresh_Price();
  // Slot `slot`'s button, or null.
  PowerUp_Bttn* Button(int slot) const;

  void OnStart() override;
};
