#pragma once
// One package card of the daily offers: it shows its store price and the price before its
// discount, knows whether the day's offer was bought, plays its opening when the Shop page
// shows it, and runs the purchase through the in-app store.

#include <string>
#include <vector>

#include "economy/Package_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class Package final : public engine::Component {
 public:
  ShopPackage_Type shopType = ShopPackage_Type::individual_Package;
  Package_Type Type = Package_Type::PACKAGE_STARTER;
  std::string packageName;                                // the store product id
  std::vector<engine::Handle<engine::Object>> Hide_List;  // the sold mark
  float price = 0.0f;                                     // reported to analytics
  float priceDiscount = 0.0f;                             // the share taken off the original price
  engine::Handle<engine::Text> textPrice, textOriginalPrice;
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Object> opening;  // the part that plays the opening

  void Buy_Item();
  void Buy_ItemSuccess();
  // A completed store purchase of this card: its own completion, then the opening popup with
  // the service's reply.
  void CompletePurchase(const std::string& product_id, const std::string& reply);
  void Buy_ItemFailed();
  void Check_Buy();
  void ActiveHide(bool isActive);
  // Plays the opening once each time the card is shown.
  void Open_Package_Ani();
  bool Ready() const { return ready_; }

  // "$4.95" for $0.99 at 80 % off: the price before the discount, rounded to a price ending
  // in 9 cents or above the store price.
  static std::string OriginalPriceText(double price, double discount);
  // Whether this card's offer is sold by the stored offer records.
  static bool Sold(ShopPackage_Type shop, Package_Type type);

  void OnStart() override;
  void OnEnable() override;

 private:
  bool ready_ = true;
};
