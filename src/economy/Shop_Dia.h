#pragma once
// A dia pack card of the Shop page, bought through the in-app store. A pack never bought before
// gives twice its dia; the service decides by its stored count, and the card credits what the
// service's reply says it stored.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class Shop_Dia final : public engine::Component {
 public:
  std::string diaProductID;  // "dia_1" to "dia_6"
  engine::Handle<engine::Text> textPrice;
  int count = 0;       // the pack's dia, for the sales report
  float price = 0.0f;  // the pack's price, for the sales report
  int Index = 0;       // its entry of PurchaseDia

  void ShopDiaButton();
  // `reply` is the purchase service's answer, which names the dia it stored and the pack's
  // stored count of purchases.
  void BuyDiaSuccess(const std::string& buySuccessId, const std::string& reply);
  void BuyDiaFailed();
  // The dia a purchase of `key` would give now, by the PurchaseDia entry in memory (what the
  // store's sheet shows); 0 for another id.
  static int DiamondProductIDToReward(const std::string& key);

  void OnStart() override;

 private:
  static constexpr int kAnalyticsIndex = 30;
};
