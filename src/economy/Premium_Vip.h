#pragma once
// The VIP pass card ("kessrin_pass"): VIP raises the energy cap to 50, lets the fourth daily
// mission count and shows the battle's hold-for-double-speed button.

#include "economy/Premium_Card.h"

class Premium_Vip final : public Premium_Card {
 public:
  std::string ProductId() const override { return "kessrin_pass"; }
  void InitVip();
  void BuyVipButton() { PressBuy(); }
  void BuyVip() { StartStorePurchase(); }
  void BuyVipSuccess();
  void BuyVipFailed() { PurchaseFailed(); }
  // Grants VIP in memory: the cap becomes 50 and energy below 50 is filled to 50 (saved). Also
  // what a VIP reward does.
  static void SetVipMode();

  static constexpr int kAnalyticsIndex = 37;

 protected:
  bool Owned() const override;
  int AnalyticsIndex() const override { return kAnalyticsIndex; }
  void Completed() override { BuyVipSuccess(); }
};
