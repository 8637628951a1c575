#pragma once
// The all-in-one pass card ("all_pass"): VIP and VVIP together. Shown as owned once either is
// held, and then refuses a purchase.

#include "economy/Premium_Card.h"

class Premium_All final : public Premium_Card {
 public:
  std::string ProductId() const override { return "all_pass"; }
  void InitVip();
  void BuyVipButton() { PressBuy(); }
  void BuyVip() { StartStorePurchase(); }
  void BuyVipSuccess();
  void BuyVipFailed() { PurchaseFailed(); }
  // Both flags and the cap of 50; it neither fills the energy nor raises the VIP event.
  void SetVipMode();

  static constexpr int kAnalyticsIndex = 37;

 protected:
  bool Owned() const override;
  int AnalyticsIndex() const override { return kAnalyticsIndex; }
  bool AttemptAtCompletion() const override { return true; }
  void Completed() override { BuyVipSuccess(); }
};
