#pragma once
// A dia pack card of the Shop page, bought through the in-app store. A pack never bought before
// gives twice its dia; the service decides and stores the same.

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
  void BuyDiaSuccess(const std::string& buySuccessId);
  void BuyDiaFailed();
  // The dia a completed purchase of `key` gives now, by its PurchaseDia entry; 0 for another id.
  static int DiamondProductIDToReward(const std::string& key);

  void OnStart() override;

 private:
  static constexpr int kAnalyticsIndex = 30;
};
