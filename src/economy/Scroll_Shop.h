#pragma once
// Scrolls the shop list to one of its sections (gold, dia, premium boxes, energy, VIP), easing in
// over 0.7 s, when the shop is opened at a section from elsewhere in the lobby.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class ScrollView;
}

class Scroll_Shop final : public engine::Component {
 public:
  static constexpr float kSeconds = 0.7f;

  engine::Handle<engine::ScrollView> Scroll;
  engine::Handle<engine::RectTransform> ScrollTrans;
  engine::Handle<engine::RectTransform> ShopGold, ShopDia, PremiumBox, ShopEnergy, ShopVIP;
  float gold_Offset = 0.0f, dia_Offset = 0.0f, premiumBox_Offset = 0.0f, energy_Offset = 0.0f,
        vip_Offset = 0.0f;
  float init_ScrollY = 0.0f;

  void Move_Gold();
  void Move_Dia();
  void Move_PremiumBox();
  void Move_Energy();
  void Move_VIP();
  void CentertoItem(int typeNum, const engine::Handle<engine::RectTransform>& anchor);
  void Scroll_Off();
  void scroll_On();

  void OnStart() override;

 private:
  engine::Routine Cor_Move(float goal);
};
