#pragma once
// The premium reward pass card ("reward_pass"): VVIP opens the VIP track of the star
// achievements.

#include "economy/Premium_Card.h"

class Premium_Vip_Pass final : public Premium_Card {
 public:
  std::string ProductId() const override { return "reward_pass"; }
  void InitVip_pass();
  void BuyVip_passButton() { PressBuy(); }
  void BuyVVip() { StartStorePurchase(); }
  void BuyVip_passSuccess();
  void BuyVip_passFailed() { PurchaseFailed(); }
  // Grants VVIP in memory. Also what a VVIP reward does.
  static void SetVVipMode();

  static constexpr int kAnalyticsIndex = 36;

 protected:
  bool Owned() const override;
  int AnalyticsIndex() const override { return kAnalyticsIndex; }
  void Completed() override { BuyVip_passSuccess(); }
};
