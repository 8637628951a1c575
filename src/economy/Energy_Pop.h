#pragma once
// Lobby popup 3: too little energy for a battle. Five energy for a rewarded video, five times a
// day (the count starts again at the first opening on a new day of the month), or the way to
// the energy goods of the shop.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class Energy_Pop final : public engine::Component {
 public:
  engine::Handle<engine::Text> Tx_Energe_Count;
  engine::Handle<engine::Button> Btn_Ad;
  engine::Handle<engine::Object> Btn_Black;  // grey cover over the advert button

  void RefreshButton();
  void ShowAdButton();
  void CompleteAd();
  void GotoShopEnergy();
  void Pop_Off();

  // Each opening checks the day and redraws the button.
  void OnEnable() override;

 private:
  static constexpr int MAX_COUNT = 5;
  static constexpr int MIN_COUNT = 0;
};
